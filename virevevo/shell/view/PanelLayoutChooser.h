#pragma once

#include "virevevo/shell/view/PanelLayoutView.h"

#include <QRect>
#include <QScrollArea>

#include <vector>

class CAreaVirevevo;
class CPanelDocument;
class CPanelLayout;

// The box of layout thumbnails beside the panel: one thumbnail per alternative button
// layout of the finish, in rows of the settings' column count. Clicking a thumbnail that
// is not selected makes its layout the document's current one: its buttons go into the
// layout, the panel is redrawn and an embedding host is told.
class CPanelLayoutView : public QScrollArea, public IPanelLayoutView
{
    Q_OBJECT

public:
    CPanelLayoutView(CPanelDocument &doc, QWidget *parent);
    ~CPanelLayoutView() override;

    // The factory the panel view creates its chooser with.
    static PanelLayoutViewFactory Factory(CPanelDocument &doc);

    // ---- IPanelLayoutView ----
    QWidget *Widget() override { return this; }
    void SetZoom(double zoom) override;
    void SetContentSize(const QSize &size) override;
    void Fill(const SLayoutControlSettings &settings, const std::vector<SPanelLayoutInfo> &layouts) override
    {
        FillLayouts(layouts, settings);
    }
    void SelectLayout(int layoutId, bool selected) override;

    void FillLayouts(const std::vector<SPanelLayoutInfo> &layouts, const SLayoutControlSettings &settings);
    // The thumbnail's flag; the document's current layout becomes the thumbnail's (also
    // when it is deselected). A null thumbnail changes nothing.
    void SelectLayout(CPanelLayout *layout, bool selected);
    CPanelLayout *FindLayoutById(int layoutId) const;
    CPanelLayout *GetSelectedLayout() const;
    void RemoveAllLayouts();
    // Exactly the areas whose button ids `ids` lists ("," between them) are in the layout.
    void ApplyVisibleButtonIds(const QString &ids);
    // The areas of the ids that `previous` shows and `next` does not. `count` is the
    // number of those ids, also of ids that no area has.
    std::vector<CAreaVirevevo *> CollectHiddenAreas(const CPanelLayout *previous, const CPanelLayout *next,
                                                    int *count) const;
    // A release of the mouse button at `globalPos`.
    void OnLButtonUp(const QPoint &globalPos);

    // The thumbnails in creation order with their rectangles before zooming.
    struct SEntry
    {
        CPanelLayout *layout;
        QRect rect;
    };
    const std::vector<SEntry> &Entries() const { return m_entries; }
    QSize ContentSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CPanelDocument &m_doc;
    QWidget *m_pContent;
    std::vector<SEntry> m_entries;
};
