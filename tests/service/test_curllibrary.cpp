/*
 * Tests the loading of the curl entry points at run time. systemCurl loads the system libcurl once
 * and keeps the result. loadCurl on any other name returns a CurlLoad whose error text says why
 * that library cannot serve.
 */
#include "service/curllibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(CurlLibrary, LoadsTheSystemLibraryOnceWithEveryEntryPoint)
{
    const service::CurlLoad &first = service::systemCurl();
    ASSERT_FALSE(first.failed()) << first.error.toStdString();
    // The second call yields the same object, so the load is kept rather than repeated.
    EXPECT_EQ(&first, &service::systemCurl());
    for (const void *entry : {reinterpret_cast<const void *>(first.library.easyInit),
                              reinterpret_cast<const void *>(first.library.easySetopt),
                              reinterpret_cast<const void *>(first.library.easyPerform),
                              reinterpret_cast<const void *>(first.library.easyCleanup),
                              reinterpret_cast<const void *>(first.library.easyStrerror),
                              reinterpret_cast<const void *>(first.library.slistAppend),
                              reinterpret_cast<const void *>(first.library.slistFreeAll)})
        EXPECT_NE(entry, nullptr);
    // A real libcurl call through a loaded pointer, beyond checking that the lookups succeeded.
    EXPECT_STREQ(first.library.easyStrerror(CURLE_OK), "No error");
}

TEST(CurlLibrary, SaysWhyALibraryCannotServe)
{
    const service::CurlLoad missing = service::loadCurl("libkestrano-no-such-library.so.4");
    EXPECT_TRUE(missing.error.startsWith("The HTTP library libcurl could not be loaded: "))
        << missing.error.toStdString();
    EXPECT_TRUE(missing.error.contains("libkestrano-no-such-library.so.4")) << missing.error.toStdString();

    // A library that loads but is not libcurl.
    const service::CurlLoad other = service::loadCurl("libz.so.1");
    EXPECT_TRUE(other.error.startsWith("The HTTP library libz.so.1 lacks curl_easy_init, curl_easy_setopt"))
        << other.error.toStdString();
}

} // namespace
