#include "zunkib32/Zunkib32.h"

#include "ColourPopup.h"
#include "ColourTable.h"

#include "vorpex32/Vorpex32.h"

#include <QEventLoop>
#include <QPointer>

namespace {

// The popup starts on a special row when the caller's current choice is that row.
COLORREF initialColour(COLORREF colour, short special, unsigned flags)
{
    for (const SpecialRow &row : SpecialRows())
        if (row.flag != ZunkTranslucent && special == static_cast<short>(row.flag) && (flags & row.flag))
            return row.pseudoColour;
    return colour;
}

} // namespace

int zunkGetColor(QWidget *parent, int x, int y, COLORREF *color, short *special, unsigned flags,
                 int *alpha, int paletteType)
{
    if (!parent || !color || !special || !alpha)
        return -1;

    ColourTable &palette = ProcessPalette();
    palette.clear();
    if (paletteType < 0)
        paletteType = PaletteForDisplayType(pnlGetCurrentDisplayType());
    const PaletteShape shape = AppendPalette(palette, paletteType);
    AppendSpecialRows(palette, flags, shape.columns, *alpha);

    const QString customText = shape.customBox != CustomBox::None ? QStringLiteral("More...") : QString();
    // Owned by the parent as a window, so it may go with the parent while the loop runs.
    QPointer<CColourPopup> popup = new CColourPopup(QPoint(x, y), initialColour(*color, *special, flags), parent,
                                                    paletteType, customText, palette, shape.customBox,
                                                    shape.columns, *alpha);
    if (!popup->isFinished()) {
        QEventLoop loop;
        QObject::connect(popup, &CColourPopup::finished, &loop, &QEventLoop::quit);
        QObject::connect(popup, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!popup)
        return 1;
    const std::unique_ptr<CColourPopup> owned(popup.data());
    if (owned->isCancelled())
        return 1;

    // A translucent choice is an alpha value for the caller's own colour, even while a
    // special row was the current choice.
    const bool translucent = owned->isAlphaChosen();
    const COLORREF result = translucent ? *color : owned->resultColour();
    const SpecialRow *row = translucent ? nullptr : SpecialRowOf(result);
    if (row && row->flag != ZunkTranslucent && (flags & row->flag)) {
        *special = static_cast<short>(row->flag);
        return 0;
    }
    *color = paletteType == 7 ? Quantise256(result) : result;
    *special = 0;
    *alpha = owned->alpha();
    return 0;
}
