/*
 * Loads libcurl at run time with dlopen and resolves by name each entry point the client calls,
 * collecting every missing symbol so that one message names them all. The global set-up runs only
 * once every symbol is found. systemCurl keeps the first outcome in a function-local static, so
 * loading and set-up happen once and a failure is returned unchanged on every later call.
 */
#include "service/curllibrary.h"

#include <QStringList>

#include <dlfcn.h>

namespace service {

namespace {

// libcurl's shared-object version has been 4 since 2006; the name goes through the
// system's library search only, as a linked library's would.
constexpr auto kCurlObject = "libcurl.so.4";

// Casts the dlsym result to the member's own function-pointer type; a null result adds the
// symbol's name to the missing list instead of stopping, so the remaining symbols are still
// checked.
template <typename Function>
void resolve(void *object, const char *symbol, Function &entry, QStringList &missing)
{
    entry = reinterpret_cast<Function>(dlsym(object, symbol));
    if (!entry)
        missing << QString::fromLatin1(symbol);
}

} // namespace

CurlLoad loadCurl(const char *objectName)
{
    // RTLD_NOW resolves every symbol while loading, so a broken library fails here rather than
    // during a transfer; RTLD_LOCAL keeps its symbols from resolving other objects loaded later.
    void *object = dlopen(objectName, RTLD_NOW | RTLD_LOCAL);
    if (!object)
        return {{}, QStringLiteral("The HTTP library libcurl could not be loaded: %1")
                        .arg(QString::fromLocal8Bit(dlerror()))};

    CurlLibrary curl;
    QStringList missing;
    resolve(object, "curl_easy_init", curl.easyInit, missing);
    resolve(object, "curl_easy_setopt", curl.easySetopt, missing);
    resolve(object, "curl_easy_perform", curl.easyPerform, missing);
    resolve(object, "curl_easy_cleanup", curl.easyCleanup, missing);
    resolve(object, "curl_easy_strerror", curl.easyStrerror, missing);
    resolve(object, "curl_slist_append", curl.slistAppend, missing);
    resolve(object, "curl_slist_free_all", curl.slistFreeAll, missing);
    // The global set-up entry point is resolved here but not kept in CurlLibrary, because only
    // this function calls it.
    decltype(&::curl_global_init) globalInit = nullptr;
    resolve(object, "curl_global_init", globalInit, missing);
    if (!missing.isEmpty()) {
        dlclose(object);
        return {{}, QStringLiteral("The HTTP library %1 lacks %2.")
                        .arg(QString::fromLocal8Bit(objectName), missing.join(QStringLiteral(", ")))};
    }

    const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK)
        return {{}, QStringLiteral("The HTTP library libcurl could not be set up: %1")
                        .arg(QString::fromUtf8(curl.easyStrerror(code)))};
    return {curl, {}};
}

const CurlLoad &systemCurl()
{
    static const CurlLoad loaded = loadCurl(kCurlObject);
    return loaded;
}

} // namespace service
