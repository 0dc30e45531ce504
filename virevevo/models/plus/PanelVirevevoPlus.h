#pragma once

#include "platform/pictures/Picture.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QImage>
#include <QPicture>
#include <QSet>
#include <QSize>

#include <string_view>
#include <vector>

class QPainter;

// A row of the plus family's table. The models that derive from the plus base will add
// their own fields here.
struct PlusTraits
{
    PanelTraits model;
};

namespace PlusTable {
inline constexpr PlusTraits VirevevoPlus{
    .model = {.panelClass = PanelClass::VirevevoPlus, .className = u"CPanelVirevevoPlus", .lineGap = 0}};
} // namespace PlusTable

// The panel base of the models whose picture is made of the device database's image
// files. Rather than drawing piece by piece on every paint, it records two pictures in
// layout units (1/1000 inch, y downwards from the panel's top edge): the screen picture
// (panel image, layout image, drawing and part images, area texts, selection frames,
// hidden marks) and the print picture (the print images, the texts, the hidden marks).
// The screen picture is held in two parts: its content (images and texts) and its
// selection layer (frames and hidden marks) drawn over it, so that a click records and
// plays only the frames. Paint copies the last played screen picture; the program's
// events tell the panel when to record a part again. Derived models may replace the
// area records.
class CPanelVirevevoPlus : public CPanelVirevevo
{
public:
    // A model on this base passes its own row.
    explicit CPanelVirevevoPlus(const PanelContext &context, const PanelTraits &row = PlusTable::VirevevoPlus.model);
    ~CPanelVirevevoPlus() override;

    static constexpr const PlusTraits &Traits = PlusTable::VirevevoPlus;

    // ---- Overrides of the base (PlusPictures.cpp, PlusImages.cpp) ----
    void LoadPanelMetafile() override;
    void LoadPrintMetafile() override;
    void DrawPanelOnDC(PaintContext &dc, const CPanelDocument &doc, RECT rect) override;
    // A finish loads every image of the panel and, when the panel image is there, shows
    // the areas and texts as the View options say; the document keeps its picture id.
    void OnFinishApplied() override;
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Frames and texts are part of the screen picture: the view's direct calls draw nothing.
    void DrawAreaPen(PaintContext &, const CPanelDocument &, int) override {}
    void DrawAreaFrames(PaintContext &, RECT) override {}
    void DrawAreasText(PaintContext &, RECT) override {}
    void DrawPanelPrint(PaintContext &dc, int page, int pageCount) override;

    // ---- Event handlers (PanelVirevevoPlus.cpp) ----
    void OnChangePanelLayout();
    void OnPanelContentChanged();
    void OnSelectionChanged();
    void OnShowAreas(bool show);
    void OnShowText(bool show);
    void OnSetMode(int value);
    void OnExcludeButton(int buttonId, int hidden);

    // ---- Exclusion of grouped buttons (PlusExclusion.cpp) ----
    // Extends the hidden state of a button to every button that a grouped part of the
    // current layout lists with it.
    void ExcludeGroupedButtons(int buttonId, int hidden);
    void SetHiddenForIdList(const QString &ids, int hidden);

    // ---- Images (PlusImages.cpp) ----
    void LoadScreenLayoutImage();
    void LoadPrintLayoutImage();
    static bool FileExists(const QString &path);
    void ShowImageMessage(const QString &text);

    // ---- The two pictures (PlusPictures.cpp) ----
    // Records the whole screen picture; RebuildSelectionLayer only its frames and marks.
    void RebuildScreenPicture();
    void RebuildSelectionLayer();
    void RebuildPrintPicture();
    // The screen content with the marks of hidden buttons and no frame: what a JPEG
    // snapshot shows the customer.
    QImage UnframedScreenImage();
    // Plays the print picture at 1:1 from the page's origin, unless the panel is too wide.
    void PlayPrintPicture(PaintContext &dc);
    // The placeholder printed when the print image is missing, in the context's logical units.
    static void DrawImageNotAvailable(PaintContext &dc);

    // ---- Layers of the pictures; the painter draws in layout units (PlusLayers.cpp) ----
    // An image of the screen content, placed in layout units.
    struct HeldImage
    {
        Picture image;
        QRectF where;
    };
    // Draws an image stretched onto `where`. While the screen content is recorded the
    // image is held beside the picture instead: a picture stores an image encoded, which
    // costs more than drawing it.
    void DrawLayerImage(QPainter &g, const Picture &image, const QRectF &where);
    void DrawScreenLayoutImage(QPainter &g);
    void DrawPrintLayoutImage(QPainter &g) const;
    void DrawBezelDrawingImages(QPainter &g, bool print);
    void DrawPartAreaImages(QPainter &g, bool print);
    // The frames of the selection and of the areas on the screen, none on paper or in a
    // snapshot; the marks of hidden buttons everywhere.
    void DrawSelectionFrames(QPainter &g);
    void DrawHiddenMark(QPainter &g, const CAreaVirevevo *area) const;

    // ---- The text layer (PlusTexts.cpp) ----
    void DrawAreaTexts(QPainter &g);
    void DrawOneTextLine(QPainter &g, const QString &text, const LOGFONT &font, const QColor &color,
                         const CAreaVirevevo *area);
    void DrawTwoLinesInRow(QPainter &g, const QColor &color, const CAreaVirevevo *area);
    void DrawTwoLinesStacked(QPainter &g, const QColor &color, const CAreaVirevevo *area);
    float GetLineGapMils(bool isArial, const CAreaVirevevo *area) const;

    IPanelView *m_pView;
    bool m_bScreenImageLoaded = false;
    bool m_bScreenImageMissing = false;
    bool m_bPrintImageLoaded = false;
    bool m_bPrintImageMissing = false;
    bool m_bShowAreas = false;
    bool m_bShowText = false;
    int m_nAreaCount = 0;
    bool m_bPrinting = false;
    bool m_bScreenLayoutImageLoaded = false;
    bool m_bPrintLayoutImageLoaded = false;
    // In the engraving modes 12 to 14 the screen picture is recorded again before it is drawn.
    bool m_bRebuildPending = true;
    // The screen's size at the last comparison: a change records the screen picture again.
    QSize m_screenSize;

private:
    // A held image: loaded when its file exists, else the previous one stays. Answers
    // whether the file was there.
    bool LoadHeldImage(const QString &name, Picture &image, bool &loaded);
    // Tells the user once per panel object of each missing file, not on every repaint.
    void ReportMissingImage(const QString &path, const QString &text);
    // Loads, draws and releases one drawing or part image; false, after the message,
    // when its file is missing.
    bool DrawPassingImage(QPainter &g, const QString &name, const QRectF &placement);
    // The layers under the selection frames, common to both pictures.
    void DrawContentLayers(QPainter &g, bool print);
    QString ImagePath(const QString &name) const;

    // The screen picture's content (its images, then the rest) and selection layer, each
    // recorded on its own.
    std::vector<HeldImage> m_screenImages;
    std::vector<HeldImage> *m_pHeldImages = nullptr;
    QPicture m_ScreenPicture;
    QPicture m_SelectionPicture;
    // The content as last played, at the size it was played, and the whole screen picture
    // (that content with the selection layer played over it): a click replays only the
    // frames over a copy of the content, a repaint copies the whole.
    QImage m_contentCache;
    QImage m_screenCache;
    bool m_bContentCacheStale = true;
    bool m_bScreenCacheStale = true;
    QPicture m_PrintPicture;
    Picture m_ScreenImage;
    Picture m_PrintImage;
    Picture m_ScreenLayoutImage;
    Picture m_PrintLayoutImage;
    QSet<QString> m_reportedMissing;

    struct Hooks;
    std::unique_ptr<Hooks> m_hooks;
};
