/*
 * Exercises small controls and helper functions whose dialogs, messages and file choosers would
 * normally wait for a user. The fixture swaps in scripted services before each test and puts the
 * earlier ones back afterwards. A test queues its answers first, then drives the control, then
 * checks both the result and what the service was asked. The last test, on the modify dialog and
 * the drag cursor, runs without the fixture because it uses none of these services.
 */
#include "ScriptedMessageService.h"

#include "ostrel/AutoComboBox.h"
#include "ostrel/ColorSquareWnd.h"
#include "ostrel/FileDialogs.h"
#include "ostrel/LibraryResources.h"
#include "ostrel/OstrelServices.h"
#include "ostrel/PopupMenu.h"
#include "ostrel/WindowUtilities.h"

#include "platform/FileChooser.h"

#include <QColorDialog>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Answers the dialogs from the test: the colour dialog gets a colour, or is cancelled.
class ScriptedDialogs : public IOstrelDialogRunner
{
public:
    // Returns at once instead of starting an event loop. Each call is counted, whatever the dialog
    // is, and a dialog other than the colour dialog is always rejected.
    int exec(QDialog &dialog) override
    {
        ++runs;
        if (auto *colours = qobject_cast<QColorDialog *>(&dialog)) {
            offered = colours->currentColor();
            if (!answer.isValid())
                return QDialog::Rejected;
            // The colour has to be set before accept(), which takes the current colour as the
            // selected one.
            colours->setCurrentColor(answer);
            colours->accept();
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    // An invalid colour, the default, means that the user cancels.
    QColor answer;
    // The colour the dialog showed when it opened, read before the answer replaces it.
    QColor offered;
    int runs = 0;
};

class ScriptedFiles : public IFileChooser
{
public:
    QString openFile(const QString &, const QString &, const QString &) override { return next(); }
    QString saveFile(const QString &, const QString &, const QString &, const QString &) override { return next(); }
    // Records caption and start folder joined by a bar, so that one comparison covers both.
    QString chooseFolder(const QString &caption, const QString &folder) override
    {
        asked = caption + QLatin1Char('|') + folder;
        return next();
    }
    // Hands out the queued answers in order, shared by all three choosers. An empty queue gives a
    // null string, which the callers under test take as a cancelled dialog.
    QString next()
    {
        if (answers.empty())
            return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
    QString asked;
};

class SmallControls : public ::testing::Test
{
protected:
    // The services hold pointers to this fixture's members. TearDown must put the previous set
    // back before the members are destroyed.
    void SetUp() override { previous = ZqSetServices({&dialogs, &messages, &files}); }
    void TearDown() override { ZqSetServices(previous); }

    ScriptedDialogs dialogs;
    ScriptedMessageService messages;
    ScriptedFiles files;
    OstrelServices previous;
};

TEST_F(SmallControls, AutoComboBoxCompletesAndLetsTheCompletionGo)
{
    CAutoComboBox box;
    box.addItems({QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Blueberry")});
    box.setEditText(QString());
    // Banana also starts with b, but the second letter leaves Blueberry alone. The completed part
    // is selected, so that the next key replaces it.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("bl"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Blueberry"));
    EXPECT_EQ(box.lineEdit()->selectedText(), QStringLiteral("ueberry"));
    // Backspace takes the completion away, and it does not come back.
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    // The text is "Bl" and not "bl", because completion took over the entry's own spelling of the
    // typed letters.
    EXPECT_EQ(box.currentText(), QStringLiteral("Bl"));
    box.SetAutoEnable(0);
    box.setEditText(QString());
    QTest::keyClicks(box.lineEdit(), QStringLiteral("ap"));
    EXPECT_EQ(box.currentText(), QStringLiteral("ap"));
}

TEST_F(SmallControls, ColourSquarePaintsAndChoosesItsColour)
{
    CColorSquareWnd square;
    square.resize(20, 20);
    square.SetFillColor(RGB(0, 0, 255));
    square.SetBorderColor(RGB(255, 0, 0));
    // Negative widths are all stored as -1, which draws no border: the corner pixel shows the
    // fill.
    square.SetBorderWidth(-5);
    EXPECT_EQ(square.GetBorderWidth(), -1);
    // RGB() keeps red in its lowest byte and qRgb() keeps blue there, so stored and painted
    // colours need different macros.
    EXPECT_EQ(square.grab().toImage().pixel(0, 0), qRgb(0, 0, 255));
    square.SetBorderWidth(3);
    const QImage framed = square.grab().toImage();
    // A width of 3 covers columns 0 to 2; column 3 is the first that shows the fill.
    EXPECT_EQ(framed.pixel(2, 10), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(3, 10), qRgb(0, 0, 255));

    dialogs.answer = QColor(10, 200, 30);
    QTest::mouseClick(&square, Qt::LeftButton);
    EXPECT_EQ(dialogs.offered, QColor(0, 0, 255));
    EXPECT_EQ(square.GetFillColor(), RGB(10, 200, 30));
    // A cancelled dialog keeps the colour but still counts as a run. The count of 2 at the end
    // therefore proves that the disabled click opened no dialog.
    dialogs.answer = QColor();
    QTest::mouseClick(&square, Qt::LeftButton);
    EXPECT_EQ(square.GetFillColor(), RGB(10, 200, 30));
    square.EnableLClick(0);
    QTest::mouseClick(&square, Qt::LeftButton);
    EXPECT_EQ(dialogs.runs, 2);
}

TEST_F(SmallControls, PopupMenuShowsTheFirstSubMenuOfARegisteredMenu)
{
    // The registered function builds the whole menu, but Popup shows its first submenu, here the
    // one called Edit. That is why the searches below find Copy and Paste directly.
    CPopupMenu::RegisterMenu(4101, [] {
        auto *menu = new QMenu;
        QMenu *edit = menu->addMenu(QStringLiteral("&Edit"));
        edit->addAction(QStringLiteral("&Copy"));
        edit->addAction(QStringLiteral("&Paste"));
        return menu;
    });
    QWidget target;
    CPopupMenu popup;
    popup.Popup(nullptr, &target, 4101, QPoint(40, 40));
    ASSERT_TRUE(popup.GetPopup());
    EXPECT_TRUE(popup.GetPopup()->isVisible());
    // The search ignores case but compares the ampersand as part of the text. It returns the
    // position, -1 for no match and -2 for a missing menu.
    EXPECT_EQ(ZqFindMenuItem(popup.GetPopup(), QStringLiteral("&paste")), 1);
    EXPECT_EQ(ZqFindMenuItem(popup.GetPopup(), QStringLiteral("Cut")), -1);
    EXPECT_EQ(ZqFindMenuItem(nullptr, QStringLiteral("&Copy")), -2);
    popup.GetPopup()->hide();

    // Returning 0 from OnModifyPopup stops the display after the menu has been built, so GetPopup
    // still returns a menu. With an unregistered number there is none at all.
    struct Refusing : CPopupMenu
    {
        int OnModifyPopup(QMenu *) override { return 0; }
    } refusing;
    refusing.Popup(nullptr, &target, 4101, QPoint(40, 40));
    EXPECT_FALSE(refusing.GetPopup()->isVisible());
    CPopupMenu unknown;
    unknown.Popup(nullptr, &target, 4999, QPoint(40, 40));
    EXPECT_FALSE(unknown.GetPopup());
}

TEST_F(SmallControls, FileDialogInsistsOnExistingFilesAndFoldersAreChosen)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("there.txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = folder.filePath(QStringLiteral("gone.txt"));
    // One DoModal uses up both answers: the missing file brings a message and a second question,
    // the existing one ends the loop. The next DoModal finds the queue empty and is cancelled.
    files.answers = {missing, existing};
    CMyFileDlg dialog(1, QStringLiteral("txt"), QString(), 0, QStringLiteral("Texts (*.txt)"), nullptr);
    EXPECT_EQ(dialog.DoModal(), CMyFileDlg::IDOK);
    EXPECT_EQ(dialog.GetPathName(), existing);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("File not found: ") + missing});
    EXPECT_EQ(dialog.DoModal(), CMyFileDlg::IDCANCEL);

    // The string is both the folder to start from and the result. A cancelled choice returns 0 and
    // leaves it as it was.
    QString chosen = folder.path();
    files.answers = {QStringLiteral("/srv/projects")};
    EXPECT_EQ(CChooseDirDlg::GetDirectory(chosen, nullptr, 1, QStringLiteral("Project folder")), 1);
    EXPECT_EQ(chosen, QStringLiteral("/srv/projects"));
    EXPECT_EQ(files.asked, QStringLiteral("Project folder|") + folder.path());
    EXPECT_EQ(CChooseDirDlg::GetDirectory(chosen, nullptr, 0, QString()), 0);
    EXPECT_EQ(chosen, QStringLiteral("/srv/projects"));
}

TEST_F(SmallControls, MinMaxCharsChecksSavingAndLimitsLoading)
{
    const struct
    {
        const char *value;
        bool passes;
        const char *message;
    } cases[] = {
        {"abcde", true, nullptr},
        {"abc", true, nullptr},
        {"abcdef", false, "Please enter no more than 5 characters."},
        {"ab", false, "Please enter at least 3 characters"},
    };
    for (const auto &c : cases) {
        // The messages pile up over the loop, so each case starts from an empty record.
        messages.shown.clear();
        EXPECT_EQ(DDV_MinMaxChars(true, nullptr, QString::fromUtf8(c.value), 3, 5), c.passes) << c.value;
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.value;
    }
    QLineEdit edit;
    // With false as the first argument the function loads: the maximum becomes the edit's own
    // limit and typing cannot exceed it.
    EXPECT_TRUE(DDV_MinMaxChars(false, &edit, QStringLiteral("abcde"), 3, 5));
    EXPECT_EQ(edit.maxLength(), 5);
}

QStringList entries(const QListWidget &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.item(i)->text();
    return texts;
}

TEST_F(SmallControls, SortedListBoxes)
{
    QListWidget box;
    // Each number is the row where the text must land, with case ignored. M goes in at 1, ahead of
    // the equal m, which gives c, M, m, x; then e takes row 1 between c and M.
    const std::pair<const char *, int> inserted[] = {{"m", 0}, {"c", 0}, {"x", 2}, {"M", 1}, {"e", 1}};
    for (const auto &[text, position] : inserted)
        EXPECT_EQ(ZqAddLBString(&box, QString::fromUtf8(text), 1), position) << text;
    EXPECT_EQ(entries(box), (QStringList{"c", "e", "M", "m", "x"}));
    const QString find = QStringLiteral("X");
    EXPECT_EQ(ZqFindLBString(&box, &find, 1, 0), 4);
    EXPECT_EQ(ZqFindLBString(&box, &find, 0, 0), -1);
    // The last argument deletes the entry found. The row returned is the one it had before, so 4
    // is right although the box now has only rows 0 to 3.
    EXPECT_EQ(ZqFindLBString(&box, &find, 1, 1), 4);
    EXPECT_EQ(box.count(), 4);
    // A box that is not sorted can hide an entry from the search.
    QListWidget unsorted;
    unsorted.addItems({"z", "a", "b"});
    const QString z = QStringLiteral("z");
    // A scan from the top would meet z in row 0. The search relies on sorted order instead, so
    // callers must keep the box sorted.
    EXPECT_EQ(ZqFindLBString(&unsorted, &z, 0, 0), -1);
}

TEST_F(SmallControls, ToolBarDockedRightOfAnother)
{
    QMainWindow window;
    window.resize(800, 200);
    auto *first = window.addToolBar(QStringLiteral("first"));
    first->addAction(QStringLiteral("One"));
    auto *last = window.addToolBar(QStringLiteral("last"));
    last->addAction(QStringLiteral("Three"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *middle = new QToolBar(QStringLiteral("middle"));
    middle->addAction(QStringLiteral("Two"));
    // Despite the function's name, the new bar ends up to the right of the given one, on the same
    // row and ahead of the bar that followed it.
    ZqDockControlBarLeftOf(&window, middle, first);
    EXPECT_EQ(window.toolBarArea(middle), Qt::TopToolBarArea);
    EXPECT_EQ(middle->y(), first->y());
    EXPECT_LT(first->x(), middle->x());
    EXPECT_LT(middle->x(), last->x());
}

} // namespace

namespace {

TEST(LibraryResources, ModifyDialogAndDragCursor)
{
    CModifyDlg dialog(QStringLiteral("old"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify"));
    // The edit is found by its object name, which is the control number as text.
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("1000"));
    ASSERT_TRUE(edit);
    dialog.show();
    // Selecting everything makes the typed text replace "old" instead of joining it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("new text"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), QStringLiteral("new text"));
    const QCursor cursor = ZqDragCursor();
    EXPECT_EQ(cursor.bitmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor.bitmap().depth(), 1);
}

} // namespace
