#pragma once

#include "platform/Event.h"
#include "platform/painting/RectTypes.h"
#include "platform/painting/RgbColor.h"
#include "virevevo/panel/AreaRange.h"
#include "virevevo/panel/AreaVirevevo.h"
#include "virevevo/panel/PanelContext.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CPanelDocument;
class PaintContext;
struct SPanelLayoutPartData;

// The base class of every panel model: the area array, the selection, the fixture
// offsets and the sources of the panel's internal events, with the operations that the
// models override. Most defaults do nothing or answer a fixed value.
class CPanelVirevevo
{
public:
    explicit CPanelVirevevo(const PanelContext &context);
    virtual ~CPanelVirevevo();

    CPanelVirevevo(const CPanelVirevevo &) = delete;
    CPanelVirevevo &operator=(const CPanelVirevevo &) = delete;

    CPanelDocument *GetActiveVirevevoDoc() const { return m_context.document; }
    const PanelContext &Context() const { return m_context; }

    // ---- Areas (PanelAreas.cpp) ----
    // The last area index a loop over buttons visits: the document's NumButtons, but
    // never beyond the area array, whatever a file or a database claimed.
    int LastAreaIndex() const;
    // Null outside the area array.
    CAreaVirevevo *Area(int index) const;
    // The button areas 1..LastAreaIndex, as the model's area class.
    template <class AreaClass = CAreaVirevevo>
    AreaRange<AreaClass> ButtonAreas() const
    {
        return AreaRange<AreaClass>(m_ppAreas, LastAreaIndex());
    }
    // The selected area, else the edited one, else the spare entry 0; never null.
    CAreaVirevevo *GetCurrentArea() const;
    virtual int CountOrderedButtons() const;
    virtual void GetCurrentConfiguration(QString &codes, QString &second, QString &third) const;
    virtual void FormatInt(int value, QString &text) const;

    // ---- Model classification (PanelModelTests.cpp) ----
    virtual bool IsRealSizeModel() const;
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
    virtual int FitRectWidth(RECT *r);
    virtual float GetLineGapForHeight(float height, const CAreaVirevevo *area) const;
    virtual float GetTextHeightMils(bool isArial, const CAreaVirevevo *area) const;
    virtual void ScaleRectForDisplay(RECT *r) const;
    virtual void ScalePointForDisplay(POINT *p) const;
    virtual void ScalePointsForDisplay(POINT *points, int count) const;
    virtual void ScaleSizeForDisplay(SIZE *s) const;
    virtual CAreaVirevevo *MirrorAreaRect(CAreaVirevevo *area) const;
    virtual CAreaVirevevo *WidenAreaRect(CAreaVirevevo *area) const;

    // ---- Per-area drawing passes (PanelAreaPasses.cpp) ----
    // Fills the caps of the button areas that meet `update`, in the document's cap colour.
    virtual void DrawButtonCaps(PaintContext &dc, const CPanelDocument &doc, RECT update);
    // Frames the button areas.
    virtual void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc);
    // Shades the feedback bar of every area with an analog level.
    virtual void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc);
    // The red "X" over an excluded button; the rectangle is in layout units.
    virtual void DrawExcludedMark(PaintContext &dc, RECT layoutRect);

    // ---- Id lists (PanelIdLists.cpp) ----
    virtual int FindStringInList(const QStringList &strings, const QString &s) const;
    virtual bool ListHasString(const QStringList &strings, const QString &s) const;
    virtual int GetUnusedPartCount(const SPanelLayoutPartData &part) const;
    virtual bool IsIdInList(int id, const QString &idList) const;
    virtual std::list<int> CollectIdsFromLists(const QStringList &idLists) const;
    virtual bool ListContains(const std::list<int> &ids, int value) const;
    virtual bool AreListValuesEqual(const std::list<int> &ids) const;
    virtual bool IsEngravableTextAllowed(int panelButtonNumber) const;
    std::list<int> ParseIdListToStdList(const QString &idList) const;

    // ---- Text measuring that the fit check relies on (PanelTextMeasure.cpp) ----
    // Width of the text in the area's layout units; height the em size the text is set in.
    virtual SIZE MeasureTextWithFont(const CAreaVirevevo *area, const QString &text, const LOGFONT &font) const;
    virtual SIZE MeasureAreaText(const QString &text, const LOGFONT &font) const;
    virtual int GetSpaceAllowance(const CAreaVirevevo &area, PaintContext *dc) const;

    // ---- Text limits the dialogs and the fit check ask for ----
    // The line count the button-text dialog starts with for this area.
    virtual int SetInputDlgLineCount(const CAreaVirevevo &area) const;
    // Added to the height of a one-character transport symbol.
    virtual int GetSingleCharOffset(int /*areaIndex*/) const { return 20; }
    virtual int GetMaxCharsPerLine(int /*areaIndex*/) const { return 50; }
    virtual int GetMaxTextHeight(int /*areaIndex*/) const { return 80; }
    virtual int GetLineGap() const { return 0; }

    // ---- Hooks of the model families; nothing or a fixed answer in the base ----
    virtual QString GetPanelClassName() const { return QStringLiteral("CPanelVirevevo"); }
    // The code of the current button configuration, for models with several.
    virtual int GetConfigurationCode() const { return 0; }
    // Models with configurable buttons recompute their button configurations.
    virtual void UpdateButtonConfigurations() {}
    // Two-mode panels follow the document's mode.
    virtual void SetMode(int /*mode*/) {}
    virtual void ToggleMode() {}
    // Two-mode panels switch the visibility of their two area sets.
    virtual void ApplyModeVisibility() {}
    // Two-mode panels place or remove their mode button.
    virtual void PositionModeButton() {}
    virtual void CreateModeButton() {}
    virtual void OnAreaSelected(int /*areaIndex*/) {}
    // Models with switchable parts switch them; the left and right sizes in one word.
    virtual void OnSwitchParts(std::uint32_t /*partSizes*/) {}
    // Writes the panel picture id into the panel information.
    virtual void SetPanelBitmapId() {}
    virtual int GetPanelImageId() const;
    // The face the engraver's macro file names for text.
    virtual QString GetMacroFontName() const { return QStringLiteral("RomanD"); }

    // ---- Group titles of paper-insert panels ----
    virtual void BuildGroupTitles() {}
    virtual void LayoutGroupTitles() {}
    // Lays out the title texts inside the laid-out titles.
    virtual void LayoutGroupTitleText() {}
    virtual void DeleteGroupTitle(int /*titleId*/) {}
    virtual void SetGroupTitleText(int /*titleId*/, const QString & /*text*/) {}
    // Group-title panels: the selected areas form one run.
    virtual bool IsSelectionContiguous() const { return false; }

    // ---- Combining and splitting buttons ----
    virtual bool CanCombineSelection() const { return false; }
    virtual bool CanUncombineSelection() const { return false; }
    virtual bool CanCombineButtons(int /*first*/, int /*second*/) const { return false; }
    virtual bool CanUncombineButton(int /*areaIndex*/) const { return false; }
    virtual bool CanSplitButton(int /*areaIndex*/) const { return false; }
    virtual bool CanUnsplitButton(int /*areaIndex*/) const { return false; }
    virtual void CombineButtons(int /*first*/, int /*second*/) {}
    virtual void UncombineButton(int /*areaIndex*/) {}

    // ---- Drawing hooks of the coloured-cap keypad ----
    virtual void CapHook65() {}
    // Drawn after the panel and before its texts (the ruled lines of Show Lines, for one).
    virtual void CapHook81(PaintContext & /*dc*/, RECT /*update*/) {}
    virtual bool CapHook83() const { return false; }
    // Repaints one cap.
    virtual void InvalidateCapArea(int /*areaIndex*/) {}
    // Gives the selected caps a colour.
    virtual void SetSelectedCapColor(const RgbColor & /*color*/) {}

    // ---- Output to the laser engraver, by print mode ----
    virtual void PrintLaserRasters(PaintContext & /*dc*/) {}
    virtual void PrintLaserVectors(PaintContext & /*dc*/) {}
    virtual void PrintLaserBoth(PaintContext & /*dc*/) {}

    // The area array, entries 0..N; entry 0 is the spare area, never a button.
    std::vector<std::unique_ptr<CAreaVirevevo>> m_ppAreas;
    int m_nDefaultTextHeight = 60;
    // Fixture offsets of the laser engraver: buttons (1) and faceplate texts (2).
    int m_nOffsetX1 = 0;
    int m_nOffsetY1 = 0;
    int m_nOffsetX2 = 0;
    int m_nOffsetY2 = 0;
    // Set while the panel is printed in landscape: FitRectWidth leaves wide panels alone.
    bool m_bFitWidthSet = false;
    QString m_strTemplateVersion;
    std::vector<int> m_vecSelection;
    bool m_bKeyDown = false;

    Event<> TabKeyEvent;
    Event<> SetTextEvent;
    Event<> LeftButtonUpEvent;
    Event<> CombineButtonsEvent;
    Event<> UncombineButtonsEvent;
    Event<> SplitButtonsEvent;
    Event<> UnsplitButtonsEvent;

protected:
    // Gives the panel entries 0..numButtons of the model's own area class.
    template <class AreaClass>
    void CreateAreas(int numButtons)
    {
        m_ppAreas.clear();
        for (int i = 0; i <= std::max(numButtons, 0); ++i)
            m_ppAreas.push_back(std::make_unique<AreaClass>(this));
    }

    const CPanelDocument &Doc() const { return *m_context.document; }

private:
    PanelContext m_context;
};
