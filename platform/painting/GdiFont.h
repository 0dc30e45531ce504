#pragma once

#include <QFont>

struct LOGFONT;

// The font the platform makes from a font record: its face, weight, italic, underline and
// strike-out. The size belongs to the device the font is made for, so the caller sets it.
QFont GdiFont(const LOGFONT &lf);
