/*
 * Converts the embedded extent between HIMETRIC and pixels and works out its height for a new
 * width. ForWidth starts from the document's stored extent, adds the strips below the panel and
 * scales the whole to the width asked for.
 */
#include "virevevo/automation/ExtentRules.h"

#include "virevevo/automation/AutomationShell.h"
#include "virevevo/document/VirevevoDoc.h"

#include <QtMath>

namespace ExtentRules {

namespace {

// HIMETRIC units (hundredths of a millimetre) per inch.
constexpr int kHimetricPerInch = 2540;
// The panel's size in display units is its size in thousandths of an inch times the
// single-precision 0.1, as the view sizes it.
constexpr float kDisplayFactor = 0.1f;

bool isBottomStrip(const CVirevevoDoc &doc)
{
    return doc.m_PanelInfo.HasPanelLayout && doc.m_LayoutControl.Placement == QLatin1String("Bottom");
}

} // namespace

// At 96 pixels per inch, 2540 units give 96 pixels. Rounding makes a round trip inexact: 1000
// units become 38 pixels, which convert back to 1005.
SIZE HimetricToDevice(SIZE s, const IAutomationShell &shell)
{
    return {qRound(double(s.cx) * shell.LogPixelsX() / kHimetricPerInch),
            qRound(double(s.cy) * shell.LogPixelsY() / kHimetricPerInch)};
}

SIZE DeviceToHimetric(SIZE s, const IAutomationShell &shell)
{
    return {qRound(double(s.cx) * kHimetricPerInch / shell.LogPixelsX()),
            qRound(double(s.cy) * kHimetricPerInch / shell.LogPixelsY())};
}

int LayoutStripExtra(const CVirevevoDoc &doc, const IAutomationShell &shell, int chooserHeight)
{
    if (!isBottomStrip(doc))
        return 0;
    const int label = shell.LabelStripHeight();
    return doc.m_LayoutControl.Visible ? label + chooserHeight + 10 : label + 10;
}

// The strips are added before the ratio is taken, so they scale with the width. A 4000 by 2800
// panel with 20 extra pixels gives (20 + 280) / 400 = 0.75, and a width of 800 a height of 600. A
// panel width of 0 would divide by zero, so the old height is kept.
SIZE ForWidth(const CVirevevoDoc &doc, const IAutomationShell &shell, int width, bool keepProportions)
{
    const SPanelInfo &info = doc.m_PanelInfo;
    SIZE device = HimetricToDevice(doc.m_sizeExtent, shell);
    device.cx = width;
    if (keepProportions && info.PanelWidth > 0) {
        int extra = info.LocalModeCheckBoxVisible == 1 ? shell.BehaviorLegendHeight() + 10 : 0;
        extra += LayoutStripExtra(doc, shell, shell.ChooserBoxHeight());
        const float ratio = (float(extra) + float(info.PanelHeight) * kDisplayFactor)
                            / (float(info.PanelWidth) * kDisplayFactor);
        device.cy = int(float(width) * ratio);
    }
    return device;
}

} // namespace ExtentRules
