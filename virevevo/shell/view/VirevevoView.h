#pragma once

#include "virevevo/panel/text/AreaTextDialogs.h"
#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/shell/view/PanelLayoutView.h"
#include "virevevo/shell/view/ViewGeometry.h"
#include "virevevo/shell/view/ViewInput.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>

#include <functional>

class QPushButton;

#include <memory>

class CVirevevoDoc;
class CPanelVirevevo;
class IShellViewOptions;
class PaintContext;
class QPainter;

// The panel canvas: the single view of the document. It owns no panel data; it sizes
// the canvas for the engraving mode (scrolling at display scale in mode 11, scaled to
// the window in modes 12 to 14), paints the panel off-screen and copies the result to
// the window, lays out the legend and the chooser strip, and captures the panel into
// images for the snapshot and the JPEG export.
class CVirevevoView : public QAbstractScrollArea, public IPanelView, public IModeButtonView, public IAreaTextDialogs
{
    Q_OBJECT

public:
    CVirevevoView(CVirevevoDoc &doc, const IShellViewOptions &options, bool embedded, QWidget *parent = nullptr);
    ~CVirevevoView() override;

    // The chooser of the panel's alternative layouts; without a factory the view has none.
    void SetPanelLayoutViewFactory(PanelLayoutViewFactory factory) { m_layoutViewFactory = std::move(factory); }

    // First sizing, screen metrics and the chooser.
    void OnInitialUpdate();

    // ---- Canvas geometry ----
    void RefreshButtonArea() override;
    void RefreshAfterModelChange() override;
    RECT GetLabelAreaRect() const override;
    RECT GetChooserBoxRect() const;
    const ViewGeometry::SLegend &LayoutBehaviorLegend();
    SBehaviorLegendRects GetBehaviorLegendRects() const override { return m_legend.panelRects(); }
    bool IsScaleToFit() const { return m_bScaleToFit; }
    bool IsScrolling() const { return m_bScrolling; }
    // The canvas in display units (the scroll size, or the size scaled to the window).
    SIZE CanvasSize() const { return m_sizeTotal; }
    POINT ClientToPanelPoint(int x, int y) const;
    RECT PanelRectToDevice(const RECT &r) const override;

    // ---- Painting ----
    // Paints the canvas region `deviceClip` (viewport pixels) into `target`, clipped to it.
    void OnDraw(QPainter &target, const QRect &deviceClip);
    // The chooser's label strip: a grey band with the settings' label text.
    void DrawLabelStrip(PaintContext &dc);
    // The panel at display scale, without frames, selection or legend.
    virtual void DrawPanelOnDC(PaintContext &dc);
    void DrawPanelIntoDC(PaintContext &dc) override { DrawPanelOnDC(dc); }
    // The whole panel at display scale, as the window shows it.
    QImage DrawOffscreen();
    // The panel at its scaled size, used while the view is scaled to fit.
    QImage DrawPanelToBitmap();
    // The picture of the panel for the embedded item and the snapshot.
    QImage RefreshSnapshot();

    // The print mode the print commands set, kept by the document.
    int GetPrintMode() const;

    // ---- What panel objects ask of the view ----
    void ResetToolTipArea() override { m_nLastToolTipArea = 0; }
    void InvalidateDeviceRect(const RECT &rect) override;
    bool IsShiftDown() const override;
    void UpdateAllViews() override;
    void RaiseShowOptionEvents() override;
    std::optional<SButtonTextEdit> RunButtonTextDialog(int areaIndex) override;
    std::optional<SAreaTextAnswer> RunAreaTextDialog(CAreaVirevevo &area, int areaIndex, bool multiLine) override;
    void SetToolTipTiming(int initialMs, int reshowMs, int autoPopMs, int maxWidth) override;

    // ---- The mode push-button (ViewModeButton.cpp) ----
    std::unique_ptr<IModeButton> CreateModeButton(const QString &caption, const RECT &rect, int pointTenths) override;
    void OnSetModeButton() override;
    void PressButtonAt(POINT point) override;
    void ReleaseButtonAt(POINT point) override;
    void SetWidth(int width, bool keepProportions) override;
    // The application's rule of the automation's SetWidth; without one the extent stays.
    void SetWidthRule(std::function<void(int, bool)> rule) { m_widthRule = std::move(rule); }
    // The push-button a panel placed; null while there is none.
    QPushButton *ModeButton() const;

    // ---- Input (ViewInput.cpp, ViewInputEvents.cpp) ----
    CViewInput &Input() { return *m_pInput; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Tab and Shift+Tab move the panel's selection, not the focus.
    bool focusNextPrevChild(bool next) override;

private:
    friend class CViewInput;
    void InitInput();
    CPanelVirevevo *Panel() const;
    bool IsPrintablePanel() const;
    // The logical-to-viewport mapping of the canvas: the scroll offset, or the scale to
    // the window.
    QTransform CanvasTransform() const;
    // What the window shows of the canvas: the window's size while scaled to fit, else
    // the canvas at display scale.
    SIZE ShownCanvasSize() const;
    void UpdateScrollBars();
    void PlaceLayoutView();
    // The mode push-button follows the canvas as it scrolls.
    void PlaceModeButton();
    void CreateLayoutView();
    // The whole panel at display scale in an image of its size, filled with the workspace
    // colour first; nothing of the panel while none is chosen. Wherever the window is
    // scrolled to and however small it is: a host's run that never shows its window
    // still exports every text.
    QImage Capture();
    QColor WorkspaceColor() const;

    CVirevevoDoc &m_doc;
    const IShellViewOptions &m_options;
    bool m_bEmbedded;
    int m_nLogPixelsX = 96;
    SIZE m_sizeInch{};
    bool m_bScrolling = false;
    bool m_bScaleToFit = false;
    int m_nLastToolTipArea = 0;
    SIZE m_sizeTotal{500, 500};
    ViewGeometry::SLegend m_legend{};
    PanelLayoutViewFactory m_layoutViewFactory;
    std::unique_ptr<IPanelLayoutView> m_pLayoutView;
    QPointer<QPushButton> m_pModeButton;
    RECT m_modeButtonRect{};
    std::function<void(int, bool)> m_widthRule;
    std::unique_ptr<CViewInput> m_pInput;
};
