#pragma once

#include <curl/curl.h>

// What every transfer of the live update needs of libcurl.

// libcurl wants one global set-up before any thread uses it.
void InitialiseCurlOnce();

struct CurlDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

// Apart from CurlDeleter: libcurl's handle types are all the same pointer to C++.
struct CurlMultiDeleter
{
    void operator()(CURLM *multi) const { curl_multi_cleanup(multi); }
};
