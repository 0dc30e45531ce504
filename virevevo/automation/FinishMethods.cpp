#include "virevevo/automation/AutomationMethods.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <functional>
#include <map>
#include <utility>

namespace {

// The text of an area, as the dealer typed and set it.
struct TypedText
{
    QString line1;
    QString line2;
    LOGFONT font1;
    LOGFONT font2;
    int lines = 1;
    int vertical = 0;
    int uniform = 0;
    int horizontal = 1;
    int verticalAlignment = 4;
};

std::map<int, TypedText> typedTexts(const CPanelVirevevo &panel)
{
    std::map<int, TypedText> texts;
    for (const CAreaVirevevo &a : panel.ButtonAreas()) {
        if (a.PanelButtonNumber > 0)
            texts[a.PanelButtonNumber] = {a.TextLine1, a.TextLine2, a.LogFont1, a.LogFont2, a.NumTextLines,
                                          a.IsVertical, a.IsUniformFont, a.JustificationHorz, a.JustificationVert};
    }
    return texts;
}

// A finish on another button group has other areas: they are read as the face plate/trim
// chooser reads them, and each text goes back to the button of its number where the new
// group has it.
void reloadFinishAreas(CVirevevoDoc &doc, const std::map<int, TypedText> &texts)
{
    CPanelVirevevo *panel = doc.m_pPanel.get();
    if (!panel || ModelTests::KeepsButtonsOnFinishChange(doc.m_PanelInfo))
        return;
    if (doc.m_PanelInfo.NumButtons > 0)
        panel->LoadButtonGroups();
    for (CAreaVirevevo &a : panel->ButtonAreas()) {
        const auto typed = texts.find(a.PanelButtonNumber);
        if (typed == texts.end())
            continue;
        const TypedText &t = typed->second;
        a.TextLine1 = t.line1;
        a.TextLine2 = t.line2;
        a.LogFont1 = t.font1;
        a.LogFont2 = t.font2;
        a.NumTextLines = t.lines;
        a.IsVertical = t.vertical;
        a.IsUniformFont = t.uniform;
        a.JustificationHorz = t.horizontal;
        a.JustificationVert = t.verticalAlignment;
    }
}

// Makes the finish `select` finds the panel information's, turns the panel when the
// sideways flag changes and reads what the new finish brings (facts, areas, colours).
bool takeFinish(CVirevevoDoc &doc, const std::function<bool(SPanelInfo *)> &select)
{
    SPanelInfo &info = doc.m_PanelInfo;
    const bool wasSideways = info.IsSideway != 0;
    const int buttonGroup = info.ButtonGroupId;
    const std::map<int, TypedText> texts =
        doc.m_pPanel ? typedTexts(*doc.m_pPanel) : std::map<int, TypedText>{};
    if (!select(&info))
        return false;
    // Only a change of side turns the panel: a second sideways finish leaves it as it is.
    if (wasSideways != (info.IsSideway != 0))
        std::swap(info.PanelWidth, info.PanelHeight);
    doc.ReloadDeviceFacts();
    if (info.ButtonGroupId != buttonGroup)
        reloadFinishAreas(doc, texts);
    doc.LoadPanelColors();
    doc.SetModifiedFlag(true);
    return true;
}

} // namespace

bool CAutomationMethods::SelectBezelFinishById(int finishId)
{
    const bool matched = takeFinish(m_doc, [&](SPanelInfo *info) { return m_doc.SelectFinishById(info, finishId); });
    if (matched && Panel())
        Panel()->SetPanelBitmapId();
    return matched;
}

bool CAutomationMethods::SelectBezelFinishByName(const QString &finishName)
{
    return takeFinish(m_doc, [&](SPanelInfo *info) { return m_doc.SelectFinishByName(info, finishName); });
}

bool CAutomationMethods::SetBezelInlay(const QString &finishName)
{
    return Ready() && SelectBezelFinishByName(finishName);
}

bool CAutomationMethods::SetBezelInlayWithID(int finishId)
{
    return SelectBezelFinishById(finishId);
}

