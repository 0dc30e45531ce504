/*
 * Keeps the canvas size, the scroll bars and the child windows in step with the document's panel.
 * RefreshButtonArea is the full pass: it lays out the legend, sizes the canvas, picks scrolling or
 * scale to fit, then sets the bars and places the chooser. Resizing and scrolling repeat only the
 * placing, because CanvasTransform derives its mapping from the current bar values and window
 * size. The view registers itself and its chooser with the document as plain pointers, so both are
 * withdrawn when the view goes.
 */
#include "virevevo/shell/view/VirevevoView.h"

#include "virevevo/document/ShellViewOptions.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ModeSwitch.h"

#include <QGuiApplication>
#include <QScrollBar>

#include <vector>

namespace {

const QString kPrintable = QStringLiteral("PRINTABLE");

} // namespace

CVirevevoView::CVirevevoView(CVirevevoDoc &doc, const IShellViewOptions &options, bool embedded, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_doc(doc)
    , m_options(options)
    , m_bEmbedded(embedded)
{
    // The canvas paints every pixel itself into the window's own off-screen image, so the
    // window never erases its background first and never shows a half-drawn panel.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    // The document knows the view before the input is set up. The scroll bars start from the
    // default canvas size of 500 by 500, since no panel has been measured yet.
    m_doc.SetPanelView(this);
    UpdateScrollBars();
    InitInput();
}

CVirevevoView::~CVirevevoView()
{
    // The document holds a plain pointer to the chooser, which m_pLayoutView owns. It is cleared
    // here because the members are destroyed only after this body has run.
    m_doc.SetLayoutChooser(nullptr);
    m_doc.SetPanelView(nullptr);
}

// A borrowed pointer, null while the document has no panel. It is fetched at each call and not
// kept, so a replaced panel is picked up at once.
CPanelVirevevo *CVirevevoView::Panel() const
{
    return m_doc.m_pPanel.get();
}

bool CVirevevoView::IsPrintablePanel() const
{
    return m_doc.m_strPanelKind == kPrintable;
}

void CVirevevoView::OnInitialUpdate()
{
    if (!m_bScrolling)
        RefreshButtonArea();
    m_nLogPixelsX = logicalDpiX();
    // A thousand thousandths of an inch: one inch of the screen in pixels.
    m_sizeInch = {logicalDpiX(), logicalDpiY()};
    CreateLayoutView();
}

void CVirevevoView::RefreshButtonArea()
{
    using Kind = ViewGeometry::SCanvas::Kind;
    // The legend comes first: PlaceLayoutView below reaches its height through GetLabelAreaRect,
    // and would otherwise place the chooser by the previous layout.
    if (ViewGeometry::LegendShown(m_doc))
        LayoutBehaviorLegend();
    const ViewGeometry::SCanvas canvas = ViewGeometry::SizeCanvas(m_doc, Panel());
    switch (canvas.kind) {
    // Without a panel only the size changes; both mode flags keep their last values.
    case Kind::NoPanel:
        m_sizeTotal = canvas.size;
        break;
    case Kind::Scrolling:
        m_sizeTotal = canvas.size;
        m_bScaleToFit = false;
        m_bScrolling = true;
        break;
    case Kind::ScaleToFit:
        m_sizeTotal = canvas.size;
        m_bScaleToFit = true;
        m_bScrolling = false;
        break;
    case Kind::Unchanged:
        break;
    }
    // The bars are set before the chooser is placed, since a smaller range can pull back the
    // scroll value that CanvasTransform reads.
    UpdateScrollBars();
    PlaceLayoutView();
    if (IModeSwitch *modes = As<IModeSwitch>(Panel()))
        modes->PositionModeButton();
    viewport()->update();
}

void CVirevevoView::CreateLayoutView()
{
    // Made at most once. RefreshAfterModelChange calls this again, so a factory that is set late,
    // or that returned null before, gets another chance.
    if (m_pLayoutView || !m_layoutViewFactory)
        return;
    m_pLayoutView = m_layoutViewFactory(viewport());
    if (m_pLayoutView) {
        // Stays hidden until PlaceLayoutView has found a rectangle for it and checked that it
        // should show.
        m_pLayoutView->Widget()->hide();
        m_doc.SetLayoutChooser(m_pLayoutView.get());
    }
}

void CVirevevoView::RefreshAfterModelChange()
{
    CreateLayoutView();
    if (m_pLayoutView) {
        std::vector<SPanelLayoutInfo> layouts;
        m_doc.GetPanelButtonLayouts(&layouts, m_doc.m_PanelInfo.BezelFinishId);
        // The number of layouts decides the content size, so they are fetched first; the chooser
        // is then sized and placed before it is filled.
        const SIZE content = ViewGeometry::ChooserContentSize(m_doc.m_LayoutControl, static_cast<int>(layouts.size()));
        m_pLayoutView->SetContentSize(QSize(content.cx, content.cy));
        PlaceLayoutView();
        m_pLayoutView->Fill(m_doc.m_LayoutControl, layouts);
    }
    UpdateScrollBars();
    viewport()->update();
}

int CVirevevoView::GetPrintMode() const
{
    return m_doc.GetPrintMode();
}

RECT CVirevevoView::GetLabelAreaRect() const
{
    // m_legend keeps its last layout even when the legend is no longer shown, so its height counts
    // only while it is.
    const int legendHeight = ViewGeometry::LegendShown(m_doc) ? m_legend.height() : 0;
    return ViewGeometry::LabelAreaRect(m_doc, legendHeight);
}

RECT CVirevevoView::GetChooserBoxRect() const
{
    return ViewGeometry::ChooserBoxRect(m_doc, GetLabelAreaRect());
}

const ViewGeometry::SLegend &CVirevevoView::LayoutBehaviorLegend()
{
    m_legend = ViewGeometry::LayoutBehaviorLegend(m_doc, Panel());
    return m_legend;
}

QTransform CVirevevoView::CanvasTransform() const
{
    // Each axis has its own factor: a 1000 by 500 canvas in a 500 by 500 window is scaled by 0.5
    // across and 1.0 down. An empty canvas would divide by zero and takes the scroll offset
    // instead.
    if (m_bScaleToFit && m_sizeTotal.cx > 0 && m_sizeTotal.cy > 0) {
        const QSize client = viewport()->size();
        return QTransform::fromScale(double(client.width()) / m_sizeTotal.cx,
                                     double(client.height()) / m_sizeTotal.cy);
    }
    return QTransform::fromTranslate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void CVirevevoView::UpdateScrollBars()
{
    const Qt::ScrollBarPolicy policy = m_bScaleToFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    // Read after the policies are set, because showing or hiding a bar changes the viewport's
    // size.
    const QSize client = viewport()->size();
    const auto setRange = [](QScrollBar *bar, int total, int page) {
        // A total of 1200 in a page of 500 scrolls from 0 to 700, with steps of 500 and 50. A
        // canvas that fits gets the range 0 to 0, and the steps stay at least 1.
        bar->setRange(0, std::max(0, total - page));
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(std::max(1, page / 10));
    };
    if (m_bScaleToFit) {
        // A total of 0 forces the range to 0 and so resets the scroll value; no old offset is left
        // when the mode changes back.
        setRange(horizontalScrollBar(), 0, client.width());
        setRange(verticalScrollBar(), 0, client.height());
        return;
    }
    setRange(horizontalScrollBar(), m_sizeTotal.cx, client.width());
    setRange(verticalScrollBar(), m_sizeTotal.cy, client.height());
}

void CVirevevoView::PlaceLayoutView()
{
    if (!m_pLayoutView)
        return;
    const SPanelInfo &info = m_doc.m_PanelInfo;
    if (!info.HasPanelLayout || !m_doc.m_LayoutControl.Visible || info.BezelColorId == 0) {
        m_pLayoutView->Widget()->hide();
        return;
    }
    const QTransform toDevice = CanvasTransform();
    const RECT strip = GetLabelAreaRect();
    QRect placed;
    if (m_bEmbedded) {
        // Fitted to the host's extent: the thumbnails take the panel's zoom.
        const SIZE extent = ViewGeometry::HimetricToPixels(m_doc.m_sizeExtent, logicalDpiX(), logicalDpiY());
        const QRect device = toDevice.mapRect(QRect(strip.left, strip.top, strip.width(), strip.height()));
        const RECT panel = ViewGeometry::PanelDisplayRect(m_doc, Panel());
        // A panel 600 wide in an extent of 300 gives the zoom 0.5. An empty panel leaves the zoom
        // as it was.
        if (panel.width() > 0)
            m_pLayoutView->SetZoom(double(extent.cx) / panel.width());
        const bool bottom = m_doc.m_LayoutControl.Placement == QStringLiteral("Bottom");
        // QRect::bottom() is the last row inside, so the chooser starts one below it. A strip at
        // 200 of height 20 ends at 219; with an extent of 300 the chooser takes 220 and the
        // remaining 80 rows.
        placed = QRect(device.left(), device.bottom() + 1, bottom ? extent.cx : device.width(),
                       extent.cy - (device.bottom() + 1));
    } else {
        const RECT box = GetChooserBoxRect();
        placed = toDevice.mapRect(QRect(box.left, box.top, box.width(), box.height()));
    }
    m_pLayoutView->Widget()->setGeometry(placed);
    m_pLayoutView->Widget()->show();
}

SIZE CVirevevoView::ShownCanvasSize() const
{
    const QSize client = viewport()->size();
    return m_bScaleToFit ? SIZE{client.width(), client.height()} : ViewGeometry::UnscaledCanvasSize(m_doc, Panel());
}

POINT CVirevevoView::ClientToPanelPoint(int x, int y) const
{
    return ViewGeometry::ClientToPanelPoint(m_doc, Panel(), ShownCanvasSize(), x, y);
}

RECT CVirevevoView::PanelRectToDevice(const RECT &r) const
{
    const SIZE extent = ViewGeometry::HimetricToPixels(m_doc.m_sizeExtent, logicalDpiX(), logicalDpiY());
    return ViewGeometry::PanelRectToDevice(m_doc, Panel(), extent, r);
}

void CVirevevoView::InvalidateDeviceRect(const RECT &rect)
{
    // The rectangle is already in viewport pixels; no scroll offset or scale is applied here.
    viewport()->update(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

bool CVirevevoView::IsShiftDown() const
{
    // While a key is handled its own modifiers count: a scripted key has no others.
    return (QGuiApplication::queryKeyboardModifiers() | m_pInput->KeyModifiers()).testFlag(Qt::ShiftModifier);
}

void CVirevevoView::UpdateAllViews()
{
    // A layout opened or made anew may have another size: the canvas follows it.
    RefreshButtonArea();
}

void CVirevevoView::RaiseShowOptionEvents()
{
    m_doc.ShowTextEvent.raise(m_options.ShowText());
    m_doc.ShowAreasEvent.raise(m_options.ShowAreas());
}

void CVirevevoView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    PlaceLayoutView();
    PlaceModeButton();
}

void CVirevevoView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The deltas are not needed: the bars already hold their new values, and both child windows
    // are placed from those.
    PlaceLayoutView();
    PlaceModeButton();
    viewport()->update();
}
