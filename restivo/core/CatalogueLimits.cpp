/*
 * Splits the limits between libcurl, which watches time, speed and an announced length, and
 * TakeCatalogueBytes, which counts the bytes that really arrive and so also covers a body that
 * announces no length.
 */
#include "restivo/core/CatalogueLimits.h"

void ApplyCatalogueLimits(CURL *handle, const CatalogueLimits &limits)
{
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count() * 1000));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
    // A body that announces its length beyond the limit is refused before it is read.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
}

bool TakeCatalogueBytes(QByteArray &body, const char *data, qsizetype count, const CatalogueLimits &limits)
{
    // A body of exactly maxBodyBytes still passes; one byte more is refused.
    if (body.size() + count > limits.maxBodyBytes)
        return false;
    body.append(data, count);
    return true;
}

QString CatalogueTooLargeText(const CatalogueLimits &limits)
{
    return QStringLiteral("The update catalogue is larger than %1 KB; it was not read.").arg(limits.maxBodyBytes / 1024);
}
