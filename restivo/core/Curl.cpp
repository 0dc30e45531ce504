/*
 * Sets libcurl up once; concurrent first callers wait on the static.
 */
#include "restivo/core/Curl.h"

void InitialiseCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}
