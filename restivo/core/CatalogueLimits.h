#pragma once

#include "restivo/CatalogueLimits.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

// The limits as libcurl applies them: the overall time, the low-speed limit and a body
// length announced beyond the largest.
void ApplyCatalogueLimits(CURL *handle, const CatalogueLimits &limits);
// Appends `count` bytes to the body; false, appending nothing, when the body would grow
// beyond the largest a catalogue may be.
bool TakeCatalogueBytes(QByteArray &body, const char *data, qsizetype count, const CatalogueLimits &limits);
// What the user is told of a body beyond that.
QString CatalogueTooLargeText(const CatalogueLimits &limits);
