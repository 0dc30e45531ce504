#pragma once

#include "restivo/ProductInfo.h"

#include <QString>

// The date, version and size of a product as the live update's dialogs show them; the
// size line is indented by `sizeBlanks` blanks after "Size:".
QString ProductDetailsText(const CProductInfo &info, int sizeBlanks);

// A list line: the name (and the version, when asked), marked when an update is there.
QString ProductLine(const CProductInfo &info, bool withVersion, bool newer);
