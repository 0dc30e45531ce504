// The picker with the sample panel-definition database loaded, so that a panel is
// current. A test program of its own: the database stays loaded for the process.
#include "ColourPickerFixture.h"
#include "FontFaces.h"
#include "ZQFontDialog.h"

#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"

#include <QFontDatabase>

namespace {

class PanelTypeTest : public ColourPickerTest
{
protected:
    void SetUp() override
    {
        ColourPickerTest::SetUp();
        // Panels are read from the folder the registry names when they are first asked about.
        RegistryKey::create(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
            .setValue(QStringLiteral("TalvorinDBPath"), sampleDir() + QStringLiteral("/PanelDefinitions/New"));
        ASSERT_EQ(pnlGetLoadPanels(), 0);
    }
};

TEST_F(PanelTypeTest, APanelsDisplayTypeChoosesThePalette)
{
    struct Case
    {
        const char *panel;
        std::size_t entries;
        bool customBox;
        const char *first;
    };
    const std::vector<Case> cases{
        {"KORVEL-CH", 64, false, "Black (0,0,0)"},     // 64 colours: the cube by luminance
        {"KORVEL-HULVAN", 4, false, "Black (0,0,0)"},  // four greys
        {"LORVEX-8", 48, true, "(255,128,128)"},       // many colours
        {"BROWSER", 48, true, "(255,128,128)"},        // true colour
    };
    for (const Case &c : cases) {
        ASSERT_EQ(pnlSetCurrentPanelType(c.panel), 0) << c.panel;
        bool customBox = false;
        pick(-1, 0, [&](CColourPopup &popup) {
            customBox = !popup.customBoxRect().isEmpty();
            press(popup, {Qt::Key_Escape});
        });
        ASSERT_EQ(ProcessPalette().size(), c.entries) << c.panel;
        EXPECT_EQ(ProcessPalette().front().szName, QString::fromLatin1(c.first)) << c.panel;
        EXPECT_EQ(customBox, c.customBox) << c.panel;
    }
}

// Every face the font dialog offers, by its answer to the dialog.
QStringList offeredFaces(ScriptedDialogs &dialogs, QWidget *parent, int faceSet)
{
    QStringList offered;
    dialogs.scripts.push_back(Accepting<CZQFontDialog>([&](CZQFontDialog &dialog) { offered = dialog.offeredFaces(); }));
    LOGFONT lf = DefaultLogFont();
    EXPECT_EQ(zunkGetFont(parent, &lf, faceSet, 1), 0);
    return offered;
}

TEST_F(PanelTypeTest, ABrowserPanelOffersTheShortListOfWebFaces)
{
    ASSERT_EQ(pnlSetCurrentPanelType("BROWSER"), 0);
    const QStringList browser = offeredFaces(dialogs, parent.get(), 0);
    EXPECT_TRUE(browser.contains(QStringLiteral("Arial")));
    for (const QString &face : browser)
        EXPECT_TRUE(AllowedFaces(1).contains(face, Qt::CaseInsensitive)) << face.toStdString();

    ASSERT_EQ(pnlSetCurrentPanelType("LORVEX-8"), 0);
    EXPECT_EQ(offeredFaces(dialogs, parent.get(), 0), FontconfigFaces().faces());
}

} // namespace
