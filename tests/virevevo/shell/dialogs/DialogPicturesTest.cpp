/*
 * Puts dialogs into a prepared state, renders their windows to images and stores those for a
 * person to look at. The tests set up the panel or the dialog's entries and end in keep, which
 * waits for the window to be active, grabs it, checks its colours and hands the image to
 * keepTestPicture. The dialogs are shown directly, so no scripted user acts in them.
 */
#include "DialogFixture.h"
#include "TestPictures.h"

#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/shell/dialogs/ButtonInputDlg.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"
#include "virevevo/shell/dialogs/MoreOrderInfo.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <set>

namespace {

// What each dialog looks like, written where a person can look at it, with a check that
// the picture holds a finished window rather than an empty one.
class DialogPicturesTest : public DialogFixture
{
protected:
    void keep(QWidget &dialog, const QString &name)
    {
        showActive(dialog);
        const QImage picture = dialog.grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // Samples every third pixel of every third row: a picture of 300 by 200 gives 100 by 67
        // samples. A window painted in one flat colour leaves a single entry in the set and fails
        // the check for more than 3.
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 3u) << name.toStdString();
        keepTestPicture(picture, QStringLiteral("dialog-") + name);
    }

    ScriptedDialogRunner runner;
};

TEST_F(DialogPicturesTest, ButtonText)
{
    // The flag is set once by the global test environment. Without the program's fonts the picture
    // would show substitute faces, so the test stops here.
    ASSERT_TRUE(ProgramFontsRegistered());
    // Area 91 is used below, so the panel needs at least that many buttons.
    makePanel(95);
    doc.m_PanelInfo.PanelName = QStringLiteral("VISTREL-1");
    CAreaVirevevo &a = area(1);
    a.Rect = {0, 0, 900, -1000};
    a.ButtonId = 460;
    a.MaxTextLines = 2;
    a.NumTextLines = 2;
    a.IsVertical = 1;
    a.TextLine1 = QStringLiteral("LIGHTS");
    a.TextLine2 = QStringLiteral("ABC");
    a.LogFont2.lfFaceName = TextFaces::Transport;
    a.FamilyValues = {1, 0, 0, 1};
    area(91).IsButton = 1;
    CButtonInputDlg dialog(doc, 1, sound);
    showActive(dialog);
    // Focus is set once the window is active and before the grab, so the picture shows the second
    // line being edited.
    dialog.findChild<QLineEdit *>(QStringLiteral("line2"))->setFocus();
    keep(dialog, QStringLiteral("button-text"));
}

TEST_F(DialogPicturesTest, ButtonTextOfAPlainKeypad)
{
    makePanel(2);
    doc.m_PanelInfo.PanelName = QStringLiteral("BEXOL-4");
    area(1).Rect = {0, 0, 900, -1000};
    area(1).TextLine1 = QStringLiteral("DINNER");
    CButtonInputDlg dialog(doc, 1, sound);
    keep(dialog, QStringLiteral("button-text-plain"));
}

TEST_F(DialogPicturesTest, OrderInformation)
{
    makePanel(4);
    doc.m_PanelInfo.ModelId = QStringLiteral("KP-4");
    for (int i = 1; i <= 4; ++i) {
        area(i).IsButton = 1;
        area(i).IsVisible = 1;
    }
    COrderInfoDlg dialog(doc, runner);
    SOrderInfo order = completeOrder();
    order.DealerAddressLine2 = QStringLiteral("Springfield");
    order.TalvorinOrderNumber = QStringLiteral("QXR-1");
    order.ProjectName = QStringLiteral("Conference hall");
    order.OrderDescription = QStringLiteral("Engrave as shown.");
    dialog.SetOrder(order, doc.m_PanelInfo.ModelId);
    keep(dialog, QStringLiteral("order-information"));
}

TEST_F(DialogPicturesTest, CapColourReport)
{
    makePanel(3);
    for (int i = 1; i <= 3; ++i) {
        area(i).IsButton = 1;
        area(i).IsVisible = 1;
        area(i).CapColor = {0, 0, 0};
    }
    // The report is built from the panel alone; the buttons' flags and cap colours must therefore
    // be set before this.
    CMoreOrderInfo dialog(*doc.m_pPanel);
    keep(dialog, QStringLiteral("cap-colour-report"));
}

TEST_F(DialogPicturesTest, ExcludeWarning)
{
    CExcludeWarningDlg dialog(true);
    dialog.SetWarning(QStringLiteral("WARNING: 3 buttons in your order are either blank or spacers.  Unless these "
                                     "buttons are excluded, you will be charged for them."));
    keep(dialog, QStringLiteral("exclude-warning"));
}

} // namespace
