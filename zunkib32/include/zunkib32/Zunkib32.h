#pragma once

#include "platform/painting/ColorRef.h"
#include "platform/painting/LogFont.h"

class QWidget;

#define ZUNKIB32_EXPORT __attribute__((visibility("default")))

// The colour and font picker. Both calls answer 0 when a choice was made, 1 when the
// user cancelled (the outputs are then unchanged) and -1 when no parent window is given
// (nothing is shown). Only one call may be active at a time: the palette is shared by
// the whole process.
extern "C" {

// Puts up the palette popup at the screen point (x, y) and returns when it is gone.
// `flags` asks for special rows (the ZunkSpecial values); a choice of one of them is
// reported in *special with *color and *alpha left alone. A negative `paletteType`
// takes the palette of the current panel's display type.
ZUNKIB32_EXPORT int zunkGetColor(QWidget *parent, int x, int y, COLORREF *color, short *special,
                                 unsigned flags, int *alpha, int paletteType);

// The font dialog, started with *lf. `faceSet` 1 or 2 restricts the faces to a short or a
// long list of web faces; 0 offers every face, or the short list when the current panel
// is a browser panel. `allowEffects` 0 disables underline and strike-out.
ZUNKIB32_EXPORT int zunkGetFont(QWidget *parent, LOGFONT *lf, int faceSet, int allowEffects);

} // extern "C"

// Special rows of the palette: the bit asks for the row and is the code reported when
// it is chosen. A translucent choice opens the alpha dialog and reports a colour.
enum ZunkSpecial : unsigned {
    ZunkTransparent = 0x02,
    ZunkVideo = 0x04,
    ZunkRgb = 0x08,
    ZunkTranslucent = 0x10,
    ZunkXor = 0x20,
    ZunkOpaque = 0x40,
};
