#include "virevevo/models/paper/PanelPrintableBase.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/rows/DeviceRows.h"
#include "virevevo/panel/PanelDocument.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString NotEngraveable = QStringLiteral("This is not an engraveable bezel!");

// The whole page in the current mapping.
RECT clipBox(const PaintContext &dc)
{
    const QPaintDevice &device = *dc.painter().device();
    const POINT topLeft = dc.toLogical({0, 0});
    const POINT bottomRight = dc.toLogical({device.width(), device.height()});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// False, having said so, when the finish carries no engraved label.
bool engraveableFinish(const CPanelDocument &doc)
{
    if (doc.m_PanelInfo.IsEngraveLabel)
        return true;
    doc.ShowWarning(NotEngraveable);
    return false;
}

} // namespace

bool CPanelPrintableBase::EngravesOnFinish() const
{
    return Doc().m_PanelInfo.IsEngraveLabel != 0;
}

bool CPanelPrintableBase::AcceptsLaserRasters()
{
    return engraveableFinish(Doc()) && LoadEngraveableLabel();
}

void CPanelPrintableBase::PrintLaserRasters(PaintContext &dc)
{
    const CPanelDocument &doc = Doc();
    if (!engraveableFinish(doc))
        return;
    if (!doc.GetShowText() || !LoadLabelButtons()) {
        ReleaseLabelButtons();
        return;
    }
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const RECT clip = clipBox(dc);
    const QImage strip = RenderLabelRaster(dc, clip.right - clip.left);
    ReleaseLabelButtons();
    if (!strip.isNull()) {
        // The strip at the clip box's top left, at its own size.
        const DevicePixels pixels(dc);
        pixels.painter().drawImage(
            pixels.rect({clip.left, clip.top, clip.left + strip.width(), clip.top + strip.height()}), strip);
    }
}

bool CPanelPrintableBase::LoadEngraveableLabel()
{
    const CPanelDocument &doc = Doc();
    // Nothing of an earlier output's label may stand in for this finish's.
    m_label = {};
    switch (DeviceRows().GetEngraveableLabel(doc.m_PanelInfo.BezelFinishId, &m_label)) {
    case LabelLookup::Found:
        return true;
    case LabelLookup::NoLabel:
        doc.ShowWarning(NotEngraveable);
        return false;
    case LabelLookup::Failed:
        break;
    }
    m_label = {};
    return false;
}

bool CPanelPrintableBase::LoadLabelButtons()
{
    m_ppLabelAreas.clear();
    if (!LoadEngraveableLabel())
        return false;
    std::vector<SButtonRow> rows;
    if (!DeviceRows().GetButtonRows(&rows, m_label.ButtonGroupId))
        return false;
    // The label's buttons take the panel's areas in the order of their numbers, however
    // the database returned them; rows beyond the panel's areas are left out.
    std::stable_sort(rows.begin(), rows.end(), [](const SButtonRow &a, const SButtonRow &b) {
        return a.m_PanelButtonNumber < b.m_PanelButtonNumber;
    });
    const int last = LastAreaIndex();
    m_ppLabelAreas.resize(static_cast<std::size_t>(last) + 1);
    for (int k = 1; k <= std::min<int>(last, static_cast<int>(rows.size())); ++k) {
        const SButtonRow &row = rows[static_cast<std::size_t>(k - 1)];
        auto area = std::make_unique<CAreaVirevevo>(*Area(k));
        area->Rect = {row.m_XTopLeft, row.m_YTopLeft, row.m_XBottomRight, row.m_YBottomRight};
        m_ppLabelAreas[static_cast<std::size_t>(k)] = std::move(area);
    }
    return true;
}

QImage CPanelPrintableBase::RenderLabelRaster(const PaintContext &printer, int width)
{
    // The strip is printed at the page's top: a label taller than the page has no rows
    // that could be printed below it, and at a printer's resolution such a height in the
    // device database may be more pixels than an int holds.
    const double page = printer.painter().device()->height();
    const int height = static_cast<int>(std::clamp(m_label.Height * printer.dpiY() / 1000.0, 0.0, page));
    if (width <= 0 || height <= 0)
        return {};
    QImage strip(width, height, QImage::Format_RGB32);
    strip.setDotsPerMeterX(static_cast<int>(std::lround(printer.dpiX() / 0.0254)));
    strip.setDotsPerMeterY(static_cast<int>(std::lround(printer.dpiY() / 0.0254)));
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        PaintContext dc(painter, PaintContext::Device::Printer, printer.dpiX(), printer.dpiY());
        dc.setMapping(PaintContext::Mapping::HiEnglish);
        m_bLabelRaster = true;
        DrawAreasText(dc, clipBox(dc));
        m_bLabelRaster = false;
    }
    return strip;
}
