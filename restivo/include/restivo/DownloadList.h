#pragma once

#include "restivo/ProductInfo.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The products to download: the selected catalogue records depth-first, each followed
// by its selected dependencies (their own after them). A record is taken once per
// (Id, Version): a later one with the same pair is left out, whatever else differs.
// An unselected record is left out with everything below it.
std::vector<CProductInfo> BuildDownloadList(const std::vector<CProductInfo> &catalogue);

// The block the downloader reads: its total length (32-bit, these bytes included), the
// download folder, the number of records and the records in archive form, each with a
// dependency count of 0 (the list already holds the dependencies as records).
QByteArray BuildHandOffBlock(const QString &folder, const std::vector<CProductInfo> &downloads);
