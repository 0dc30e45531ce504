#include "AppFixture.h"
#include "TestPictures.h"
#include "WindowCapture.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <ostream>

namespace {

// The button-text dialog on a model's new layout, as the dealer opens it on a cap.
class ButtonTextLetters : public AppTest
{
protected:
    CPanelVirevevo &startOn(const char *model)
    {
        EXPECT_TRUE(startShown(QString::fromLatin1(model))) << shownTexts().join('|').toStdString();
        app.GetMainFrame()->GetActiveView().Input().SetDialogServices(textRunner, sound);
        return *app.GetActiveDocument()->m_pPanel;
    }

    // The first area whose text the dealer may edit.
    static int editableArea(const CPanelVirevevo &panel)
    {
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            if (panel.CanEditAreaText(i) && panel.Area(i)->IsButton)
                return i;
        }
        return 0;
    }

    static QLineEdit *line(QDialog &d, int n)
    {
        return d.findChild<QLineEdit *>(n == 1 ? QStringLiteral("line1") : QStringLiteral("line2"));
    }
    static QString message(QDialog &d) { return d.findChild<QLabel *>(QStringLiteral("message"))->text(); }

    static void retype(QDialog &d, int n, const QString &text)
    {
        line(d, n)->setFocus();
        line(d, n)->selectAll();
        QTest::keyClicks(line(d, n), text);
    }

    CountingErrorSound sound;
    ScriptedDialogRunner textRunner;
};

struct WordCase
{
    const char *model;
    // 0: the first cap that takes text.
    int area;
    QString typed;
    QString kept;
    QString said;
};

void PrintTo(const WordCase &c, std::ostream *os)
{
    *os << c.model << " typed " << c.typed.toStdString();
}

class ButtonTextWords : public ButtonTextLetters, public ::testing::WithParamInterface<WordCase>
{
};

const QString lineOneWide = QStringLiteral("The text in Line One is too wide");

// Once the end of a line has refused a letter, a narrower one typed after it is refused
// too: the cap keeps the start of the word typed, never a word with a letter missing.
// The message line says why until the dealer deletes from the line.
TEST_P(ButtonTextWords, ALineFullAtItsEndTakesNoMoreLetters)
{
    const WordCase &c = GetParam();
    CPanelVirevevo &panel = startOn(c.model);
    const int index = c.area != 0 ? c.area : editableArea(panel);
    ASSERT_NE(index, 0);
    QString shown;
    QString said;
    QString afterDelete;
    textRunner.user = [&](QDialog &d) {
        retype(d, 1, c.typed);
        shown = line(d, 1)->text();
        said = message(d);
        keepWindowPicture(d, QStringLiteral("button-text-refused-%1-%2")
                                 .arg(QString::fromLatin1(c.model).section(QLatin1Char(' '), 0, 0), c.kept)
                                 .toLower());
        QTest::keyClick(line(d, 1), Qt::Key_Backspace);
        afterDelete = message(d);
        d.reject();
    };
    panel.EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_EQ(shown, c.kept);
    EXPECT_EQ(said, c.said);
    EXPECT_TRUE(afterDelete.isEmpty()) << afterDelete.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Models, ButtonTextWords,
    ::testing::Values(
        WordCase{"TOBRIN-1 Remote", 0, QStringLiteral("Lights"), QStringLiteral("LIGH"), lineOneWide},
        WordCase{"QUAVIN-1 Bezel", 0, QStringLiteral("Lights"), QStringLiteral("LIGH"), lineOneWide},
        WordCase{"HULVAN-9 Keypad", 0, QStringLiteral("Pathway"), QStringLiteral("PATH"), lineOneWide},
        WordCase{"HULVAN-9 Keypad", 0, QStringLiteral("Reading"), QStringLiteral("REA"), lineOneWide},
        // The template's ALL / OFF cap, its two lines stacked.
        WordCase{"BEXOL-4 Keypad", 2, QStringLiteral("Pathway"), QStringLiteral("PATHW"), lineOneWide},
        WordCase{"BEXOL-1 Keypad", 0, QStringLiteral("Key BEXOL."), QStringLiteral("KEY B"), lineOneWide},
        // TV beside ON, on one row.
        WordCase{"VISTREL-1 Caps", 2, QStringLiteral("Key2"), QStringLiteral("KE"),
                 QStringLiteral("The horizontally combined text is too wide.")}));

// A legend as wide as the cap allows is one the dealer confirms: typed to the limit,
// and again when the layout holding it opens in the dialog.
TEST_F(ButtonTextLetters, ALegendAtTheCapsWidthConfirms)
{
    CPanelVirevevo &panel = startOn("TOBRIN-1 Remote");
    const int index = editableArea(panel);
    ASSERT_NE(index, 0);
    QString shown;
    textRunner.user = [&](QDialog &d) {
        retype(d, 1, QStringLiteral("Hallway"));
        shown = line(d, 1)->text();
        keepWindowPicture(d, QStringLiteral("button-text-at-the-limit"));
        d.accept();
    };
    panel.EditAreaText(index);
    EXPECT_EQ(shown, QStringLiteral("HALL"));
    EXPECT_EQ(panel.Area(index)->TextLine1, QStringLiteral("HALL"));

    bool accepted = false;
    QString said;
    textRunner.user = [&](QDialog &d) {
        d.accept();
        accepted = d.result() == QDialog::Accepted;
        said = message(d);
    };
    panel.EditAreaText(index);
    EXPECT_TRUE(accepted) << said.toStdString();
    EXPECT_EQ(panel.Area(index)->TextLine1, QStringLiteral("HALL"));
}

// A face without symbols for some typed letters drops them, and says so.
TEST_F(ButtonTextLetters, AFaceWithoutSomeLettersSaysTheyWereRemoved)
{
    CPanelVirevevo &panel = startOn("KORVAN-1 Touch");
    const int index = editableArea(panel);
    ASSERT_NE(index, 0);
    QString shown;
    QString said;
    textRunner.user = [&](QDialog &d) {
        retype(d, 1, QStringLiteral("Shades"));
        QComboBox *font = d.findChild<QComboBox *>(QStringLiteral("font1"));
        const int outline = font->findText(TextFaces::TransportOutline);
        ASSERT_GE(outline, 0);
        font->setCurrentIndex(outline);
        Q_EMIT font->activated(outline);
        shown = line(d, 1)->text();
        said = message(d);
        keepWindowPicture(d, QStringLiteral("button-text-face-removed-letters"));
        d.reject();
    };
    panel.EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_EQ(shown, QStringLiteral("HADE"));
    EXPECT_EQ(said, QStringLiteral("Talvorin Transport Outline has only the symbols A to P: the other letters were removed."));
    EXPECT_GT(sound.plays, 0);
}

// A cap the template laid out on two stacked lines keeps them in the dialog: a new first
// line stands above the second, inside the cap, as the template set them.
TEST_F(ButtonTextLetters, ATemplatesTwoLineCapKeepsItsLines)
{
    CPanelVirevevo &panel = startOn("BEXOL-4 Keypad");
    const CAreaVirevevo &cap = *panel.Area(1);
    ASSERT_EQ(cap.TextLine1 + QLatin1Char(' ') + cap.TextLine2, QStringLiteral("ALL ON"));
    ASSERT_NE(cap.IsVertical, 0);
    bool stacked = false;
    bool offered = false;
    textRunner.user = [&](QDialog &d) {
        QRadioButton *twoLines = d.findChild<QRadioButton *>(QStringLiteral("twoLines"));
        stacked = twoLines->isChecked();
        offered = twoLines->isEnabled();
        retype(d, 1, QStringLiteral("Key1"));
        keepWindowPicture(d, QStringLiteral("button-text-template-two-lines"));
        d.accept();
    };
    panel.EditAreaText(1);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_TRUE(stacked);
    EXPECT_TRUE(offered);
    EXPECT_EQ(cap.TextLine1, QStringLiteral("KEY1"));
    EXPECT_EQ(cap.TextLine2, QStringLiteral("ON"));
    EXPECT_NE(cap.IsVertical, 0);
    keepTestPicture(repaintedWindow(app.GetMainFrame()->GetActiveView()), QStringLiteral("bexol4-template-cap-edited"));
}

// The columns of a cap's display rectangle that hold text ink, in the window as drawn.
std::pair<int, int> inkColumns(const QImage &image, const QRect &cap)
{
    int first = cap.right();
    int last = cap.left();
    for (int y = cap.top() + 2; y < cap.bottom() - 1; ++y) {
        for (int x = cap.left() + 1; x < cap.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// A legend typed until it is as wide as the cap's area is drawn inside the cap's frame,
// a clear column from it on both sides, with narrow letters and with wide ones.
TEST_F(ButtonTextLetters, AFullCapsLegendStaysInsideItsFrame)
{
    CPanelVirevevo &panel = startOn("BEXOL-4 Keypad");
    CVirevevoView &view = app.GetMainFrame()->GetActiveView();
    const std::array<QString, 2> legends{QString(30, QLatin1Char('I')), QString(30, QLatin1Char('M'))};
    for (int index : {1, 2}) {
        const QString &typed = legends.at(std::size_t(index - 1));
        textRunner.user = [&](QDialog &d) {
            d.findChild<QCheckBox *>(QStringLiteral("fieldTwo"))->click();
            retype(d, 1, typed);
            d.accept();
        };
        panel.EditAreaText(index);
        const CAreaVirevevo &cap = *panel.Area(index);
        ASSERT_EQ(cap.NumTextLines, 1);
        ASSERT_LT(cap.TextLine1.size(), typed.size()) << "the cap is full";
        const QImage shown = repaintedWindow(view);
        keepTestPicture(shown, QStringLiteral("bexol4-full-caps"));
        // The frame is drawn on the rectangle's edges, one pixel inside it.
        const QRect frame = clientRect(panel, index);
        const auto [first, last] = inkColumns(shown, frame);
        ASSERT_LT(first, last) << typed.toStdString();
        EXPECT_GE(first - (frame.left() + 1), 1) << "clear columns left of " << cap.TextLine1.toStdString();
        EXPECT_GE((frame.right() - 1) - last, 1) << "clear columns right of " << cap.TextLine1.toStdString();
    }
}

} // namespace
