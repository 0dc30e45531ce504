/*
 * Picks a letter size in the button-text dialog and follows it through the area's font height, a
 * saved layout file and a second opening of the dialog. Each case names the model, the sizes its
 * list must hold, the one to pick and the height that must result. The fixture's scripted runner
 * plays the dealer: its callback is set before each EditAreaText call, and results leave the
 * dialog through captured locals that are checked afterwards.
 */
#include "AppFixture.h"
#include "TestPictures.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// One model's expectations; in each case listed below, height is ten times the number in chosen,
// such as "6" and 60.
struct SizeCase
{
    const char *model;
    QStringList offered;
    const char *chosen;
    int height;
};

// The button-text dialog's size list holds the sizes the panel offers; the size chosen
// there is the text's, is saved with the layout and shows again when the text is edited
// after the layout was opened again.
class ButtonTextSizeList : public AppTest, public ::testing::WithParamInterface<SizeCase>
{
protected:
    // The first area whose text the dealer may edit.
    static int editableArea(const CPanelVirevevo &panel)
    {
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            if (panel.CanEditAreaText(i) && panel.Area(i)->IsButton)
                return i;
        }
        // No area has index 0, so the caller can assert on it before editing.
        return 0;
    }

    static QStringList entries(const QComboBox &list)
    {
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.itemText(i);
        return all;
    }

    CountingErrorSound sound;
    ScriptedDialogRunner textRunner;
};

// The dialog with its size list opened below it, as the dealer sees it.
QImage dialogWithOpenList(QDialog &dialog, QComboBox &list)
{
    // The popup is a window of its own and is missing from a grab of the dialog, so both are
    // grabbed separately and painted into one picture.
    list.showPopup();
    QWidget *popup = list.view()->window();
    const QImage window = dialog.grab().toImage();
    const QImage opened = popup->grab().toImage();
    const QPoint at = list.mapTo(&dialog, QPoint(0, list.height()));
    // The picture grows downwards when the list reaches below the dialog; its width stays the
    // dialog's, so a wider list is cut at the right.
    QImage shot(window.width(), std::max(window.height(), at.y() + opened.height()), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawImage(0, 0, window);
    painter.drawImage(at, opened);
    painter.end();
    list.hidePopup();
    return shot;
}

TEST_P(ButtonTextSizeList, OffersThePanelsSizesAndKeepsTheOneChosen)
{
    const SizeCase &c = GetParam();
    dialog.model = QString::fromLatin1(c.model);
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    // The callback is assigned to textRunner after this call and runs is read back from it, so the
    // view has to work with this very object.
    app.GetMainFrame()->GetActiveView().Input().SetDialogServices(textRunner, sound);
    const int index = editableArea(*doc.m_pPanel);
    ASSERT_NE(index, 0);

    QStringList offered;
    textRunner.user = [&](QDialog &d) {
        auto *list = d.findChild<QComboBox *>(QStringLiteral("size"));
        // A failed ASSERT inside the lambda leaves only the lambda; the test body carries on after
        // EditAreaText.
        ASSERT_TRUE(list);
        offered = entries(*list);
        const int chosen = list->findText(QString::fromLatin1(c.chosen));
        ASSERT_GE(chosen, 0);
        list->setCurrentIndex(chosen);
        // Setting the index from code does not emit activated, which Qt reserves for a user's
        // choice, so it is emitted by hand.
        Q_EMIT list->activated(chosen);
        if (testPicturesWanted())
            keepTestPicture(dialogWithOpenList(d, *list),
                            QStringLiteral("button-text-sizes-") + dialog.model.section(QLatin1Char(' '), 0, 0).toLower());
        d.accept();
    };
    doc.m_pPanel->EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(doc.m_pPanel->Area(index)->LogFont1.lfHeight, c.height);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Sizes.egr"));
    ASSERT_TRUE(saveCompleted(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc.OpenLayoutFile(path));
    // The panel is reached through doc again, so this reads the panel the document holds after
    // opening.
    EXPECT_EQ(doc.m_pPanel->Area(index)->LogFont1.lfHeight, c.height);
    QString shown;
    textRunner.user = [&](QDialog &d) {
        shown = d.findChild<QComboBox *>(QStringLiteral("size"))->currentText();
        // This second visit only reads the list, so nothing is confirmed.
        d.reject();
    };
    doc.m_pPanel->EditAreaText(index);
    // The runner's count runs on from the first edit, hence 2.
    ASSERT_EQ(textRunner.runs, 2);
    EXPECT_EQ(shown, QString::fromLatin1(c.chosen));
}

// For the VOSKAR-1 row, "10" is found at index 1 of the list, and the area must carry 100 both
// before saving and after reopening.
INSTANTIATE_TEST_SUITE_P(Sample, ButtonTextSizeList,
                         ::testing::Values(SizeCase{"BEXOL-2 Keypad", {"6", "8"}, "6", 60},
                                           SizeCase{"VOSKAR-1 Bezel", {"8", "10"}, "10", 100},
                                           SizeCase{"KIPPEL-1 Keypad", {"10", "12"}, "12", 120}),
                         [](const auto &param) {
                             return QString::fromLatin1(param.param.model).section(QLatin1Char(' '), 0, 0)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
