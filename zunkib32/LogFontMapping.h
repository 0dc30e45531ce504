#pragma once

#include "platform/painting/LogFont.h"

#include <QFont>

// The font record and Qt's font, both ways; sizes are in points (the record's height is
// in tenths). Fields Qt has no word for are kept from `base`.
QFont FontFromLogFont(const LOGFONT &lf);
LOGFONT LogFontFromFont(const QFont &font, const LOGFONT &base);
