#include "../AppFixture.h"
#include "../dialogs/DialogFixture.h"

#include "virevevo/panel/ModePanel.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Module
{
    const char *name;
    // As the new-panel dialog lists it.
    const char *listed;
    // The area the user types on, and whether in the area text dialog.
    int textArea;
    bool areaTextDialog;
    bool modeButton;
};

// A model of the module family on the program's main road: chosen in the new-panel
// dialog, used (its text typed, its mode or page switched), saved, and opened again as
// the same class with the same text.
class ModulesEndToEnd : public AppTest, public ::testing::WithParamInterface<Module>
{
protected:
    QPushButton *modeButton()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPushButton *> buttons =
            app.GetMainFrame()->GetActiveView().findChildren<QPushButton *>(QStringLiteral("ModeButton"));
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }

    ScriptedDialogRunner orderRunner;
    ScriptedDialogRunner warningRunner;
    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
};

TEST_P(ModulesEndToEnd, TheModelIsUsedSavedAndReopenedAsItsClass)
{
    const Module &m = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Module.egr"));
    dialog.model = QString::fromLatin1(m.listed);
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    const QString className = PanelFactory::RegisteredClassName(*doc.m_pPanel);
    EXPECT_FALSE(className.isEmpty());

    // The mode push-button switches, and a click on it is a click on the program's button.
    QString savedCaption;
    if (m.modeButton) {
        ASSERT_TRUE(modeButton());
        const QString first = modeButton()->text();
        modeButton()->click();
        ASSERT_TRUE(modeButton());
        EXPECT_NE(modeButton()->text(), first);
        savedCaption = modeButton()->text();
    } else {
        EXPECT_FALSE(modeButton());
    }

    // The text is typed in the area's own dialog, or set as the button-text dialog would.
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    view.Input().SetDialogServices(textRunner, sound);
    textRunner.user = [](QDialog &d) {
        if (auto *text = qobject_cast<CPaperAreaTextDialog *>(&d)) {
            text->Edit()->setText(QStringLiteral("LOBBY"));
            d.accept();
        }
    };
    if (m.areaTextDialog) {
        doc.m_pPanel->EditAreaText(m.textArea);
        EXPECT_EQ(textRunner.runs, 1);
    } else {
        doc.m_pPanel->Area(m.textArea)->TextLine1 = QStringLiteral("LOBBY");
        doc.SetModifiedFlag(true);
    }
    ASSERT_EQ(doc.m_pPanel->Area(m.textArea)->TextLine1, QStringLiteral("LOBBY"));

    COrderInfoPrompt orderPrompt(doc, orderRunner, app.GetMainFrame());
    doc.SetOrderInfoDialog(&orderPrompt);
    CExcludeWarningPrompt warningPrompt(doc, warningRunner, app.GetMainFrame());
    doc.SetExcludeWarningDialog(&warningPrompt);
    warningRunner.user = [](QDialog &d) { d.accept(); };
    orderRunner.user = [](QDialog &d) {
        const SOrderInfo order = completeOrder();
        d.findChild<QLineEdit *>(QStringLiteral("dealerName"))->setText(order.DealerName);
        d.findChild<QLineEdit *>(QStringLiteral("address1"))->setText(order.DealerAddressLine1);
        d.findChild<QLineEdit *>(QStringLiteral("dealerOrder"))->setText(order.DealerOrderNumber);
        d.findChild<QLineEdit *>(QStringLiteral("quantity"))->setText(QString::number(order.Quantity));
        d.accept();
    };
    files.saveAnswer = path;
    doc.OnFileSave();
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
    EXPECT_FALSE(doc.IsModified());

    doc.m_pPanel->Area(m.textArea)->TextLine1.clear();
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className);
    EXPECT_EQ(doc.m_pPanel->Area(m.textArea)->TextLine1, QStringLiteral("LOBBY"));
    if (m.modeButton) {
        ASSERT_TRUE(modeButton());
        // The two-page panel opens on the page it was saved on; the two modes start again
        // in adjust mode.
        const bool twoModes = dynamic_cast<CTwoModePanel *>(doc.m_pPanel.get()) != nullptr;
        EXPECT_EQ(modeButton()->text(), twoModes ? CTwoModePanel::ModeButtonCaption(CTwoModePanel::AdjustMode)
                                                 : savedCaption);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ModulesEndToEnd,
                         ::testing::Values(Module{"Pellan1", "PELLAN-1 Two Page", 80, false, true},
                                           Module{"Lorvex1", "LORVEX-1 Two Mode", 1, false, true},
                                           Module{"Jarvel1", "JARVEL-1 Module", 1, true, false}),
                         [](const ::testing::TestParamInfo<Module> &model) { return std::string(model.param.name); });

} // namespace
