#include "AppFixture.h"
#include "ModelClassName.h"
#include "SqliteFile.h"

#include "virevevo/models/bexol10/PanelBexol10.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewContextMenu.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QMenu>
#include <QTemporaryDir>

namespace {

// The entry at the end of a path of menu texts; null when there is none.
QAction *entry(const QMenu &menu, const QStringList &path)
{
    for (QAction *action : menu.actions()) {
        const QString text = action->menu() ? action->menu()->title() : action->text();
        if (text != path.first())
            continue;
        if (path.size() == 1)
            return action;
        return action->menu() ? entry(*action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

using Bexol10ShellTest = AppTest;

QList<int> positions(const CVirevevoDoc &doc)
{
    QList<int> numbers;
    for (const CAreaVirevevo &area : doc.m_pPanel->ButtonAreas())
        numbers << area.PanelButtonNumber;
    return numbers;
}

// The two-column keypad as a user meets it: chosen in the new-panel dialog, its parts
// switched and a column excluded from the view's menu, saved and opened again.
TEST_F(Bexol10ShellTest, TheKeypadIsChosenSwitchedExcludedSavedAndOpenedAgain)
{
    dialog.model = QStringLiteral("BEXOL-10 Keypad");
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelBexol10>());
    {
        CNewFaceDlg offered(doc, false, app.FileChooser());
        ASSERT_TRUE(offered.OnInitDialog());
        for (const char *model : {"BEXOL-10 Keypad", "WEMBOR-2 Keypad"})
            EXPECT_GE(offered.ModelCombo()->findText(QString::fromLatin1(model)), 0) << model;
    }

    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = frame.GetActiveView();
    // The menu as a right click on the selected cap opens it.
    const auto run = [&](const QStringList &path) {
        const std::unique_ptr<QMenu> menu =
            ViewContextMenu::Build({false, true}, {&view.Input().Commands(), &frame.Commands()}, &frame);
        QAction *action = entry(*menu, path);
        ASSERT_NE(action, nullptr) << path.join('>').toStdString();
        EXPECT_TRUE(action->isEnabled()) << path.join('>').toStdString();
        action->trigger();
    };
    doc.m_nSelectedArea = 1;
    run({"Switch Part(s)", "Left Column", "3-button"});
    EXPECT_EQ(positions(doc), QList<int>({13, 14, 15, 7, 8, 9, 10, 11, 12}));

    // Excluding a cap of the right column excludes the column.
    doc.m_nSelectedArea = 5;
    run({"&Exclude button from order"});
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(doc.m_pPanel->Area(i)->IsHidden, i >= 4 ? 1 : 0) << i;
    run({"&Exclude button from order"});
    EXPECT_EQ(doc.m_pPanel->CountOrderedButtons(), 9);

    run({"Switch Part(s)", "Right Column", "2-button"});
    ASSERT_EQ(positions(doc), QList<int>({13, 14, 15, 21, 22}));
    const QStringList texts{"HALL", "PORCH", "DECK", "UP", "DOWN"};
    for (int i = 1; i <= 5; ++i)
        doc.m_pPanel->Area(i)->TextLine1 = texts[i - 1];

    // An order complete enough that saving asks for nothing.
    doc.m_OrderInfo = completeOrder();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Two columns.egr"));
    ASSERT_TRUE(doc.SaveLayout(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM RequestedButton"), 22);

    ASSERT_TRUE(doc.OpenLayoutFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelBexol10>());
    EXPECT_EQ(doc.m_pPanel->GetConfigurationCode(), 32);
    ASSERT_EQ(positions(doc), QList<int>({13, 14, 15, 21, 22}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(doc.m_pPanel->Area(i)->TextLine1, texts[i - 1]) << i;
}

} // namespace
