#include "UserFileSave.h"
#include "ModelClassName.h"
#include "TestPictures.h"

#include "virevevo/models/wallboxes/WallBoxModels.h"
#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A lighting wall box on the program's main road, with the real main frame and view:
// chosen in the new-panel dialog, its display mode switched with the view's push-button,
// saved with File Save and opened again.
class WallBoxesEndToEnd : public AppTest
{
protected:
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    CVirevevoView &view() { return app.GetMainFrame()->GetActiveView(); }

    // The push-button on show; null when there is none.
    QPushButton *modeButton()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPushButton *> buttons = view().findChildren<QPushButton *>(QStringLiteral("ModeButton"));
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
    int mode() { return static_cast<CTwoModePanel &>(*doc().m_pPanel).Mode(); }
    // The caps of 1..6 in the layout and not excluded: those a click can select.
    QList<int> activeCaps()
    {
        QList<int> active;
        for (int i = 1; i <= 6; ++i) {
            const CAreaVirevevo &area = *doc().m_pPanel->Area(i);
            if (area.IsVisible && !area.IsHidden)
                active << i;
        }
        return active;
    }

    void save(const QString &path) { saveAsUser(app, files, path); }

    UserFileSave saveAsUser;
};

// DORNIX-1 starts in adjust mode; the view's push-button switches to preset mode, its
// picture and caps; a layout saved in preset mode opens in adjust mode.
TEST_F(WallBoxesEndToEnd, Dornix1SwitchesWithTheViewsButtonAndReopensInAdjustMode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dornix1.egr"));
    dialog.model = QStringLiteral("DORNIX-1 Wall Box");
    ASSERT_TRUE(start());
    ASSERT_TRUE(doc().m_pPanel);
    EXPECT_EQ(doc().m_PanelInfo.PanelImageResId, 224);
    ASSERT_TRUE(modeButton());
    EXPECT_EQ(modeButton()->text(), "To Preset Mode");
    EXPECT_EQ(activeCaps(), (QList<int>{1, 2, 5, 6}));
    doc().m_pPanel->Area(5)->TextLine1 = QStringLiteral("LOBBY");

    modeButton()->click();
    EXPECT_EQ(mode(), CTwoModePanel::PresetMode);
    EXPECT_EQ(doc().m_PanelInfo.PanelImageResId, 222);
    ASSERT_TRUE(modeButton());
    EXPECT_EQ(modeButton()->text(), "To Adjust Mode");
    EXPECT_EQ(activeCaps(), (QList<int>{1, 2, 3, 4}));
    doc().m_pPanel->Area(3)->TextLine1 = QStringLiteral("PATIO");
    doc().SetModifiedFlag(true);

    // The window as the dealer sees it: the preset picture and the button below the caps.
    if (testPicturesWanted()) {
        app.GetMainFrame()->resize(420, 640);
        QImage shot(app.GetMainFrame()->size(), QImage::Format_ARGB32);
        app.GetMainFrame()->render(&shot);
        keepTestPicture(shot, QStringLiteral("wallbox-dornix1-preset-window"));
    }

    save(path);
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
    EXPECT_FALSE(doc().IsModified());
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc().m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc().m_pPanel), classNameOf<CPanelDornix1>());
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(doc().m_PanelInfo.PanelImageResId, 224);
    ASSERT_TRUE(modeButton());
    EXPECT_EQ(modeButton()->text(), "To Preset Mode");
    EXPECT_EQ(activeCaps(), (QList<int>{1, 2, 5, 6}));
    EXPECT_EQ(doc().m_pPanel->Area(5)->TextLine1, QStringLiteral("LOBBY"));
    EXPECT_EQ(doc().m_pPanel->Area(3)->TextLine1, QStringLiteral("PATIO"));
}

// DORNIX-25 keeps one mode: no button, and the view's command leaves it as it is.
TEST_F(WallBoxesEndToEnd, Dornix25HasNoButtonAndIgnoresTheCommand)
{
    dialog.model = QStringLiteral("DORNIX-25 Wall Box");
    ASSERT_TRUE(start());
    ASSERT_TRUE(doc().m_pPanel);
    EXPECT_FALSE(modeButton());
    view().OnSetModeButton();
    EXPECT_EQ(mode(), CTwoModePanel::AdjustMode);
    EXPECT_EQ(doc().m_PanelInfo.PanelImageResId, 330);
}

} // namespace
