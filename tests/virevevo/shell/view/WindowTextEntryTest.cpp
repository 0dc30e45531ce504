#include "../AppFixture.h"
#include "../dialogs/DialogFixture.h"
#include "TestPictures.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/textdialogs/MultiLineAreaTextDlg.h"
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

// The dealer types `text` in whichever text dialog the area opens and presses OK.
void typeInTextDialog(QDialog &dialog, const QString &text)
{
    if (auto *area = qobject_cast<CPaperAreaTextDialog *>(&dialog)) {
        area->Edit()->setText(text);
    } else if (auto *lines = qobject_cast<CMultiLineAreaTextDialog *>(&dialog)) {
        lines->Edit()->setPlainText(text);
    } else if (auto *line1 = dialog.findChild<QLineEdit *>(QStringLiteral("line1"))) {
        line1->clear();
        line1->setFocus();
        QTest::keyClicks(line1, text);
    }
    dialog.accept();
}

// The model of a listed name, as a test's name: "DORNIX-1 Wall Box" gives "DORNIX1".
std::string caseName(const char *listed)
{
    std::string name = QString::fromLatin1(listed).section(QLatin1Char(' '), 0, 0).toStdString();
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
}

// A model as the new-panel dialog lists it, on the program's main road with the real
// main frame and view.
class WindowTextEntry : public AppTest
{
protected:
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    CMainFrame &frame() { return *app.GetMainFrame(); }
    CVirevevoView &view() { return frame().GetActiveView(); }

    bool startWith(const char *listed)
    {
        dialog.model = QString::fromLatin1(listed);
        if (!start() || !doc().m_pPanel)
            return false;
        frame().resize(900, 800);
        frame().show();
        view().Input().SetDialogServices(textRunner, sound);
        textRunner.user = [this](QDialog &d) { typeInTextDialog(d, typed); };
        return true;
    }

    // The window's pixel at the centre of area i: the window shows the whole panel at
    // display scale, not scrolled.
    QPoint centreOf(int i)
    {
        RECT r = doc().m_pPanel->Area(i)->Rect;
        doc().m_pPanel->ScaleRectForDisplay(&r);
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized().center();
    }

    // The areas on show whose text the model lets the dealer type, its text areas
    // before its caps.
    QList<int> typableAreas()
    {
        QList<int> areas;
        const CPanelVirevevo &panel = *doc().m_pPanel;
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            const CAreaVirevevo &area = *panel.Area(i);
            if (area.IsVisible && !area.IsHidden && panel.CanEditAreaText(i))
                areas.insert(area.IsButton ? areas.size() : 0, i);
        }
        return areas;
    }

    QString textOf(int i) { return doc().m_pPanel->Area(i)->TextLine1; }

    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
    QString typed;
};

class WindowTyping : public WindowTextEntry, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(WindowTyping, ADoubleClickAndEditEnterTextTypeOnTheCaps)
{
    ASSERT_TRUE(startWith(GetParam())) << shownTexts().join('|').toStdString();
    const QList<int> typable = typableAreas();
    ASSERT_FALSE(typable.isEmpty()) << "the model takes text";

    typed = QStringLiteral("HALL");
    const int first = typable.front();
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centreOf(first));
    EXPECT_EQ(doc().m_nSelectedArea, first) << "a click selects the area";
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, centreOf(first));
    EXPECT_GE(textRunner.runs, 1) << "a double click on area " << first << " opens its text";
    EXPECT_EQ(textOf(first), typed);

    // Tab moves the selection on to the next area Edit > Enter Text offers to type on.
    typed = QStringLiteral("SUN");
    const int runs = textRunner.runs;
    QAction &enterText = *frame().Commands().Action(CommandId::EditEnterText);
    for (int tabs = 0; tabs <= doc().m_pPanel->LastAreaIndex(); ++tabs) {
        QTest::keyClick(&view(), Qt::Key_Tab);
        frame().Commands().UpdateAction(CommandId::EditEnterText);
        if (enterText.isEnabled() && doc().m_nSelectedArea != first)
            break;
    }
    const int selected = doc().m_nSelectedArea;
    ASSERT_TRUE(enterText.isEnabled()) << "Tab reaches an area that takes text";
    ASSERT_NE(selected, 0);
    frame().Commands().Run(CommandId::EditEnterText);
    EXPECT_EQ(textRunner.runs, runs + 1);
    EXPECT_EQ(textOf(selected), typed);
    EXPECT_TRUE(doc().IsModified());

    if (testPicturesWanted()) {
        QImage shot(frame().size(), QImage::Format_ARGB32);
        frame().render(&shot);
        keepTestPicture(shot, QStringLiteral("typed-text-") + QString::fromStdString(caseName(GetParam())).toLower());
    }
}

struct KeptText
{
    const char *listed;
    int area;
    const char *why;
};

class WindowKeptText : public WindowTextEntry, public ::testing::WithParamInterface<KeptText>
{
};

// Where the model keeps an area's text as it is, a double click opens nothing, and Edit >
// Enter Text is greyed while the area is selected (as a host may select it) rather than
// offered to do nothing.
TEST_P(WindowKeptText, ADoubleClickOpensNothingAndEnterTextIsGreyed)
{
    const KeptText &c = WindowKeptText::GetParam();
    ASSERT_TRUE(startWith(c.listed)) << shownTexts().join('|').toStdString();
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, centreOf(c.area));
    EXPECT_EQ(textRunner.runs, 0) << c.why;
    doc().m_nSelectedArea = c.area;
    frame().Commands().UpdateAction(CommandId::EditEnterText);
    EXPECT_FALSE(frame().Commands().Action(CommandId::EditEnterText)->isEnabled()) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Sample, WindowKeptText,
                         ::testing::Values(KeptText{"KIPPEL-6 Sources", 3, "its keys carry fixed legends"},
                                           KeptText{"BEXOL-5 Numeric", 1, "its keys carry fixed legends"},
                                           KeptText{"PELLAN-4 Module", 1, "its buttons are printed, not engraved"},
                                           KeptText{"JARVEL-1 Module", 3, "the area is no engravable text"}),
                         [](const auto &param) { return caseName(param.param.listed); });

INSTANTIATE_TEST_SUITE_P(
    Sample, WindowTyping,
    ::testing::Values("KORVAN-1 Touch", "BEXOL-2 Keypad", "KIPPEL-2 Keypad", "QUAVIN-1 Bezel", "HULVAN-4 Insert",
                      "BEXOL-7 Keypad", "BEXOL-10 Keypad", "VISTREL-1 Caps", "COMBO-100 Combi", "JARVEL-1 Module",
                      "MERIN-13 Touch", "PELLAN-1 Two Page", "LORVEX-1 Two Mode", "LORVEX-5 Table Top",
                      "TOBRIN-1 Remote", "TOBRIN-2 Remote", "RADOVA-1 Wall", "RADOVA-2 Wall", "RADOVA-3 Wall",
                      "RADOVA-4 Wall", "RADOVA-5 Wall", "DORNIX-1 Wall Box", "DORNIX-7 Wall Box", "DORNIX-8 Wall Box",
                      "DORNIX-9 Wall Box", "DORNIX-10 Wall Box", "DORNIX-17 Wall Box", "DORNIX-18 Wall Box",
                      "DORNIX-21 Wall Box", "DORNIX-22 Wall Box", "DORNIX-23 Wall Box", "DORNIX-24 Wall Box",
                      "DORNIX-25 Wall Box", "DORNIX-26 Wall Box", "DORNIX-27 Wall Box", "DORNIX-28 Wall Box",
                      "DORNIX-2 Wall Box", "DORNIX-11 Wall Box"),
    [](const auto &param) { return caseName(param.param); });

} // namespace
