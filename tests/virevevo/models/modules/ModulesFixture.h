#pragma once

#include "ModelFamilyFixture.h"
#include "ScriptedViewOptions.h"

#include "virevevo/automation/AutomationShell.h"
#include "virevevo/automation/ExtentRules.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QApplication>
#include <QPushButton>

#include <cstdlib>
#include <memory>

// A model of the module family from the sample device database, on the program's own
// view (offscreen) when the test asks for it, with the extent sized by the program's rule.
class ModulesFixture : public ModelFamilyFixture
{
protected:
    ~ModulesFixture() override { closeView(); }

    // The panel goes before the view it placed its button on, the view before its document.
    void closeView()
    {
        if (doc)
            doc->m_pPanel.reset();
        window.reset();
        doc.reset();
        panelView = &view;
    }

    CPanelVirevevo &loadOnView(const QString &model, int finishId = 0)
    {
        closeView();
        open();
        window = std::make_unique<CVirevevoView>(*doc, options, false);
        window->resize(600, 700);
        window->SetWidthRule([this](int width, bool keepProportions) {
            const SIZE device = ExtentRules::ForWidth(*doc, windowless, width, keepProportions);
            doc->m_sizeExtent = ExtentRules::DeviceToHimetric(device, windowless);
        });
        window->show();
        panelView = window.get();
        doc->SetViewOptions(&options);
        loadInto(model, finishId);
        window->RefreshButtonArea();
        return panel();
    }

    // The push-button on show; null when there is none.
    QPushButton *modeButton()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>(QStringLiteral("ModeButton"));
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }

    // Within a pixel of `expected`: the extent is kept in hundredths of a millimetre.
    static void expectAbout(const QRect &actual, const QRect &expected)
    {
        EXPECT_LE(std::abs(actual.left() - expected.left()), 1) << actual.left();
        EXPECT_LE(std::abs(actual.top() - expected.top()), 1) << actual.top();
        EXPECT_LE(std::abs(actual.right() - expected.right()), 1) << actual.right();
        EXPECT_LE(std::abs(actual.bottom() - expected.bottom()), 1) << actual.bottom();
    }

    ScriptedViewOptions options;
    IAutomationShell windowless;
    std::unique_ptr<CVirevevoView> window;
};
