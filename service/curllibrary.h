#pragma once

#include <QString>

#include <curl/curl.h>

namespace service {

// The libcurl entry points the client calls. libcurl and the TLS, Kerberos and LDAP
// libraries it pulls in make up about a fifth of the program's start-up when linked,
// so the library is loaded at the first request instead.
struct CurlLibrary {
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
};

// The outcome of loading: the entry points, or why they are not there.
struct CurlLoad {
    CurlLibrary library;
    QString error;
    bool failed() const { return !error.isEmpty(); }
};

// libcurl as the program uses it: loaded by its stable shared-object name and globally
// set up on the first call, the same outcome on every later one. Call it on the main
// thread before any transfer, as libcurl's global set-up asks.
const CurlLoad &systemCurl();

// Loads the named shared object, resolves the entry points and runs libcurl's global
// set-up. A complete library stays loaded for the rest of the program.
CurlLoad loadCurl(const char *objectName);

} // namespace service
