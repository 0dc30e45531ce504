#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "platform/painting/RgbColor.h"
#include "platform/pictures/Picture.h"
#include "virevevo/panel/areas/AreaRange.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelTraits.h"
#include "virevevo/panel/PanelContext.h"
#include "virevevo/records/SavedFontRow.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class CPanelDocument;
class IFontSizeChooser;
class ILaserMarkingHost;
class ITextMeasure;
class MacroFile;
class PaintContext;
class Picture;
class QFont;
class QImage;
struct SBezelPartAreaImage;
struct SButtonRow;
struct SPanelInfo;
struct SPanelLayoutPartData;

// The base class of every panel model: the area array, the selection, the fixture
// offsets and the sources of the panel's internal events, with the operations that the
// models override. What a model is as data (class name, pictures, offsets, text limits)
// is answered from its row; most other defaults do nothing or answer a fixed value.
class CPanelVirevevo
{
public:
    // `row` lives as long as the program: a family's table row.
    explicit CPanelVirevevo(const PanelContext &context, const PanelTraits &row = PanelBaseTraits);
    virtual ~CPanelVirevevo();

    CPanelVirevevo(const CPanelVirevevo &) = delete;
    CPanelVirevevo &operator=(const CPanelVirevevo &) = delete;

    // The document the panel draws and edits: Doc() to read it, MutableDoc() to change it.
    const CPanelDocument &Doc() const { return *m_context.document; }
    CPanelDocument &MutableDoc() { return *m_context.document; }
    const PanelContext &Context() const { return m_context; }
    // The only way a panel reads rows of the device database: the context's reader, or
    // one that reads nothing.
    IDeviceRows &DeviceRows() const;

    // ---- Areas (PanelAreas.cpp) ----
    // The last area index a loop over buttons visits: the document's NumButtons, but
    // never beyond the area array, whatever a file or a database claimed.
    int LastAreaIndex() const;
    // Null outside the area array.
    CAreaVirevevo *Area(int index) const;
    // The entries of the area array, the spare entry 0 included.
    int AreaArraySize() const { return static_cast<int>(m_ppAreas.size()); }
    // Where a click hits the area, layout units: a button's cap where the row says so, else
    // the area's rectangle.
    RECT HitRectOf(const CAreaVirevevo &area) const
    {
        return area.IsButton && m_row.hitsCapRects ? area.HitRect : area.Rect;
    }
    // The button areas 1..LastAreaIndex, as the model's area class.
    template <class AreaClass = CAreaVirevevo>
    AreaRange<AreaClass> ButtonAreas() const
    {
        return AreaRange<AreaClass>(m_ppAreas, LastAreaIndex());
    }
    // The model's own areas with their indices: 1..`ownLastIndex`, but never beyond
    // LastAreaIndex, since a database may give the model fewer buttons than its own.
    template <class AreaClass = CAreaVirevevo>
    IndexedAreaRange<AreaClass> ModelAreas(int ownLastIndex) const
    {
        return IndexedAreaRange<AreaClass>(m_ppAreas, std::min(LastAreaIndex(), ownLastIndex));
    }
    // The selected area, else the edited one, else the spare entry 0; never null.
    CAreaVirevevo *GetCurrentArea() const;
    virtual int CountOrderedButtons() const;
    // What the host is told of the buttons' programming: the cue pairs, "input:output,"
    // each, and the model's settings of its positions; the base has none.
    struct Configuration
    {
        QString cues;
        QString settings;
    };
    // The cue pairs of the blank buttons.
    virtual Configuration GetCurrentConfiguration() const;
    // The programmable areas related to the area `areaId`, as the automation reports them:
    // the id itself in decimal (the numbered FormatInt).
    virtual QString GetRelatedProgrammableAreas(int areaId) const;

    // ---- Model classification (PanelModelTests.cpp) ----
    bool IsRealSizeModel() const;
    bool IsEngravableModel() const;
    bool IsPrintableModel() const;
    bool IsLightingWallBoxModel() const;
    bool AnyAreaBlank() const;
    // The selected area may be excluded: the device database allows it for the panel
    // and the area is a button.
    bool HasAreaStates() const;
    // Whether any button of the open layout file carries text on its first line.
    bool HasSavedButtonText() const;

    // ---- Geometry and units (PanelGeometry.cpp) ----
    int FitRectWidth(RECT *r);
    float GetLineGapForHeight(float height, const CAreaVirevevo *area) const;
    float GetTextHeightMils(bool isArial, const CAreaVirevevo *area) const;
    void ScaleRectForDisplay(RECT *r) const;
    virtual void ScalePointForDisplay(POINT *p) const;
    void ScalePointsForDisplay(POINT *points, int count) const;
    void ScaleSizeForDisplay(SIZE *s) const;
    virtual CAreaVirevevo *MirrorAreaRect(CAreaVirevevo *area) const;
    CAreaVirevevo *WidenAreaRect(CAreaVirevevo *area) const;

    // ---- Per-area drawing passes (PanelAreaPasses.cpp) ----
    // Fills the caps of the button areas that meet `update`, in the document's cap colour.
    virtual void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update);
    // Frames the button areas.
    virtual void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc);
    // Shades the feedback bar of every area with an analog level.
    virtual void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc);
    // The red "X" over an excluded button; the rectangle is in layout units.
    void DrawExcludedMark(PaintContext &dc, RECT layoutRect);

    // ---- Panel drawing (PanelDrawing.cpp, PanelFaceplate.cpp, PanelFrames.cpp, PanelLegend.cpp,
    //      PanelPrint.cpp) ----
    // Bezel and inlay, caps, the faceplate picture and the outlines; `update` in display units.
    virtual void DrawPanel(PaintContext &dc, const CPanelDocument &doc, RECT update);
    virtual void DrawBezelAndInlay(PaintContext &dc, const CPanelDocument &doc, RECT update);
    virtual void DrawFaceplateMetafile(PaintContext &dc);
    virtual void LoadPanelMetafile();
    virtual void LoadPrintMetafile();
    // The panel bitmap with the colour `transparent` left unpainted on the screen.
    virtual void DrawPanelImageResource(PaintContext &dc, const QColor &transparent);
    // The same with its colours inverted, for dark lines on a black bezel.
    void DrawPanelImageResource2(PaintContext &dc, const QColor &transparent);
    // The layout chooser's show/hide button; records where it was drawn in the document.
    void DrawBitmapResource(PaintContext &dc, CPanelDocument &doc);
    virtual void DrawPanelOnDC(PaintContext &dc, const CPanelDocument &doc, RECT rect);
    // The "Button behavior" legend in the view's rectangles, the document's choice marked.
    void DrawBehaviorLegend(PaintContext &dc, const CPanelDocument &doc, bool unused);
    virtual void DrawAreaFrames(PaintContext &dc, RECT update);
    virtual void DrawAreaPen(PaintContext &dc, const CPanelDocument &doc, int areaIndex);
    // The rectangle's outline in `color`, `width` pixels wide.
    void DrawPolyline(PaintContext &dc, RECT rect, const QColor &color, int width);
    // One page of a print job of `pageCount` pages; PanelPageCount decides the count.
    virtual void DrawPanelPrint(PaintContext &dc, int page, int pageCount);
    // The pages a print of this panel takes on a printer `printableHeightPixels` high at `dpiY`.
    int PanelPageCount(int printableHeightPixels, double dpiY) const;
    // How far down the page the panel's print reaches, in layout units: the panel's height.
    virtual int PrintedPanelHeight() const;

    // ---- The order (PanelOrderForm.cpp, PanelPartsList.cpp, PanelOrderWarnings.cpp) ----
    // The order form in the printer's device units from the page origin: below the
    // panel on page 1, at the top of any other page.
    virtual void PrintOrderForm(PaintContext &dc, const CPanelDocument &doc, int page);
    // One line per part, "count : model (number) description" ended by CR LF, or the
    // single line "count : ModelId" of a panel ordered as a whole; sets the document's
    // part total.
    virtual QString BuildLayoutParts(int quantity);
    // The parts list for one layout as "name:count" entries separated by ","; the
    // order itself is left as it is.
    virtual QString GetPartsSummary();
    // Warns of blank or spacer buttons that will be charged, or of a layout whose
    // buttons are all excluded.
    void GetOrderWarnings();
    bool IsDeviceDbNewerThan(int major, int minor, int build) const;

    // ---- Engraver output (PanelMacroFile.cpp, PanelLaserMarking.cpp) ----
    // Writes the layout's button texts (or faceplate texts) as the vector engraver's
    // macro file `path`, whole or not at all; false with the reason in `error`. The
    // lines are placed as `measure` measures them: the panel's own measuring
    // (PanelTextMeasure) for the engraver.
    bool WriteMacroFile(const ITextMeasure &measure, bool buttons, const QString &path, QString *error);
    void WriteMacroHeader(MacroFile &file);
    void EngraveSingleLine(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area);
    void EngraveSideBySideLines(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area);
    void EngraveStackedLines(const ITextMeasure &measure, MacroFile &file, CAreaVirevevo area);
    // The text character by character from (x, y), in layout units.
    void WriteAreaEngraving(const QString &text, LOGFONT font, int x, int y, MacroFile &file);
    void WriteMacroFaceLine(MacroFile &file, const LOGFONT &font);
    // A font line naming GetMacroFontName for every face but the transport faces.
    void WriteMacroFontLine(MacroFile &file, const LOGFONT &font);
    void WriteMacroPosition(MacroFile &file, int x, int y);
    void WriteMacroCharacter(MacroFile &file, const QString &character);
    // Hands the saved layout to the laser marking control: mode 1 its button texts, 2
    // its faceplate texts. False when the control did not take it.
    bool SendTextToRofin(int mode, ILaserMarkingHost &host);
    void OpenRofinMarkingApp(ILaserMarkingHost &host);

    // ---- Selection and input (PanelSelection.cpp, PanelAreaLookup.cpp, PanelTextEditing.cpp) ----
    // Points in display units.
    virtual void OnButtonUp(unsigned flags, int x, int y, PaintContext *dc);
    virtual void OnDoubleClick(unsigned flags, int x, int y);
    virtual void OnKeyDown(int key, int repeat, unsigned flags, PaintContext *dc);
    void OnKeyUp(int key, int repeat, unsigned flags);
    // The area index after tab order `tabOrder` in `direction` (+1 or -1).
    int FindNextArea(int tabOrder, int direction) const;
    void FireAreaSelected();
    CAreaVirevevo *GetAreaById(int buttonId) const;
    void SetAreasInLayout(QString idList, int value);
    void ClearGroupSelection();
    // Sets the button's state, excluded from the order when non-zero. The layout rectangle
    // of the area that changed, to repaint; none when the index names no button whose
    // state may be set.
    virtual std::optional<RECT> SetAreaState(int areaIndex, int state);
    int GetAreaState(int areaIndex) const;
    virtual int FindAreaByCues(const QString &output, const QString &input) const;
    virtual void EditAreaText(int areaIndex);
    // Whether EditAreaText opens the area's text: the Enter Text command is greyed where
    // it would not.
    virtual bool CanEditAreaText(int areaIndex) const;
    // The automation's variant: no lock test; the host may still refuse the change.
    virtual void ShowInputDialog(int areaIndex);
    void AddAreaToolTips();
    // The point sizes the button-text dialog's font chooser offers (PanelFontSizes.cpp).
    virtual IFontSizeChooser *SetNumberComboRange(IFontSizeChooser *chooser);
    void FillNumberCombo(IFontSizeChooser *chooser);
    // Whether `areaIndex` names a button area (1..N); host-supplied indexes are checked.
    bool IsButtonIndex(int areaIndex) const;
    // A button area that a row of the device database places: one that can hold a text.
    bool HoldsArea(int areaIndex) const;
    // Marks areas 1..N as placed by no row; the loaders clear the mark of each one a row
    // places.
    void MarkAreasWithoutRows();
    // Repaints what the area's marks reach (RepaintRect); nothing for an index outside 1..N.
    void InvalidateArea(int areaIndex, PaintContext *dc) const;
    // The display rectangle everything drawn for the area's state lies in: its frame,
    // its picked mark and its outline. The base's frame reaches 3 units beyond the area.
    virtual RECT RepaintRect(int areaIndex) const;
    // Any area, also one outside the area array (a group title), its display rectangle
    // grown by `margin` device pixels on every side.
    void InvalidateArea(const CAreaVirevevo &area, PaintContext *dc, int margin) const;

    // ---- Id lists (PanelIdLists.cpp) ----
    int GetUnusedPartCount(const SPanelLayoutPartData &part) const;
    bool IsIdInList(int id, const QString &idList) const;
    std::list<int> CollectIdsFromLists(const QStringList &idLists) const;
    bool ListContains(const std::list<int> &ids, int value) const;
    bool AreListValuesEqual(const std::list<int> &ids) const;
    bool IsEngravableTextAllowed(int panelButtonNumber) const;
    std::list<int> ParseIdListToStdList(const QString &idList) const;

    // ---- Layout set-up from the device database (PanelLayoutSetup.cpp) ----
    // Fills a new layout's areas and document values. False when the button rows could
    // not be read: the user has been told once, and the caller decides what follows.
    virtual bool InitNewLayout();
    // The rows of the finish's button group; rows naming no area of the panel are skipped.
    virtual bool LoadButtonGroups();
    // How much of a device button row an area takes.
    enum class ButtonRowUse {
        // An area of a new layout: every column, the default texts, and whether it starts
        // in the layout and excluded.
        NewArea,
        // An area a layout file restores: what the device database alone keeps (its place,
        // id, limits, heights and flags) under the file's texts and flags.
        SavedArea,
        // An area the device database lists beyond those a layout file saved: empty, in
        // the layout, with the row's columns where a file would have kept its own.
        MissingArea,
    };
    // Lays a device button row on its area, the one place a row reaches an area: its
    // columns, halves, cut path and engraving mirror, and its place in the layout.
    void LayButtonRow(CAreaVirevevo &area, const SButtonRow &row, ButtonRowUse use) const;
    void LoadProgrammableButtons();
    // The area's two alignments as the one number a layout file keeps: tens for the
    // horizontal, thousands for the vertical alignment.
    int GetPositionCode(const SAreaRecord &area) const;
    // The inverse; a bare 0..2, as older files hold, is a horizontal alignment, centred.
    // Answers the horizontal alignment set.
    int SetAlignmentFromPositionCode(int code, SAreaRecord *area) const;
    // Layouts saved in formats 1 and 2 of some models carry font heights off by 20.
    void FixLegacyFontHeights();
    // Lets the user pick another faceplate/trim finish and reloads what depends on it;
    // false when the buttons of the new finish could not be read.
    bool ChooseFacePlateTrim();

    // ---- Fixture offsets of the laser engraver (PanelFixtureOffsets.cpp) ----
    // Each value a decimal number as text; an empty name reads the key's unnamed value.
    // Without the key the offsets keep their values.
    void ReadLaserOffsets(const QString &buttonX, const QString &buttonY, const QString &faceplateX,
                                  const QString &faceplateY);
    void LoadFixtureOffsets();

    // ---- Text measuring (PanelTextMeasure.cpp) ----
    // Text is measured as the screen sets it: the area's text height in layout units
    // taken as an em in points on a 96-DPI device, laid out in the area's rectangle with
    // its string format. Width in those device units; height the em size.
    SIZE MeasureTextWithFont(const CAreaVirevevo *area, const QString &text, const LOGFONT &font) const;
    // MeasureTextWithFont in the current area.
    SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const;
    // Removes characters from the end until the text is narrower than maxWidth.
    void TruncateTextToWidth(const CAreaVirevevo *area, QString &text, const LOGFONT &font,
                                     float maxWidth) const;
    // The box of the text as one range, at (0, 0); the font's em is in the layout's units.
    QRectF MeasureTextRanges(const QString &text, const QFont &font, qreal em, const QTextOption &format,
                                     const QRectF &layout) const;
    // The width of one character in the screen's pixels; the record's height is read in
    // pixels as the platform reads it.
    int MeasureCharWidth(char c, const LOGFONT &font) const;
    // Width in thousandths of an inch as the device sets the point font (the screen's
    // when dc is null); height the record's lfHeight. A lone space measures 0.
    virtual SIZE MeasureAreaTextExtent(const QString &text, const LOGFONT &font, PaintContext *dc) const;
    // Added to the two widths of a side-by-side pair: one and a half spaces.
    virtual int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const;
    // The engraver's letter-spacing scale for a font height; 0 where there is none.
    int GetFontScale(const LOGFONT &font) const;

    // ---- Text format (PanelTextFormat.cpp) ----
    // The area's alignment codes plus single line, no clipping, no prefix (DrawTextFlags).
    unsigned GetDrawTextFormat(const CAreaVirevevo *area) const;
    // The string format of the area's text: its alignment on both axes, no wrapping, no
    // clipping, trailing spaces measured.
    QTextOption CreateStringFormat(const CAreaVirevevo *area) const;
    // 96 / DPI of the device, horizontally and vertically.
    std::pair<float, float> GetDpiScale(const PaintContext &dc) const;

    // ---- Area texts (PanelAreaTexts.cpp) ----
    // Takes the spaces (not other white space) off both ends of both lines; Pellan
    // models keep their texts as typed.
    void TrimAreaText(CAreaVirevevo *area) const;
    // Whether any button in the layout and not excluded carries text.
    bool CheckAreasHaveText() const;
    // Fonts of a saved layout: each row's font on its area and line, at the panel's text
    // height, in Arial unless it names a transport face. Rows naming no area of the
    // panel or no line 1 or 2 are skipped.
    virtual void SetupAreaFonts(const std::vector<SSavedFontRow> &rows);
    void ApplyTransportFontStyle(LOGFONT *font) const;

    // ---- The text pass (PanelTextPass.cpp) ----
    virtual QColor GetTextColor(bool printing) const;
    // The device's text colour while the pass runs, for the text model families draw themselves.
    QColor FamilyTextColor(bool printing) const;
    // Every area's text; `update` in display units limits the screen.
    virtual void DrawAreasText(PaintContext &dc, RECT update);
    // What the pass asks of the model, once a pass rather than once an area.
    struct TextPassRules
    {
        // Module strips align their areas by tab order.
        bool alignsByTabOrder = false;
        // Real-size models print at 0.55, but in the laser rasters.
        bool shrinksTo055 = false;
    };
    TextPassRules TextPassRulesFor(bool printing) const;
    // The copy of a live area the pass draws under those rules, its fonts as drawn.
    CAreaVirevevo AreaAsDrawn(const CAreaVirevevo &live, const TextPassRules &rules) const;
    // The fonts an area's text is drawn in: scaled to the host's extent in the laser modes,
    // and a lone transport symbol's larger by the model's offset.
    void SizeFontsAsDrawn(CAreaVirevevo &area) const;
    // One area: a single line, or one of the two-line layouts.
    void DrawArea(PaintContext &dc, CAreaVirevevo area);
    // The single-line form: line one, or on the screen a lone line two side by side.
    void DrawAreasTextGdip(PaintContext &dc, CAreaVirevevo area, int, int);

    // ---- One line of text (PanelTextLine.cpp) ----
    void DrawTextLine(PaintContext &dc, const QString &text, const LOGFONT &font, const CAreaVirevevo *area,
                      const QColor &color);
    void DrawTextLinePrint(PaintContext &dc, const QString &text, const LOGFONT &font, const CAreaVirevevo *area,
                           const QColor &color);

    // ---- Two lines (PanelTwoLines.cpp) ----
    // Side by side on one row.
    void DrawTwoLines(PaintContext &dc, const QColor &color, const CAreaVirevevo *area);
    void DrawTwoLinesPrint(PaintContext &dc, const QColor &color, const CAreaVirevevo *area);
    // Line one above line two.
    void DrawTwoSeparateLines(PaintContext &dc, const QColor &color, const CAreaVirevevo *area);
    void DrawTwoSeparateLinesPrint(PaintContext &dc, const QColor &color, const CAreaVirevevo *area);

    // ---- Platform-style text of the model families (PanelGdiText.cpp) ----
    // Drawn in the device's text colour, which DrawAreasText sets.
    void DrawAreaTextGdi(PaintContext &dc, CAreaVirevevo area, unsigned flags);
    void DrawLinesSideBySide(PaintContext &dc, CAreaVirevevo area);
    void DrawBoldArialText(const QString &text, PaintContext &dc, int x, int y, int height, bool italic);
    // The font made a point font of the area's text height in its face: the size in
    // points is the height in thousandths of an inch, taken as tenths of a point.
    LOGFONT AreaHeightPointFont(const LOGFONT &font, const CAreaVirevevo &area) const;

    // ---- How area texts are sized and placed (PanelTextLine.cpp) ----
    // The area's rectangle as its text is set in it: display units on the screen; on
    // paper layout units, measured down from the panel's top edge.
    QRectF ScreenTextRect(const CAreaVirevevo *area) const;
    static QRectF PrintTextRect(const CAreaVirevevo *area);
    // The font size in points of a line in the face: the area's text height, on the
    // screen a tenth of it; on paper times WidePanelFactor.
    float ScreenEmPoints(const PaintContext &dc, const QString &face, const CAreaVirevevo *area) const;
    float PrintEmPoints(const PaintContext &dc, const QString &face, const CAreaVirevevo *area) const;
    // The printer's vertical resolution / 1000 under the wide-panel rule, else 1.
    float WidePanelFactor(const PaintContext &dc) const;

    // ---- Boxes behind the text (PanelTextBackground.cpp) ----
    // VISTREL-1 rules lines across its panel while Show Lines is on; its texts then stand
    // on boxes that hide the lines.
    bool FillsBoxesBehindText() const;
    // Fills the box the text occupies in the layout, placed by the format's alignment;
    // when centring vertically, centringHeight stands in for the box's own height. Text
    // space; em in its units.
    void FillTextBackground(PaintContext &dc, const QString &text, qreal centringHeight, const QFont &font, qreal em,
                            const QTextOption &format, const QRectF &layout, const QColor &color) const;
    // The boxes of two stacked lines, each placed across the block by the format: line
    // one's as measured, line two's of height2.
    void FillTwoLineBackgrounds(PaintContext &dc, const QString &text1, qreal top1, const QFont &font1, qreal em1,
                                const QString &text2, qreal top2, qreal height2, const QFont &font2, qreal em2,
                                const QTextOption &format, const QRectF &block, const QColor &color) const;

    // ---- Text limits the dialogs and the fit check ask for ----
    // The line count the button-text dialog starts with for this area; 0 leaves the
    // dialog its own. The row's count, else DefaultDialogLines.
    virtual int SetInputDlgLineCount(const CAreaVirevevo &area) const;
    // Two lines or more only on a button of the second kind, as many as it takes.
    static int DefaultDialogLines(const CAreaVirevevo &area);
    // Added to the height of a one-character transport symbol: the row's.
    int GetSingleCharOffset() const { return m_row.singleCharOffset; }
    virtual int GetMaxCharsPerLine(int /*areaIndex*/) const { return 50; }
    virtual int GetMaxTextHeight(int /*areaIndex*/) const { return m_row.maxTextHeight; }
    int GetLineGap() const { return m_row.lineGap; }

    // ---- Hooks of the model families; nothing or a fixed answer in the base ----
    QString GetPanelClassName() const { return RowText(m_row.className); }
    // The code of the current button configuration, for models with several.
    virtual int GetConfigurationCode() const { return 0; }
    // Writes the screen picture of the document's finish into the panel information, then
    // lets the model do what else a finish asks of it (OnFinishApplied).
    void SetPanelBitmapId();
    // The screen picture of a finish: the row's mode picture while the panel shows its other
    // mode, else the first of the row's pictures that matches, else its screen picture; none
    // keeps the document's.
    virtual std::optional<int> ScreenPictureFor(const SPanelInfo &info) const;
    // Whether the panel shows its other mode (a preset mode, a laser mode, lit keys), whose
    // picture is the row's mode picture.
    virtual bool InPictureMode() const { return false; }
    // What a model does when a finish is applied, beside showing its picture.
    virtual void OnFinishApplied() {}
    // The picture printed: the row's print picture, else the document's.
    virtual int GetPanelImageId() const;
    // The face the engraver's macro file names for text.
    QString GetMacroFontName() const { return QStringLiteral("RomanD"); }

    // ---- State the view, the printing and the layout file hand the panel ----
    // The text height a new area's fonts take.
    int DefaultTextHeight() const { return m_nDefaultTextHeight; }
    void SetDefaultTextHeight(int height) { m_nDefaultTextHeight = height; }
    // Where the laser engraver's fixture puts the panel: the registry's values, read
    // when a finish is set up, and kept when the key is missing.
    struct SLaserOffsets
    {
        int buttonX = 0;
        int buttonY = 0;
        int faceplateX = 0;
        int faceplateY = 0;
    };
    const SLaserOffsets &LaserOffsets() const { return m_laserOffsets; }
    SLaserOffsets &LaserOffsets() { return m_laserOffsets; }
    // Set while the panel is printed in landscape: FitRectWidth leaves wide panels alone.
    bool IsFitWidthSet() const { return m_bFitWidthSet; }
    void SetFitWidth(bool set) { m_bFitWidthSet = set; }
    // The "EngravedPanel Version" of the layout file the panel was read from or saved to.
    const QString &TemplateVersion() const { return m_strTemplateVersion; }
    void SetTemplateVersion(const QString &version) { m_strTemplateVersion = version; }
    // The areas picked for a group title, in the order they were picked.
    const std::vector<int> &SelectionList() const { return m_vecSelection; }
    void SetSelectionList(std::vector<int> indexes) { m_vecSelection = std::move(indexes); }
    // Set while a key press picks areas, so that a pick by the keyboard is not taken for
    // a click.
    bool IsKeyDown() const { return m_bKeyDown; }
    void SetKeyDown(bool down) { m_bKeyDown = down; }
    // Set by the view while it handles a right button release, so that a click that
    // opens the context menu keeps the selection the menu acts on.
    bool IsRightClick() const { return m_bRightClick; }
    void SetRightClick(bool rightClick) { m_bRightClick = rightClick; }

    Event<> TabKeyEvent;
    Event<> SetTextEvent;
    Event<> LeftButtonUpEvent;
    Event<> CombineButtonsEvent;
    Event<> UncombineButtonsEvent;
    Event<> SplitButtonsEvent;
    Event<> UnsplitButtonsEvent;

protected:
    // The first rule that the finish of `info` meets; null when none does.
    static const PictureRule *MatchingPicture(std::span<const PictureRule> rules, const SPanelInfo &info);
    // The program's bitmap of that id; null when there is none.
    QImage PanelBitmap(int id) const;
    // The panel picture the device shows: the document's on the screen, GetPanelImageId's
    // on paper.
    QImage CurrentPanelBitmap(const PaintContext &dc) const;
    // Paints a panel picture over the panel: on the screen into the panel's display
    // rectangle with `transparent` (when valid) left unpainted, on paper opaquely at the
    // printer's resolution.
    void PaintPanelBitmap(PaintContext &dc, const QImage &bitmap, const QColor &transparent);
    // `blanks` times the width of a space in the model's default font at the area's
    // largest text height.
    int MeasuredSpaces(const CAreaVirevevo &area, PaintContext *dc, float blanks) const;

    // Gives the panel entries 0..numButtons of the model's own area class.
    template <class AreaClass>
    void CreateAreas(int numButtons)
    {
        m_ppAreas.clear();
        for (int i = 0; i <= std::max(numButtons, 0); ++i)
            m_ppAreas.push_back(std::make_unique<AreaClass>(this));
    }

    // Entries 0..N, N the document's number of buttons, but never fewer than the model's
    // own `ownLastIndex`: a database that gives the model fewer buttons than its table
    // still leaves the model's areas in place, and one that gives more gets an area for each.
    template <class AreaClass>
    void CreateModelAreas(int ownLastIndex)
    {
        CreateAreas<AreaClass>(ModelAreaCount(ownLastIndex));
    }
    int ModelAreaCount(int ownLastIndex) const;
    // Puts the areas `order` names first in the area array, in that order; the others
    // follow. No area is made or destroyed.
    void PutAreasFirst(const std::vector<CAreaVirevevo *> &order);
    std::vector<int> &MutableSelectionList() { return m_vecSelection; }

private:
    void DrawPanelBitmap(PaintContext &dc, const QColor &transparent, bool inverted);
    // Runs the dialog on area i; the host's veto is asked before anything is written.
    void RunTextDialog(int areaIndex, bool lookUpCounterpart);
    int StepTabSelection(int from, int direction) const;

    // A bezel picture the panel holds: the file it was read from and the picture, null
    // when the file could not be read.
    struct HeldFaceplate
    {
        QString name;
        bool loaded = false;
        std::shared_ptr<const Picture> picture;
    };
    // Reads the picture `name` of the images folder into `held`.
    void LoadFaceplate(HeldFaceplate &held, const QString &name, bool readAgain);

    PanelContext m_context;
    const PanelTraits &m_row;
    // The area array, entries 0..N; entry 0 is the spare area, never a button.
    std::vector<std::unique_ptr<CAreaVirevevo>> m_ppAreas;
    int m_nDefaultTextHeight = 60;
    SLaserOffsets m_laserOffsets;
    bool m_bFitWidthSet = false;
    QString m_strTemplateVersion;
    std::vector<int> m_vecSelection;
    bool m_bKeyDown = false;
    bool m_bRightClick = false;
    // Screen and print each keep their own picture, so switching between them reads no
    // file; a finish that names another file has it read at the next draw.
    HeldFaceplate m_screenFaceplate;
    HeldFaceplate m_printFaceplate;
};
