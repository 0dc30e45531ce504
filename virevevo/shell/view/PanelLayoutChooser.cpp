/*
 * Shows the panel's layouts as a scrolling grid of thumbnails and applies the one clicked to the
 * document. FillLayouts builds the entries, each a thumbnail with its unzoomed rectangle, and
 * selects the default; SetZoom places them anew from those rectangles. A release of the mouse
 * reaches OnLButtonUp from a thumbnail's signal or through the event filter on the background.
 * There the selection moves, the document takes the layout's data and the panel's areas are shown
 * or hidden by its id list. For an embedded document the host gets events both before and after
 * the change.
 */
#include "virevevo/shell/view/PanelLayoutChooser.h"

#include "platform/pictures/PlainFileName.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelEvents.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/view/PanelLayoutThumbnail.h"
#include "virevevo/shell/view/ViewGeometry.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

const QString kChangeCaption = QStringLiteral("Changing Panel Layout");

// Empty pieces are dropped, so "3,,5" gives "3" and "5" and an empty list gives nothing.
QStringList SplitIds(const QString &ids)
{
    return ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The first button area with the id `text` names; null for a text that is no number.
CAreaVirevevo *ButtonAreaWithId(const CPanelVirevevo &panel, const QString &text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok ? panel.GetAreaById(id) : nullptr;
}

// An area list as the host's events take it: the areas' indexes in the panel, the
// count limit and the caption.
QVariantList AreaIndexes(const CPanelVirevevo *panel, const std::vector<CAreaVirevevo *> &areas)
{
    // Areas are matched by address from index 1 on. One that is not found there is left out, so
    // the result can be shorter than `areas`; without a panel it is empty.
    QVariantList indexes;
    for (const CAreaVirevevo *area : areas) {
        for (int i = 1; panel && i <= panel->LastAreaIndex(); ++i) {
            if (panel->Area(i) == area) {
                indexes << i;
                break;
            }
        }
    }
    return indexes;
}

} // namespace

CPanelLayoutView::CPanelLayoutView(CPanelDocument &doc, QWidget *parent)
    : QScrollArea(parent)
    , m_doc(doc)
    , m_pContent(new QWidget)
{
    setObjectName(QStringLiteral("panelLayoutChooser"));
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);
    m_pContent->installEventFilter(this);
    setWidget(m_pContent);
    // The content keeps the size SetContentSize gives it, and the scroll bars appear when that
    // exceeds the view.
    setWidgetResizable(false);
}

CPanelLayoutView::~CPanelLayoutView() = default;

// The returned function holds a reference: the document must outlive it and the views it makes.
PanelLayoutViewFactory CPanelLayoutView::Factory(CPanelDocument &doc)
{
    return [&doc](QWidget *parent) { return std::make_unique<CPanelLayoutView>(doc, parent); };
}

void CPanelLayoutView::SetContentSize(const QSize &size)
{
    m_pContent->resize(size.expandedTo(QSize(0, 0)));
}

QSize CPanelLayoutView::ContentSize() const
{
    return m_pContent->size();
}

// The thumbnails are deleted at once, so no pointer to one may be kept across a refill.
void CPanelLayoutView::RemoveAllLayouts()
{
    for (const SEntry &entry : m_entries)
        delete entry.layout;
    m_entries.clear();
}

void CPanelLayoutView::FillLayouts(const std::vector<SPanelLayoutInfo> &layouts, const SLayoutControlSettings &settings)
{
    RemoveAllLayouts();
    if (layouts.empty())
        return;
    // At least one column, or the remainder below would divide by zero.
    const int columns = std::max(1, settings.ColumnCount);
    // The vertical padding is the gap along x between neighbours in a row; the horizontal padding
    // is the gap along y between rows.
    const int gapInRow = settings.PanelLayoutVerticalPadding;
    const int gapBetweenRows = settings.PanelLayoutHorizontalPadding;
    int x = 0;
    int y = gapBetweenRows;
    CPanelLayout *defaultLayout = nullptr;
    QPoint scrollTarget(0, 0);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const SPanelLayoutInfo &info = layouts[i];
        auto *layout = new CPanelLayout(info, settings, m_pContent);
        // With width 100, row gap 10 and 2 columns, thumbnails start at x 10 and 120, and the
        // third is back at 10. With height 80 and 5 between rows, the rows start at y 5 and 90.
        const QRect rect(x + gapInRow, y, settings.PanelLayoutWidth, settings.PanelLayoutHeight);
        layout->setGeometry(rect);
        // Without a usable file name the thumbnail gets no picture but still takes its place in
        // the grid.
        if (const auto path = plainFileInFolder(m_doc.m_strImagesFolder, info.ThumbnailLayoutImageFileName))
            layout->LoadMetafile(*path);
        connect(layout, &CPanelLayout::released, this, &CPanelLayoutView::OnLButtonUp);
        layout->show();
        // If several layouts are marked as default, the last one wins. The target lies before the
        // gaps, so they stay in sight after scrolling.
        if (info.IsDefault) {
            defaultLayout = layout;
            scrollTarget = QPoint(x, y - gapBetweenRows);
        }
        x += settings.PanelLayoutWidth + gapInRow;
        if ((i + 1) % columns == 0) {
            y += settings.PanelLayoutHeight + gapBetweenRows;
            x = 0;
        }
        m_entries.push_back({layout, rect});
    }
    const SIZE contentSize = ViewGeometry::ChooserContentSize(settings, int(layouts.size()));
    const QSize content(contentSize.cx, contentSize.cy);
    SetContentSize(content);

    // With no default the first layout is taken; the early return above makes sure there is one.
    CPanelLayout *selected = defaultLayout ? defaultLayout : m_entries.front().layout;
    // Filling already writes the layout into the document, but fires no event and sets no modified
    // flag.
    SelectLayout(selected, true);
    ApplyVisibleButtonIds(selected->GetLayoutInfo().LayoutButtonIdVisible);

    horizontalScrollBar()->setValue(content.width() < width() ? 0 : scrollTarget.x());
    verticalScrollBar()->setValue(content.height() < height() ? 0 : scrollTarget.y());
}

// Works from the unzoomed rectangles each time, so rounding does not build up over repeated zooms.
void CPanelLayoutView::SetZoom(double zoom)
{
    for (const SEntry &entry : m_entries) {
        const QRect &r = entry.rect;
        const int left = int(std::floor(r.left() * zoom));
        const int top = int(std::floor(r.top() * zoom));
        // QRect::right() is the last pixel inside, hence the 1. Left 10 and width 100 give right()
        // 109; at zoom 1.5 the edges are 15 and 165, a width of 150.
        const int right = int(std::floor((r.right() + 1) * zoom));
        const int bottom = int(std::floor((r.bottom() + 1) * zoom));
        entry.layout->SetZoom(zoom);
        entry.layout->setGeometry(left, top, right - left, bottom - top);
        entry.layout->update();
    }
    if (m_entries.empty()) {
        SetContentSize(QSize(0, 0));
        return;
    }
    const QRect &last = m_entries.back().rect;
    SetContentSize(QSize(int((last.right() + 1) * zoom), int((last.bottom() + 1) * zoom)));
}

void CPanelLayoutView::SelectLayout(int layoutId, bool selected)
{
    SelectLayout(FindLayoutById(layoutId), selected);
}

// Changes this one thumbnail and leaves the others as they are, so a caller moving the selection
// must clear the old one itself. A null layout, as from an unknown id, is ignored.
void CPanelLayoutView::SelectLayout(CPanelLayout *layout, bool selected)
{
    if (!layout)
        return;
    layout->SetSelected(selected);
    // Written on deselecting too, so the layout meant to stay in the document must be the last one
    // passed here.
    m_doc.m_LayoutInfo = layout->GetLayoutInfo();
    layout->update();
}

CPanelLayout *CPanelLayoutView::FindLayoutById(int layoutId) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [layoutId](const SEntry &e) { return e.layout->GetLayoutInfo().LayoutId == layoutId; });
    return found == m_entries.end() ? nullptr : found->layout;
}

CPanelLayout *CPanelLayoutView::GetSelectedLayout() const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [](const SEntry &e) { return e.layout->IsSelected(); });
    return found == m_entries.end() ? nullptr : found->layout;
}

void CPanelLayoutView::ApplyVisibleButtonIds(const QString &ids)
{
    const CPanelVirevevo *panel = m_doc.CurrentPanel();
    if (!panel)
        return;
    // All areas are hidden first, so an empty list leaves none visible. Pieces that are no number
    // or match no area are skipped.
    for (int i = 0; i <= panel->LastAreaIndex(); ++i) {
        if (CAreaVirevevo *area = panel->Area(i))
            area->IsVisible = 0;
    }
    for (const QString &piece : SplitIds(ids)) {
        if (CAreaVirevevo *area = ButtonAreaWithId(*panel, piece))
            area->IsVisible = 1;
    }
}

// Finds what the change takes away: from "1,2,3" to "2,4" it is 1 and 3.
std::vector<CAreaVirevevo *> CPanelLayoutView::CollectHiddenAreas(const CPanelLayout *previous,
                                                                  const CPanelLayout *next, int *count) const
{
    std::vector<CAreaVirevevo *> areas;
    *count = 0;
    if (!previous || !next)
        return areas;
    const QStringList shown = SplitIds(next->GetLayoutInfo().LayoutButtonIdVisible);
    const CPanelVirevevo *panel = m_doc.CurrentPanel();
    for (const QString &id : SplitIds(previous->GetLayoutInfo().LayoutButtonIdVisible)) {
        if (shown.contains(id))
            continue;
        // Ids without an area count too: if the panel lacks area 3 in that example, the count is 2
        // but the list holds one area.
        ++*count;
        if (CAreaVirevevo *area = panel ? ButtonAreaWithId(*panel, id) : nullptr)
            areas.push_back(area);
    }
    return areas;
}

void CPanelLayoutView::OnLButtonUp(const QPoint &globalPos)
{
    CPanelLayout *previous = GetSelectedLayout();
    // The place of the release decides, not the thumbnail that sent the signal. A release on the
    // selected thumbnail finds nothing, so neither events nor the modified flag follow.
    const auto hit = std::find_if(m_entries.begin(), m_entries.end(), [&globalPos](const SEntry &e) {
        const QRect onScreen(e.layout->mapToGlobal(QPoint(0, 0)), e.layout->size());
        return onScreen.contains(globalPos) && !e.layout->IsSelected();
    });
    if (hit == m_entries.end())
        return;
    CPanelLayout *next = hit->layout;
    const bool embedded = m_doc.IsEmbedded();
    if (embedded) {
        // The host hears of the change but cannot stop it: the answers are not read.
        int hiddenCount = 0;
        const std::vector<CAreaVirevevo *> hidden = CollectHiddenAreas(previous, next, &hiddenCount);
        // The layout-changed event reads the document's layout, still the previous one.
        PanelEvents::FirePanelLayoutChanged(m_doc);
        PanelEvents::FireConfigurationLayoutChanged(m_doc, QStringLiteral("PanelLayoutChange"));
        PanelEvents::FireRemoveProgrammableCues(m_doc, AreaIndexes(m_doc.CurrentPanel(), hidden), hiddenCount,
                                                kChangeCaption);
    }
    // Deselecting comes first because it also writes the document's layout; the new one must be
    // written last.
    for (const SEntry &entry : m_entries) {
        if (entry.layout->IsSelected())
            SelectLayout(entry.layout, false);
    }
    SelectLayout(next, true);
    ApplyVisibleButtonIds(m_doc.m_LayoutInfo.LayoutButtonIdVisible);

    CPanelVirevevo *panel = m_doc.CurrentPanel();
    std::vector<CAreaVirevevo *> visible;
    if (panel) {
        for (int id : panel->CollectIdsFromLists({m_doc.m_LayoutInfo.LayoutButtonIdVisible})) {
            if (CAreaVirevevo *area = panel->GetAreaById(id))
                visible.push_back(area);
        }
        // Runs after the document's layout and the areas' visibility are set, and the view is
        // refreshed after that.
        panel->SetPanelBitmapId();
        if (IPanelView *view = panel->Context().view)
            view->RefreshButtonArea();
    }
    // These two events come once the panel has changed, so the host that reads it now finds the
    // new layout.
    if (embedded) {
        PanelEvents::FireAreaListChanged(m_doc, AreaIndexes(panel, visible), int(visible.size()), kChangeCaption);
        PanelEvents::FireConfigurationChanged(m_doc);
    }
    m_doc.SetModifiedFlag();
}

bool CPanelLayoutView::eventFilter(QObject *watched, QEvent *event)
{
    // A release on the background between the thumbnails finds none: nothing changes.
    if (watched == m_pContent && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLButtonUp(mouse->globalPosition().toPoint());
    }
    // The release is not consumed: it goes on to the content as usual.
    return QScrollArea::eventFilter(watched, event);
}
