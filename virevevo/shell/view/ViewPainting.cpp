#include "virevevo/shell/view/VirevevoView.h"

#include "platform/painting/DisplayUnits.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/ShellViewOptions.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kLabelStripFill(155, 155, 155);
constexpr int kLabelTextInset = 5;
constexpr double kPixelsPerPoint = DisplayUnits::ScreenDpi / 72.0;

RECT toRect(const QRect &r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

QColor CVirevevoView::WorkspaceColor() const
{
    return palette().color(QPalette::Dark);
}

void CVirevevoView::paintEvent(QPaintEvent *event)
{
    QPainter target(viewport());
    OnDraw(target, event->rect());
}

void CVirevevoView::OnDraw(QPainter &target, const QRect &clip)
{
    // A printable panel is drawn whole at once, so that its text never joins up with an
    // older part of the window.
    const QRect deviceClip = (IsPrintablePanel() ? clip.united(viewport()->rect()) : clip) & viewport()->rect();
    if (deviceClip.isEmpty())
        return;
    // Drawn straight into the target, only the clip, with the panel placed as a full
    // repaint places it, so that what a part repaints joins up with what was left
    // standing: the window system already keeps the widget's own off-screen image, and a
    // second one would only cost a copy of every pixel. The pen, brush and font start as
    // on a fresh image, whatever the widget set.
    target.save();
    target.setClipRect(deviceClip);
    target.setPen(QPen());
    target.setBrush(QBrush());
    target.setFont(QFont());
    const QTransform toDevice = CanvasTransform();
    target.setTransform(toDevice, true);
    const QTransform toLogical = toDevice.inverted();
    target.fillRect(toLogical.mapRect(QRectF(viewport()->rect())), WorkspaceColor());

    CPanelVirevevo *panel = Panel();
    const SPanelInfo &info = m_doc.m_PanelInfo;
    if (panel && info.BezelColorId != 0) {
        PaintContext dc(target, PaintContext::Device::Screen, DisplayUnits::ScreenDpi, DisplayUnits::ScreenDpi);
        const RECT logicalClip = toRect(toLogical.mapRect(deviceClip));
        if (ViewGeometry::LegendShown(m_doc))
            panel->DrawBehaviorLegend(dc, m_doc, m_bScaleToFit);
        // The chooser window is placed and shown or hidden with every change of the
        // canvas (RefreshButtonArea, resizing, scrolling), not while painting.
        if (info.HasPanelLayout) {
            DrawLabelStrip(dc);
            panel->DrawBitmapResource(dc, m_doc);
        }
        RenderPanel(*panel, m_doc, RenderTarget::of(RenderTarget::Kind::Window, dc, logicalClip, m_doc));
    }
    target.restore();
}

void CVirevevoView::DrawLabelStrip(PaintContext &dc)
{
    const RECT strip = GetLabelAreaRect();
    if (strip.isEmpty())
        return;
    QPainter &painter = dc.painter();
    painter.save();
    const QRectF outer(strip.left, strip.top, strip.width(), strip.height());
    painter.setPen(QPen(palette().color(QPalette::Button), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillRect(outer.adjusted(1, 1, -1, -1), kLabelStripFill);

    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(std::max(1, qRound(m_doc.m_LayoutControl.LabelFontHeight / 10.0 * kPixelsPerPoint)));
    font.setStyleStrategy(QFont::NoAntialias);
    const QRectF text = outer.adjusted(kLabelTextInset, kLabelTextInset, -kLabelTextInset, -kLabelTextInset);
    const QString label =
        QFontMetricsF(font).elidedText(m_doc.m_LayoutControl.LabelText, Qt::ElideRight, text.width());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    painter.restore();
}
