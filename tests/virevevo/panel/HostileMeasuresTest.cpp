#include "PanelFixture.h"

#include "platform/painting/PaintContext.h"

#include <QImage>
#include <QPainter>

#include <limits>

namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// A layout or device database may state any panel size and font height. Scaled to the
// screen or to a printer of 1200 DPI they pass what an int holds: the panel is drawn,
// printed and measured with them held to that range, never cast as they are.
class HostileMeasuresTest : public PanelFixture
{
protected:
    HostileMeasuresTest()
    {
        makePanel(1);
        doc.m_PanelInfo.PanelWidth = kHighest;
        doc.m_PanelInfo.PanelHeight = kHighest;
        doc.m_PanelInfo.PanelImageResId = 565; // a program bitmap, for the faceplate's picture
        CAreaVirevevo &area = *panel().Area(1);
        area.Rect = {-32768, 32767, 32767, -32768};
        area.IsVisible = 1;
        area.TextLine1 = QStringLiteral("HOSTILE");
        area.LogFont1.lfFaceName = QStringLiteral("Arial");
        area.LogFont1.lfHeight = kHighest;
        area.ArialFontHeightMM = 1e300;
        area.LineHeightIN = 1e300;
    }
};

TEST_F(HostileMeasuresTest, ThePanelIsDrawnPrintedAndMeasuredWithinRange)
{
    const struct
    {
        PaintContext::Device device;
        int dpi;
    } cases[] = {{PaintContext::Device::Screen, 96}, {PaintContext::Device::Printer, 1200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dpi);
        QImage page(200, 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PaintContext dc(painter, c.device, c.dpi, c.dpi);
        if (c.device == PaintContext::Device::Printer) {
            dc.setMapping(PaintContext::Mapping::HiEnglish);
            panel().DrawPanelPrint(dc, 1, 1);
        } else {
            panel().DrawPanel(dc, doc, RECT{-32768, 32767, 32767, -32768});
            panel().DrawAreasText(dc, RECT{-32768, 32767, 32767, -32768});
        }
        const SIZE extent = panel().MeasureAreaTextExtent(QStringLiteral("HOSTILE"), panel().Area(1)->LogFont1, &dc);
        EXPECT_GT(extent.cx, 0) << "a text's width";
        painter.end();
        if (c.device == PaintContext::Device::Printer) {
            EXPECT_NE(page.pixel(100, 100), qRgb(255, 255, 255)) << "the panel's picture covers the page";
        }
    }
}

} // namespace
