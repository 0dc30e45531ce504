#pragma once

#include "ostrel/OstrelExport.h"

#include "platform/painting/ColorRef.h"

#include <QString>

// Hexadecimal digits to a number, four bits a character: other characters count as 0,
// there is no sign or prefix handling, and the value wraps at 32 bits.
OSTREL_EXPORT int ZqHexToInt(const char *text);
// A negative value names a system colour by its low byte (the Windows colour indices,
// answered from the application's palette); other values are returned unchanged.
OSTREL_EXPORT long ZqGetColor(long value);
// "r, g, b" (blanks and double quotes trimmed, split at any of `delimiters`) to a colour;
// each part is kept to 8 bits, missing parts are 0.
OSTREL_EXPORT COLORREF ZqStringToRGB(const QString &text, const QString &delimiters);
// A new zero-terminated wide copy; the caller frees it with delete[].
OSTREL_EXPORT wchar_t *ZqCStringToWCHAR(const QString *text);
