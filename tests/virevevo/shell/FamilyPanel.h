/*
 * Stands in for a real panel in tests of the frame's commands, without drawing or changing a
 * layout. Questions are answered from a few public flags that a test sets beforehand, and
 * operations append one line of text, the method's name and its arguments, to the list behind
 * `log`. A test runs a command and compares the recorded lines in order. The operations do not
 * feed back into the flags or the areas, so the state after a command has to be scripted by hand.
 * Methods outside the commands' reach return fixed values or do nothing.
 */
#pragma once

#include "PlainPanel.h"

#include "virevevo/panel/capabilities/ButtonCombining.h"
#include "virevevo/panel/capabilities/ColouredCapCombining.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/CombinableButtons.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/panel/capabilities/SingleRowPositions.h"
#include "virevevo/panel/capabilities/TwoColumnPanel.h"

#include <QStringList>

// A panel that stands for any model family, with every capability the frame's commands
// reach: it answers the questions of the menus' rules as scripted and writes every
// operation the commands call into `log`.
class FamilyPanel : public PlainPanel,
                    public IConfigurablePositions,
                    public ISingleRowPositions,
                    public IColouredCapCombining,
                    public IColouredCaps,
                    public IButtonCombining,
                    public ICombinableButtons,
                    public IGroupTitles,
                    public ITwoColumnPanel
{
public:
    // Areas 1 to 4 are buttons, 5 a text area and 6 a hidden button.
    explicit FamilyPanel(CPanelDocument &doc)
        : PlainPanel(PanelContext{&doc})
    {
        // Area indexes start at 1 and run to LastAreaIndex() inclusive. Area 6 and any beyond it
        // become buttons too; only 5 is left out.
        for (int i = 1; i <= LastAreaIndex(); ++i)
            Area(i)->IsButton = i != 5;
        // The check covers a panel with fewer than six areas, which then simply has no hidden
        // button.
        if (Area(6))
            Area(6)->IsHidden = 1;
    }

    // ---- The panel base ----
    bool CanEditAreaText(int) const override { return answers && takesText; }
    // Logged without asking CanEditAreaText, so a line such as "EditAreaText 3" in a test that
    // scripts a refusal shows that the command skipped its rule.
    void EditAreaText(int areaIndex) override { record(QStringLiteral("EditAreaText %1").arg(areaIndex)); }

    // ---- Combining and splitting ----
    bool CanCombineSelection() const override { return answers; }
    bool CanUncombineSelection() const override { return answers; }
    bool CanCombineButtons(int, int) const override { return answers; }
    bool CanUncombineButton(int) const override { return answers; }
    Role RoleOf(int) const override { return Role::None; }
    bool IsExcludedOnlyWithItsButton(int) const override { return false; }
    bool OffersTextAreaCombining() const override { return answers; }
    // With `joined` set, splitting is refused here and in CanSplitButton while CanUnsplitButton
    // still follows `answers`, so the two directions can be told apart.
    bool IsSplittableKey(int) const override { return answers && !joined; }
    bool IsPieceOfSplitKey(int) const override { return answers; }
    bool CanSplitButton(int) const override { return answers && !joined; }
    bool CanUnsplitButton(int) const override { return answers; }
    void CombineButtons(int first, int second) override
    {
        // The arguments keep the order of the call: combining 2 with 1 logs "CombineButtons 2 1",
        // which differs from "CombineButtons 1 2".
        record(QStringLiteral("CombineButtons %1 %2").arg(first).arg(second));
    }
    void UncombineButton(int areaIndex) override { record(QStringLiteral("UncombineButton %1").arg(areaIndex)); }

    // ---- The families' own; what no command asks answers nothing ----
    bool IsSpacer(int) const override { return spacer; }
    bool IsNormalShingle(int) const override { return normalShingle; }
    bool IsEngravableProgrammingArea(int) const override { return false; }
    int GetProgramConfigType(int) const override { return 0; }
    int GetPositionAreaId(int, bool, bool) const override { return 0; }
    int GetPositionHeight(int) const override { return 0; }
    void SetProgramConfigType(int, int) override {}
    void UpdateButtonConfigurations() override {}
    void SetMode(int) override {}
    void SetDigitalFeedback(int, bool) override {}
    bool IsLongCap(const CAreaVirevevo &) const override { return false; }
    bool IsCombinedVertically(const CAreaVirevevo &) const override { return false; }
    int FirstCapValue(const CAreaVirevevo &) const override { return 0; }
    int SecondCapValue(const CAreaVirevevo &) const override { return 0; }
    void SetHitPart(int) override {}
    SCombinableButtonInfo GetButtonRecord(int) const override { return {}; }
    // Stays None even when `answers` is false, so a scripted refusal carries no reason with it.
    CombineRefusal WhyNotCombinable() const override { return CombineRefusal::None; }
    bool CombineEngravableAreas() override
    {
        record("CombineEngravableAreas");
        // Reports success whatever `answers` holds.
        return true;
    }
    void SetEngraveConfigType(int areaId, int type) override
    {
        record(QStringLiteral("SetEngraveConfigType %1 %2").arg(areaId).arg(type));
    }
    void SetNormalShingle(int areaId, bool normal) override
    {
        // The flag is logged as 1 or 0: making area 3 normal gives "SetNormalShingle 3 1".
        record(QStringLiteral("SetNormalShingle %1 %2").arg(areaId).arg(int(normal)));
    }
    void SetSpacer(int areaId, bool on) override { record(QStringLiteral("SetSpacer %1 %2").arg(areaId).arg(int(on))); }
    void CombineSelectedAreas() override { record("CombineSelectedAreas"); }
    void UncombineSelectedArea() override { record("UncombineSelectedArea"); }
    void CombineSelectedButtons() override { record("CombineSelectedButtons"); }
    void UncombineSelectedButtons() override { record("UncombineSelectedButtons"); }
    void SplitButton(int areaIndex) override { record(QStringLiteral("SplitButton %1").arg(areaIndex)); }
    void UnsplitButton(int areaIndex) override { record(QStringLiteral("UnsplitButton %1").arg(areaIndex)); }

    // ---- Coloured caps ----
    bool CanHideSelectedCaps() const override { return answers; }
    // The areas' IsHidden stays as it was; area 6 is the one hidden from the start.
    void HideSelectedCaps() override { record("HideSelectedCaps"); }
    void UnhideAllButtons() override { record("UnhideAllButtons"); }
    void SetSelectedCapColor(const RgbColor &c) override
    {
        record(QStringLiteral("SetSelectedCapColor %1 %2 %3").arg(c.red).arg(c.green).arg(c.blue));
    }
    void DrawDivisionLines(PaintContext &, RECT) override {}
    void PrintLaserVectors(PaintContext &) override {}
    void PrintLaserBoth(PaintContext &) override {}

    // ---- Two columns ----
    int GetLeftColumnType() const override { return 6; }
    // Both columns keep reporting 6, also after OnSwitchParts has been called.
    int GetRightColumnType() const override { return 6; }
    // The sizes are logged in base 16 with no prefix or padding: 0x60003 becomes "OnSwitchParts
    // 60003".
    void OnSwitchParts(std::uint32_t partSizes) override { record(QStringLiteral("OnSwitchParts %1").arg(partSizes, 0, 16)); }

    // ---- Group titles ----
    bool IsSelectionContiguous() const override { return answers; }
    void CreateGroupTitleFromSelection() override { record("CreateGroupTitleFromSelection"); }
    void DeleteGroupTitle(CAreaVirevevo *titleArea) override
    {
        // The title comes as a pointer, not an index, so its ButtonId identifies it in the log.
        // The pointer must not be null.
        record(QStringLiteral("DeleteGroupTitle %1").arg(titleArea->ButtonId));
    }
    void EditGroupTitleText(CAreaVirevevo *titleArea) override
    {
        record(QStringLiteral("EditGroupTitleText %1").arg(titleArea->ButtonId));
    }
    void BuildGroupTitles() override {}
    void LayoutGroupTitles() override {}
    void PlaceOpenedGroupTitles(bool) override {}
    void SetGroupTitleText(CAreaVirevevo *, const QString &) override {}
    // A scripted number, not a count of the areas really selected; IsSelectionContiguous does not
    // depend on it either.
    int GetSelectedCount() const override { return selectedCount; }

    // Every "may it" question of the base answers this.
    bool answers = true;
    // Whether the model lets the dealer type on the selected area.
    bool takesText = true;
    // The selected button is already split: it can only be joined again.
    bool joined = false;
    // Holds for whichever area is asked about, as does `normalShingle`.
    bool spacer = false;
    bool normalShingle = false;
    int selectedCount = 1;
    QStringList calls;
    // Points at the panel's own list until a test redirects it, for instance to a list that must
    // outlive the panel. Whatever it points at has to exist for as long as operations are called,
    // since `record` does not check it.
    QStringList *log = &calls;

private:
    void record(const QString &call) { *log << call; }
    void record(const char *call) { *log << QString::fromLatin1(call); }
};
