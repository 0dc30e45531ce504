#pragma once

#include "restivo/ProductInfo.h"

#include <QString>

#include <vector>

class ILiveUpdateUi;

// Downloads the selected products of `products` (with their selected dependencies) from
// the maker's FTP server into `folder`, in a modal window shown through `ui` (the real
// windows when null). The window closes only through its Cancel or "Done" button, so the
// answer is 1; it would be 0 for a window ended with OK.
int StartDownload(std::vector<CProductInfo> *products, const QString &folder, ILiveUpdateUi *ui = nullptr);
