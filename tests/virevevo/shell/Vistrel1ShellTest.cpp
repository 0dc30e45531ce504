#include "AppFixture.h"
#include "ImageProbes.h"
#include "ModelClassName.h"
#include "TestPictures.h"
#include "dialogs/DialogFixture.h"

#include "ColourPopup.h"

#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/shell/commands/CommandIds.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class Vistrel1ShellTest : public AppTest
{
protected:
    // The program started on a new layout of the keypad; false when it did not start.
    bool startKeypad()
    {
        dialog.model = QStringLiteral("VISTREL-1 Caps");
        return start();
    }
    // The main window shown at `size`, the panel at display scale.
    CVirevevoView &showWindow(QSize size)
    {
        CMainFrame &frame = *app.GetMainFrame();
        frame.resize(size);
        frame.show();
        EXPECT_FALSE(frame.GetActiveView().IsScaleToFit());
        return frame.GetActiveView();
    }
};

// The coloured-cap keypad as a user meets it: offered in the new-panel dialog, and a new
// layout of it made from its template in the device database's templates folder.
TEST_F(Vistrel1ShellTest, ANewLayoutStartsFromTheTemplate)
{
    ASSERT_TRUE(startKeypad()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelVistrel1>());
    {
        CNewFaceDlg offered(doc, false, app.FileChooser());
        ASSERT_TRUE(offered.OnInitDialog());
        EXPECT_GE(offered.ModelCombo()->findText(QStringLiteral("VISTREL-1 Caps")), 0);
    }
    const auto &panel = dynamic_cast<CPanelVistrel1 &>(*doc.m_pPanel);
    EXPECT_EQ(doc.m_PanelInfo.NumButtons, 188);
    EXPECT_EQ(doc.m_PanelInfo.BezelFinishName, "White Faceplate");
    // The template's legends, colours and division lines, placed by the device database.
    EXPECT_EQ(panel.Area(1)->TextLine1, "POWER");
    EXPECT_EQ(panel.Area(2)->TextLine2, "ON");
    EXPECT_EQ(panel.Area(91)->CapColor, (RgbColor{0, 0, 0}));
    EXPECT_EQ(panel.Area(94)->CapColor, (RgbColor{20, 99, 177}));
    EXPECT_TRUE(panel.CapArea(1)->DrawsLine(3));
    EXPECT_FALSE(panel.CapArea(169)->DrawsLine(3));
    EXPECT_EQ(panel.Area(91)->HitRect.left, 380);
    EXPECT_TRUE(panel.Area(91)->IsVisible);
    EXPECT_FALSE(panel.Area(106)->IsVisible);
    EXPECT_EQ(panel.Area(169)->Rect.left, 303);
}

// Caps picked on the view are coloured from the picker's engraving palette, a grey filler
// of the palette is refused; combined and hidden from the Options menu, the layout saves
// and opens again as it was left.
TEST_F(Vistrel1ShellTest, CapsAreColouredCombinedAndHiddenFromTheMenu)
{
    ASSERT_TRUE(startKeypad()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CMainFrame &frame = *app.GetMainFrame();
    CVirevevoView &view = showWindow({1400, 1000});
    const auto cap = [&](int i) { return doc.m_pPanel->Area(i); };
    const auto click = [&](int i, Qt::KeyboardModifiers modifiers = {}) {
        RECT r = cap(i)->HitRect;
        doc.m_pPanel->ScaleRectForDisplay(&r);
        const QRect client = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, client.center());
    };
    // The user picks a cell of the popup the command opens, and presses Enter.
    const auto pickColour = [&](CColourPopup::Cell cell) {
        bool shown = false;
        QTimer::singleShot(0, &frame, [&] {
            auto *popup = frame.findChild<CColourPopup *>();
            ASSERT_NE(popup, nullptr);
            shown = true;
            popup->SelectCell(cell);
            popup->FinishSelection(CColourPopup::Accept);
        });
        frame.Commands().Run(CommandId::OptionsButtonCapColor);
        EXPECT_TRUE(shown);
    };
    const RgbColor red{155, 9, 9};
    const RgbColor blueGray = cap(97)->CapColor;

    click(97);
    ASSERT_TRUE(cap(97)->IsSelected);
    const bool modified = doc.IsModified();
    pickColour({2, 1});
    EXPECT_EQ(cap(97)->CapColor, blueGray) << "a grey filler is no cap colour";
    EXPECT_EQ(doc.IsModified(), modified);
    click(94);
    click(95, Qt::ControlModifier);
    ASSERT_TRUE(cap(94)->IsSelected && cap(95)->IsSelected && !cap(97)->IsSelected);
    pickColour({0, 0});
    EXPECT_EQ(cap(94)->CapColor, red);
    EXPECT_EQ(cap(95)->CapColor, red);
    EXPECT_EQ(cap(97)->CapColor, blueGray);
    EXPECT_TRUE(doc.IsModified());

    // Two caps side by side into their long cap, which takes their common colour.
    frame.Commands().Run(CommandId::OptionsCombineButtonCaps);
    EXPECT_FALSE(cap(94)->IsVisible || cap(95)->IsVisible);
    ASSERT_TRUE(cap(107)->IsVisible);
    EXPECT_EQ(cap(107)->CapColor, red);
    click(97);
    frame.Commands().Run(CommandId::OptionsHideButtons);
    EXPECT_TRUE(cap(97)->IsHidden);
    EXPECT_TRUE(cap(175)->IsVisible) << "the text area derived from the hidden cap";

    doc.m_OrderInfo = completeOrder();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Coloured.egr"));
    files.saveAnswer = path;
    doc.OnFileSave();
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc.OpenLayoutFile(path)) << shownTexts().join('|').toStdString();
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), classNameOf<CPanelVistrel1>());
    EXPECT_EQ(cap(107)->CapColor, red);
    EXPECT_TRUE(cap(107)->IsVisible);
    EXPECT_FALSE(cap(94)->IsVisible || cap(95)->IsVisible);
    EXPECT_TRUE(cap(97)->IsHidden);
    EXPECT_FALSE(cap(97)->IsVisible);
    EXPECT_TRUE(cap(175)->IsVisible);
    EXPECT_EQ(cap(97)->CapColor, blueGray);

    // Unhide all brings the cap back and sends its stand-in away.
    frame.Commands().Run(CommandId::OptionsUnhideAllButtons);
    EXPECT_TRUE(cap(97)->IsVisible);
    EXPECT_FALSE(cap(175)->IsVisible);
}

// Scrolled down, the window shows each cap in its colour where the cap is, under its text
// area: what is placed in device pixels is moved by the scroll once.
TEST_F(Vistrel1ShellTest, AScrolledWindowShowsTheCapsWhereTheyAre)
{
    ASSERT_TRUE(startKeypad()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    CVirevevoView &view = showWindow({700, 450});
    view.verticalScrollBar()->setValue(150);
    const int scrolled = view.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const QImage shot = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    keepTestPicture(shot, QStringLiteral("vistrel1-scrolled-window"));
    for (const int i : {94, 98, 100}) {
        SCOPED_TRACE(i);
        const CAreaVirevevo &cap = *doc.m_pPanel->Area(i);
        RECT r = cap.HitRect;
        doc.m_pPanel->ScaleRectForDisplay(&r);
        const QRect inner = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized().adjusted(8, 8, -8, -8);
        EXPECT_GE(countNear(shot, inner.translated(0, -scrolled), cap.CapColor.toQColor(), 30),
                  inner.width() * inner.height() * 9 / 10);
    }
}

} // namespace
