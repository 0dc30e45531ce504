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

// Letters typed past the cap's edge are refused; a narrower one typed after them is
// taken, and the message line still says why the others are missing until the dealer
// deletes from the line.
TEST_F(ButtonTextLetters, RefusedLettersStayReportedWhileTheLineGrows)
{
    CPanelVirevevo &panel = startOn("BEXOL-1 Keypad");
    const int index = editableArea(panel);
    ASSERT_NE(index, 0);
    QString shown;
    QString said;
    QString afterDelete;
    textRunner.user = [&](QDialog &d) {
        retype(d, 1, QStringLiteral("Key BEXOL."));
        shown = line(d, 1)->text();
        said = message(d);
        keepWindowPicture(d, QStringLiteral("button-text-refused-letters"));
        QTest::keyClick(line(d, 1), Qt::Key_Backspace);
        afterDelete = message(d);
        d.reject();
    };
    panel.EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    ASSERT_NE(shown, QStringLiteral("KEY BEXOL.")) << "the cap is too narrow for the whole legend";
    ASSERT_TRUE(shown.endsWith(QLatin1Char('.'))) << "the narrow full stop is taken: " << shown.toStdString();
    EXPECT_EQ(said, QStringLiteral("The text in Line One is too wide"));
    EXPECT_TRUE(afterDelete.isEmpty()) << afterDelete.toStdString();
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

// A legend typed until the cap is full keeps clear of the cap's frame on both sides,
// with narrow letters and with wide ones.
TEST_F(ButtonTextLetters, AFullCapsLegendKeepsClearOfItsEdges)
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
        EXPECT_GE(first - (frame.left() + 1), 2) << "clear columns left of " << cap.TextLine1.toStdString();
        EXPECT_GE((frame.right() - 1) - last, 2) << "clear columns right of " << cap.TextLine1.toStdString();
    }
}

} // namespace
