#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/panel/areas/AreaVirevevo.h"

#include <QtMath>

namespace {

// HIMETRIC units (hundredths of a millimetre) per inch, and the pixels per inch of the
// screen the extent is measured on.
constexpr int kHimetricPerInch = 2540;
constexpr int kScreenDpi = 96;

} // namespace

void CVirevevoDoc::ScaleFontsToExtent(CAreaVirevevo *area) const
{
    // Without an extent from the host, or without a panel height, the texts keep their size.
    const int extentHeight = qRound(double(m_sizeExtent.cy) * kScreenDpi / kHimetricPerInch);
    const float panelHeight = float(m_PanelInfo.PanelHeight) * 0.1f;
    if (extentHeight <= 0 || panelHeight <= 0)
        return;
    const float factor = float(extentHeight) / panelHeight;
    area->LogFont1.lfHeight = int(float(area->LogFont1.lfHeight) * factor);
    area->LogFont2.lfHeight = int(float(area->LogFont2.lfHeight) * factor);
}
