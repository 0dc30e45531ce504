#pragma once

#include "virevevo/models/paper/PaperTraits.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/LaserRasters.h"
#include "virevevo/records/EngraveableLabel.h"

#include <memory>
#include <vector>

// The base of the paper-insert panels, whose legends are printed on a paper insert or,
// for finishes that allow it, engraved as a label on the bezel. The screen shows the
// picture alone with the view drawing frames and texts over it; paper carries the panel
// at its real size and the order form; the laser rasters carry only the engraved label.
// While such a panel is current the document's panel kind is "PRINTABLE". What the models
// differ in (areas, pictures, line gap, offsets) is their row of the paper table.
class CPanelPrintableBase : public CPanelVirevevo, public ILaserRasters
{
public:
    CPanelPrintableBase(const PanelContext &context, const PaperTraits &traits);
    // Clears the panel kind only while this panel is the document's: a panel replaced
    // by another, or kept aside during an open, leaves the current one's kind alone.
    ~CPanelPrintableBase() override;

    const PaperTraits &Row() const { return m_traits; }

    // ---- Model values (PanelPrintableBase.cpp) ----
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    // The document holds a printable panel whatever its finish.
    void OnFinishApplied() override { EnterPrintableMode(); }
    // A printable panel lists no parts on the order forms.
    QString GetPartsSummary() override { return {}; }
    // The document holds a printable panel.
    void EnterPrintableMode();

    // ---- Drawing (PrintableDrawing.cpp) ----
    // The picture alone: the view draws frames and texts over it.
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // Dotted outlines, the selected area's solid and 3 wide; only while Show Areas is on.
    void DrawAreaFrames(PaintContext &dc, RECT update) override;
    // The texts of the areas, or of the label areas while the label raster is drawn, and
    // the caption of a finish with an engraved label.
    void DrawAreasText(PaintContext &dc, RECT update) override;
    // The document's text colour; black in the label raster.
    QColor GetTextColor(bool printing) const override;
    // In the device's logical units, a lone blank measured as any text.
    SIZE MeasureAreaTextExtent(const QString &text, const LOGFONT &font, PaintContext *dc) const override;

    // ---- The order form (PrintableOrderForm.cpp) ----
    // Drawn from the bottom of its block upwards, in the printer's pixels.
    void PrintOrderForm(PaintContext &dc, const CPanelDocument &doc, int page) override;

    // ---- The engraved label's raster (PrintableLabelRaster.cpp) ----
    // Only a finish with an engraved label has a label to engrave.
    bool EngravesOnFinish() const override;
    // A finish with an engraved label and its label's row; otherwise the user is told why.
    bool AcceptsLaserRasters() override;
    // The label strip of the finish, or a message saying why nothing is sent.
    void PrintLaserRasters(PaintContext &dc) override;
    // Reads the label of the current finish afresh; false when it has none (the user
    // has been told) or the database could not be read.
    bool LoadEngraveableLabel();
    // The label, then a copy of each panel area placed on the label's button of the same
    // rank by button number; false when nothing can be sent.
    bool LoadLabelButtons();
    // The label strip at the printer's resolution: `width` pixels wide and the label's
    // height, the texts black on white. Null when it has no pixels.
    QImage RenderLabelRaster(const PaintContext &printer, int width);
    void ReleaseLabelButtons() { m_ppLabelAreas.clear(); }

    const SEngraveableLabel &Label() const { return m_label; }
    // Null where the label has no button for the area.
    CAreaVirevevo *LabelArea(int index) const;

protected:
    // The outlines' colour: black, white on black caps, silver for a real-size model when
    // asked, the device database's area colour when it has one.
    QColor FrameColour(bool silverForRealSize) const;
    // The repaint rectangle grown by the margin every outline test allows.
    static RECT FrameBounds(RECT update);
    // The area's outline, dotted in `colour`, or the selected frame when `solid`, when it
    // meets `bounds` and counts in the mode.
    void DrawFrame(PaintContext &dc, const CAreaVirevevo &area, const RECT &bounds, const QColor &colour,
                   bool solid) const;
    // The texts of areas 1..lastIndex, from the label areas while the label raster is
    // drawn, with the cross of an excluded or obsolete area.
    void DrawLabelTexts(PaintContext &dc, RECT update, int lastIndex);
    // The caption of a finish with an engraved label, in the panel's bottom strip; never
    // on the label itself.
    void DrawEngravedLabelCaption(PaintContext &dc);

private:

    const PaperTraits &m_traits;
    // Set only while the label raster is drawn.
    bool m_bLabelRaster = false;
    SEngraveableLabel m_label;
    // Entries 0..N while a label raster is made; entry 0 and areas without a label
    // button stay null.
    std::vector<std::unique_ptr<CAreaVirevevo>> m_ppLabelAreas;
};
