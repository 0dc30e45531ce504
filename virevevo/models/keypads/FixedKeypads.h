#pragma once

#include "virevevo/models/keypads/PanelBexolBase.h"

// The fixed keypads on the keypad base. Each is the base with its own area count,
// picture, fixture offsets and the few drawing and dialog rules in which it differs.

// BEXOL-1: twelve areas, the base's picture and rules.
class CPanelBexol1 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 12;
    explicit CPanelBexol1(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol1"); }
    void LoadFixtureOffsets() override;
};

// BEXOL-4: BEXOL-1 with smaller text; its layouts start from the program's template.
class CPanelBexol4 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 12;
    explicit CPanelBexol4(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol4"); }
    int GetMaxTextHeight(int /*areaIndex*/) const override { return 60; }
    // BEXOL-1's values.
    void LoadFixtureOffsets() override;
};

// BEXOL-2: six caps of two lines, outlined closely.
class CPanelBexol2 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 6;
    explicit CPanelBexol2(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol2"); }
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    void LoadFixtureOffsets() override;
    void SetPanelBitmapId() override;
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
};

// BEXOL-3: four long caps (1 to 4) and four small ones (5 to 8), ordered as two parts.
class CPanelBexol3 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 8;
    static constexpr int LastLongCap = 4;
    explicit CPanelBexol3(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol3"); }
    // Two lines on a cap taller than 200 units; on a lower one the dialog keeps its own
    // count (0) and the lines are no longer stacked.
    int SetInputDlgLineCount(const CAreaVirevevo &area) const override;
    void LoadFixtureOffsets() override;
    void SetPanelBitmapId() override;
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    // A line for the long caps and one for the small caps, named from the two halves of
    // the model id ("LONG ... (4)/ SMALL ... (4)").
    QString BuildLayoutParts(int quantity) override;
};

// BEXOL-5: a numeric keypad whose twelve keys carry fixed legends.
class CPanelBexol5 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 12;
    explicit CPanelBexol5(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol5"); }
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    // The legends are the layout's text from the start and after every opening; the
    // user cannot type over them.
    bool InitNewLayout() override;
    void SetupAreaFonts(const std::vector<SSavedFontRow> &rows) override;
    void EditAreaText(int areaIndex) override;
    void ShowInputDialog(int areaIndex) override;
    // Sets the legends on the keys the panel has.
    void ApplyLegends();
    static bool HasLegend(int areaIndex) { return areaIndex >= 1 && areaIndex <= LastIndex; }
};

// HULVAN-1: six caps with their indicator bars upright at their left.
class CPanelBexol12 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 6;
    explicit CPanelBexol12(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelBexol12"); }
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    void LoadFixtureOffsets() override;
    void SetPanelBitmapId() override;
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
};

// OPPAL-1: sixteen caps with wide outlines and taller bars over them.
class CPanelOppal1 : public CPanelBexolBase
{
public:
    static constexpr int LastIndex = 16;
    explicit CPanelOppal1(const PanelContext &context);
    QString GetPanelClassName() const override { return QStringLiteral("CPanelOppal1"); }
    int SetInputDlgLineCount(const CAreaVirevevo & /*area*/) const override { return 2; }
    void SetPanelBitmapId() override;
    void DrawAreaOutlines(PaintContext &dc, const CPanelDocument &doc) override;
    void DrawAnalogFeedback(PaintContext &dc, const CPanelDocument &doc) override;
};
