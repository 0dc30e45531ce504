/*
 * Drives the dialogs that edit an area's text without showing them: text is set in the edit field,
 * the dialog's check runs on the change, and accept() or reject() ends the edit. The multi-line
 * dialog restores the last accepted text when a change does not fit, while the paper dialog cuts
 * the text to what fits. They also differ on OK: the paper dialog writes the text into the area,
 * the multi-line one leaves that to its opener. The tests share one area and a sound that counts
 * refusals.
 */
#include "dialogs/DialogFixture.h"
#include "PanelFixture.h"
#include "TestPictures.h"

#include "virevevo/shell/textdialogs/AreaTextFont.h"
#include "virevevo/shell/textdialogs/MultiLineAreaTextDlg.h"
#include "virevevo/panel/capabilities/GroupTitles.h"
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

namespace {

// One text area one inch wide that takes three lines, the current one of its panel.
class AreaTextDialogsTest : public PanelFixture
{
protected:
    AreaTextDialogsTest()
    {
        makePanel(2);
        CAreaVirevevo &a = area(1);
        a.Rect = RECT{0, 0, 1000, -600};
        a.MaxTextLines = 3;
        a.ArialFontHeightMM = 3;
        a.LogFont1.lfFaceName = QStringLiteral("Arial");
        a.TextLine1 = QStringLiteral("LOBBY");
        doc.m_nSelectedArea = 1;
    }

    // Replaces the whole text in one change, as a paste over a full selection would, so the dialog
    // checks the result once and not key by key.
    static void type(QPlainTextEdit *edit, const QString &text) { edit->setPlainText(text); }

    CountingErrorSound sound;
};

void saveShot(QWidget &widget, const char *name)
{
    // Rendering is skipped unless pictures are wanted; the tests' checks do not depend on it.
    if (!testPicturesWanted())
        return;
    widget.adjustSize();
    QImage shot(widget.size(), QImage::Format_ARGB32);
    widget.render(&shot);
    keepTestPicture(shot, QString::fromLatin1(name));
}

const QString kTooWide = QStringLiteral("A LINE FAR TOO WIDE FOR ONE INCH");

} // namespace

TEST_F(AreaTextDialogsTest, MultiLineCountsTheLinesLeftAndRefusesAFourthOrAWideLine)
{
    CMultiLineAreaTextDialog dialog(panel(), 1, sound);
    saveShot(dialog, "multi-line-area-text");
    EXPECT_EQ(dialog.LinesLeft(), "Text Lines Left: 2");
    EXPECT_TRUE(dialog.Info().startsWith("**This area will accept 3 lines of text.\r\n"));

    // The closing line break opens an empty third line, which counts as used: 3 - 3 = 0 left. The
    // edit field separates lines with \n, Text() with \r\n.
    type(dialog.Edit(), "LOBBY\nBAR\n");
    EXPECT_EQ(dialog.Text(), "LOBBY\r\nBAR\r\n");
    EXPECT_EQ(dialog.LinesLeft(), "Text Lines Left: 0");
    EXPECT_EQ(sound.plays, 0);

    // Four lines exceed the three allowed, so the whole change is refused and not just the X.
    // Putting the old text back changes the field again, but must not sound a second time.
    type(dialog.Edit(), "LOBBY\nBAR\n\nX");
    EXPECT_EQ(dialog.Text(), "LOBBY\r\nBAR\r\n");
    EXPECT_EQ(dialog.Edit()->toPlainText(), "LOBBY\nBAR\n");
    EXPECT_EQ(dialog.LinesLeft(), "Text Lines Left: 0");
    EXPECT_EQ(sound.plays, 1);

    type(dialog.Edit(), "LOBBY\n" + kTooWide);
    EXPECT_EQ(dialog.Edit()->toPlainText(), "LOBBY\nBAR\n");
    EXPECT_EQ(sound.plays, 2);

    // Cancel leaves the area as it was.
    dialog.reject();
    EXPECT_EQ(area(1).TextLine1, "LOBBY");
}

TEST_F(AreaTextDialogsTest, MultiLineOkStylesTheFontAndLeavesTheTextToTheOpener)
{
    CMultiLineAreaTextDialog dialog(panel(), 1, sound);
    // OK drops the spaces after BAR and the blank last line, so two lines remain.
    type(dialog.Edit(), "LOBBY\nBAR  \n ");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "LOBBY\r\nBAR");
    EXPECT_TRUE(dialog.TextAccepted());
    // The opener stores the text; the area has the plain font already.
    EXPECT_EQ(area(1).TextLine1, "LOBBY");
    // In LOGFONT terms these are normal weight, variable pitch with the Swiss family, and no
    // antialiasing.
    EXPECT_EQ(area(1).LogFont1.lfWeight, 400);
    EXPECT_EQ(area(1).LogFont1.lfPitchAndFamily, 0x22);
    EXPECT_EQ(area(1).LogFont1.lfQuality, 3);
}

TEST_F(AreaTextDialogsTest, PaperTextIsCutToTheAreaAndCapitalisedForGroupTitlePanels)
{
    // The class is set before the dialog is built, so the dialog sees a group-title panel from the
    // start.
    doc.m_PanelInfo.ClassID = 72;
    CPaperAreaTextDialog dialog(panel(), 1, sound);
    saveShot(dialog, "paper-area-text");
    dialog.Edit()->setText("lobby");
    EXPECT_EQ(dialog.Text(), "LOBBY");

    dialog.Edit()->setText(kTooWide);
    EXPECT_LT(dialog.Text().size(), kTooWide.size());
    EXPECT_TRUE(kTooWide.startsWith(dialog.Text()));
    EXPECT_FALSE(dialog.Text().isEmpty());
    EXPECT_EQ(dialog.Edit()->text(), dialog.Text());
    EXPECT_EQ(sound.plays, 1);

    // One character is never too wide, whatever the area.
    area(1).Rect = RECT{0, 0, 1, -600};
    dialog.Edit()->setText("W");
    EXPECT_EQ(dialog.Text(), "W");
    EXPECT_EQ(sound.plays, 1);
}

TEST_F(AreaTextDialogsTest, PaperTextCancelAfterARefusedOkChangesNothing)
{
    const CAreaVirevevo before = area(1);
    CPaperAreaTextDialog dialog(panel(), 1, sound);
    {
        // Bypass the typing check: the text arrives whole, as a paste into a narrower
        // area after the check ran.
        const QSignalBlocker blocker(dialog.Edit());
        dialog.Edit()->setText(kTooWide);
    }
    // OK has to check the width itself, since the check on typing never saw this text.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.reject();
    EXPECT_EQ(area(1).TextLine1, before.TextLine1);
    EXPECT_EQ(area(1).LogFont1, before.LogFont1);
    EXPECT_EQ(area(1).NumTextLines, before.NumTextLines);

    CPaperAreaTextDialog second(panel(), 1, sound);
    second.Edit()->setText("BAR  ");
    second.accept();
    EXPECT_EQ(second.result(), QDialog::Accepted);
    EXPECT_TRUE(second.TextAccepted());
    EXPECT_EQ(area(1).TextLine1, "BAR");
    EXPECT_EQ(area(1).NumTextLines, 1);
    EXPECT_EQ(area(1).LogFont1.lfWeight, 400);
}

namespace {

// A group-title panel in miniature: it records the titles' new texts.
class TitledPanel : public PlainPanel, public IGroupTitles
{
public:
    using PlainPanel::PlainPanel;
    // Only records the call and leaves the area alone, so a changed TextLine1 in the test below
    // must come from the dialog. The pointers are kept for comparison and not owned.
    void SetGroupTitleText(CAreaVirevevo *titleArea, const QString &text) override
    {
        titles.emplace_back(titleArea, text);
    }
    void BuildGroupTitles() override {}
    void LayoutGroupTitles() override {}
    void PlaceOpenedGroupTitles(bool) override {}
    bool IsSelectionContiguous() const override { return false; }
    void CreateGroupTitleFromSelection() override {}
    void DeleteGroupTitle(CAreaVirevevo *) override {}
    void EditGroupTitleText(CAreaVirevevo *) override {}
    std::vector<std::pair<CAreaVirevevo *, QString>> titles;
};

} // namespace

TEST_F(AreaTextDialogsTest, PaperTextOfAGroupTitleRetitlesIt)
{
    doc.m_PanelInfo.PanelName = QStringLiteral("HULVAN-2");
    doc.m_PanelInfo.ClassID = 72;
    doc.m_pPanel = std::make_unique<TitledPanel>(PanelContext{&doc});
    // Created after the panel was replaced, because it is built on the new one. It is a local
    // area, handed to the dialog directly with -1 in place of an index.
    CAreaVirevevo title(doc.m_pPanel.get());
    title.Rect = RECT{0, 0, 3000, -300};
    title.LogFont1.lfFaceName = QStringLiteral("Arial");

    CPaperAreaTextDialog dialog(*doc.m_pPanel, title, -1, sound);
    dialog.Edit()->setText("GUEST ROOMS");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog must do both: store the text in the area and tell the panel, exactly once and
    // with this very area.
    EXPECT_EQ(title.TextLine1, "GUEST ROOMS");
    EXPECT_EQ(static_cast<TitledPanel &>(*doc.m_pPanel).titles,
              (std::vector<std::pair<CAreaVirevevo *, QString>>{{&title, QStringLiteral("GUEST ROOMS")}}));
}

// The text heights of a device database are millimetres of any size: one beyond what an
// int holds in thousandths of an inch gives the dialogs' font the largest height, not a
// cast of a value out of range (a negative height here).
TEST_F(AreaTextDialogsTest, AHostileTextHeightGivesTheLargestFontHeight)
{
    // 1e12 mm is about 3.9e13 thousandths of an inch, far above the int limit of 2147483647 but
    // still within 64 bits; 1e300 exceeds those too, so the limit must be applied before any
    // integer conversion.
    for (const double millimetres : {1e300, 1e12}) {
        area(1).ArialFontHeightMM = millimetres;
        CAreaVirevevo edited = area(1);
        AreaTextFont::ApplyTextHeight(panel(), area(1), &edited);
        EXPECT_EQ(edited.LogFont1.lfHeight, std::numeric_limits<std::int32_t>::max()) << millimetres;
    }
}
