/*
 * Opens a model's new layout, types a run of wide letters into the first editable button and
 * checks the exact warning the dialog leaves on its message line. The dialog is driven by a
 * callback handed to the scripted runner, which copies the message out and then rejects, so the
 * panel's text is not confirmed. The same body runs once per model name in the list at the end.
 */
#include "AppFixture.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// What the dealer reads on the button-text dialog's message line once letters typed past
// the cap's edge were cut, on the sample's caps.
class ButtonTextMessageLine : public AppTest, public ::testing::WithParamInterface<const char *>
{
protected:
    CountingErrorSound sound;
    ScriptedDialogRunner textRunner;
};

TEST_P(ButtonTextMessageLine, SaysWhichLineWasTooWide)
{
    dialog.model = QString::fromLatin1(GetParam());
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    app.GetMainFrame()->GetActiveView().Input().SetDialogServices(textRunner, sound);
    int index = 0;
    // Areas count from 1, so 0 can stand for "none found"; the loop ends as soon as index is set.
    for (int i = 1; i <= doc.m_pPanel->LastAreaIndex() && index == 0; ++i) {
        if (doc.m_pPanel->CanEditAreaText(i) && doc.m_pPanel->Area(i)->IsButton)
            index = i;
    }
    ASSERT_NE(index, 0);
    QStringList lines;
    // Only stored here: it runs inside EditAreaText below, and lines must outlive that call
    // because it is captured by reference.
    textRunner.user = [&](QDialog &d) {
        auto *line1 = d.findChild<QLineEdit *>(QStringLiteral("line1"));
        line1->setFocus();
        line1->clear();
        // Key clicks pass through the widget's event handling as typing does, so the edit emits
        // textEdited; setText would not.
        QTest::keyClicks(line1, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        lines << d.findChild<QLabel *>(QStringLiteral("message"))->text();
        d.reject();
    };
    doc.m_pPanel->EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_EQ(lines, QStringList{QStringLiteral("The text in Line One is too wide")});
}

INSTANTIATE_TEST_SUITE_P(Sample, ButtonTextMessageLine,
                         ::testing::Values("BEXOL-2 Keypad", "VOSKAR-1 Bezel", "KIPPEL-1 Keypad", "KORVAN-1 Touch"),
                         [](const auto &param) {
                             // Test names may hold only letters, digits and underscores, so
                             // "KORVAN-1 Touch" becomes "KORVAN1".
                             return QString::fromLatin1(param.param).section(QLatin1Char(' '), 0, 0)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
