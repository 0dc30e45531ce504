#pragma once

#include "DocumentFixture.h"
#include "ScriptedPanelView.h"

#include "virevevo/panel/rows/FinishChoice.h"

#include <optional>
#include <utility>
#include <vector>

// Answers the faceplate/trim dialog with a scripted finish, or cancels it.
class ScriptedNewPanelDialog : public IFacePlateTrimDialog
{
public:
    bool RunFacePlateTrim(const QString &caption, SPanelInfo *info) override
    {
        captions << caption;
        if (!answer)
            return false;
        *info = *answer;
        return true;
    }

    std::optional<SPanelInfo> answer;
    QStringList captions;
};

class RecordingLayoutChooser : public IPanelLayoutChooser
{
public:
    void SelectLayout(int layoutId, bool selected) override { selections.emplace_back(layoutId, selected); }

    std::vector<std::pair<int, bool>> selections;
};

// The document on the sample device database with a plain panel of `buttons` areas,
// whose view, dialog and layout chooser the test watches.
class LayoutSetupTest : public DocumentTest
{
protected:
    CPanelVirevevo &makeSetupPanel(int buttons, int buttonGroupId, int panelTypeId,
                                   const QString &folder = sampleFolder())
    {
        open(folder);
        SPanelInfo &info = doc->m_PanelInfo;
        info.PanelName = QStringLiteral("SET-UP");
        info.NumButtons = buttons;
        info.ButtonGroupId = buttonGroupId;
        info.PanelTypeId = panelTypeId;
        info.BezelColorId = 1;
        info.InlayColorId = 1;
        info.CapColorId = 3;
        info.TextColorId = 5;
        info.PrintTextColorId = 5;
        info.AreaColorId = 2;
        doc->m_pPanel = std::make_unique<PlainPanel>(PanelContext{doc.get(), &view, &dialog, &chooser, doc.get()});
        view.calls.clear();
        return *doc->m_pPanel;
    }

    // The panel of the set-up button group: 452 areas, so that 450 to 452 exist.
    CPanelVirevevo &makeSetupPanel() { return makeSetupPanel(452, 90, 90); }

    CAreaVirevevo &area(int i) { return *doc->m_pPanel->Area(i); }

    ScriptedPanelView view;
    ScriptedNewPanelDialog dialog;
    RecordingLayoutChooser chooser;
};
