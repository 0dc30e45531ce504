#pragma once

#include "virevevo/models/kippel/PanelKippelBase.h"
#include "virevevo/panel/capabilities/LaserRasters.h"
#include "virevevo/panel/capabilities/ModePanel.h"

#include <QColor>
#include <QString>

#include <vector>

// The two wall boxes that draw their faceplate themselves, on the Kippel base: a body with
// rounded corners in the inlay colour, a small grey window, a three-position slider with
// its legend, four rounded caps and the maker's name on one of them. The same drawing
// serves the screen, paper and the exported picture, each with its colour rules. Their
// limits are their rows of the Kippel table; outlines and fixture offsets are KIPPEL-1's.
namespace DornixTable {

inline constexpr KippelTraits Dornix2{
    .model = {.panelClass = PanelClass::Dornix2, .className = u"CPanelDornix2",
              .lastIndex = 4,
              .screenPicture = KippelTable::Picture,
              .offsetPrefix = KippelTable::Kippel1.model.offsetPrefix,
              .buttonOffsetsOnly = true,
              .dialogLines = 2,
              .maxTextHeight = 70,
              .lineGap = 170,
              .singleCharOffset = 40},
    .defaultTextHeight = 120,
    .smallestPoints = 10,
    .largestPoints = 14,
    .maxCharsPerLine = 14,
    .outline = KippelTable::Kippel1.outline,
    .paperOutlines = false,
};

inline constexpr KippelTraits Dornix33 = [] {
    KippelTraits row = Dornix2;
    row.model.panelClass = PanelClass::Dornix33;
    row.model.className = u"CPanelDornix33";
    row.defaultTextHeight = 140;
    row.model.maxTextHeight = 100;
    return row;
}();

} // namespace DornixTable

// DORNIX-2's display modes, the numbers the document's modes take.
namespace RunSetMode {
inline constexpr int Run = 23;
inline constexpr int Set = 24;
} // namespace RunSetMode

class CPanelDornixFaceplate : public CPanelKippelBase, public ILaserRasters
{
public:
    // The maker's name on the caps.
    static constexpr const char *MakerName = "TALVORIN";
    static constexpr const char *SliderLegend = "RUN      SET      OFF";
    static inline const QString BlackOnlyMessage = QStringLiteral("This engraver function for black bezel only!");

    // ---- The faceplate (DornixFaceplate.cpp) ----
    // The body and the caps; on paper in layout units. Nothing else: no picture and no
    // outlines.
    void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update) override;

    // ---- Texts, paper and the engraver (DornixFaceplateText.cpp) ----
    // The document's text colour on the screen, black on paper.
    QColor GetTextColor(bool printing) const override;
    // These boxes have no metafile: paper shows the faceplate as drawn.
    void DrawFaceplateMetafile(PaintContext &dc) override { DrawPanel(dc, Doc(), RECT{}); }
    // Engraved on a black inlay only; any other is refused, with a word.
    bool EngravesOnFinish() const override;
    bool AcceptsLaserRasters() override;
    // The texts alone, moved onto the engraver's fixture.
    void PrintLaserRasters(PaintContext &dc) override;

protected:
    CPanelDornixFaceplate(const PanelContext &context, const KippelTraits &traits);

    // Paper, and for a class that says so the exported picture, takes paper's colours.
    bool PaperColours(const PaintContext &dc) const;
    virtual bool ExportsAsPaper() const { return false; }
    // A rectangle as the device draws it: display units on the screen, layout units on paper.
    RECT Device(const PaintContext &dc, RECT layout) const;
    // The plate, the window and the slider's outline; answers the slider as drawn.
    RECT DrawPlate(PaintContext &dc, const CPanelDocument &doc, const QColor &fill, const QColor &edge,
                   bool withSlider);
    void DrawSliderLegend(PaintContext &dc, const RECT &slider);
    // A cap grown around its area, rounded, skipped on the screen when it misses `update`.
    bool DrawCap(PaintContext &dc, const RECT &area, RECT update, const QColor &fill, const QColor &edge);
    // The maker's name on a strip of the area, from its bottom up to `stripHeight`.
    void DrawMakerName(PaintContext &dc, const RECT &area, int stripHeight, POINT screenShift, int screenHeight,
                       POINT paperShift, int paperHeight);

};

// DORNIX-2 to DORNIX-5: the plate in the inlay colour, white on paper and in the exported
// picture, the slider's indicator showing the run or set mode. Embedded, a push button on
// the view switches the mode and the output cues name it (Dornix2RunSet.cpp); standalone
// a layout stays in run mode.
class CPanelDornix2 : public CPanelDornixFaceplate, public IModeSwitch
{
public:
    static constexpr const KippelTraits &Traits = DornixTable::Dornix2;
    // Below the plate, layout units.
    static constexpr RECT ModeButtonRect{500, -4230, 2100, -4470};

    explicit CPanelDornix2(const PanelContext &context);

    void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;

    // ---- Run and set (Dornix2RunSet.cpp) ----
    int Mode() const { return m_nMode; }
    // Embedded the button, standalone the view's width; a layout starts in run mode with
    // the database's cues.
    void CreateModeButton() override;
    // The button made anew where the view now shows its place.
    void PositionModeButton() override;
    // The other mode: the caption, the cues, the slider, and a click at the selection.
    void ToggleMode() override;
    void OnAreaSelected(int areaIndex) override;
    void RefreshModeDisplay() override;
    // Both modes show the same caps.
    void ApplyModeVisibility() override {}

protected:
    bool ExportsAsPaper() const override { return true; }

private:
    // Each area's cue as the database gave it, which names the run mode; set mode's
    // cues are made from it. Empty until the first switch.
    void RewriteCues();

    int m_nMode = RunSetMode::Set;
    CModePushButton m_modeButton;
    std::vector<QString> m_runCues;
};

// DORNIX-11 to DORNIX-16: the plate and the caps in their colours everywhere but on
// paper, where black turns white; some finishes have no slider.
class CPanelDornix33 : public CPanelDornixFaceplate
{
public:
    static constexpr const KippelTraits &Traits = DornixTable::Dornix33;
    explicit CPanelDornix33(const PanelContext &context);

    void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update) override;
    // The finishes whose model id names one of the plates without a slider.
    static bool HasSlider(const QString &finishModelId);
};
