/*
 * Checks the font dialog that zunkGetFont opens, and the list of faces read from fontconfig. The
 * fixture replaces the dialog and face services, so results do not depend on the fonts installed;
 * pickFont queues a script, makes the call and leaves the answer in lf. The last test is the
 * exception: it asks the real fontconfig and needs a system where the web names are bound to
 * installed faces.
 */
#include "FontFaces.h"
#include "ScriptedDialogs.h"
#include "ZQFontDialog.h"
#include "zunkib32/Zunkib32.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace {

// Faces a system might have: every web face of both lists, in other letter cases too,
// and faces of neither.
class InjectedFaces : public IFontFaceSource
{
public:
    // The odd letter case of "arial" and "TIMES NEW ROMAN" shows that face sets match names
    // without regard to case and offer them in the system's own spelling.
    QStringList faces() const override
    {
        return {QStringLiteral("arial"), QStringLiteral("Comic Sans MS"), QStringLiteral("Courier"),
                QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans"), QStringLiteral("Georgia"),
                QStringLiteral("Impact"), QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
                QStringLiteral("MS Serif"), QStringLiteral("Symbol"), QStringLiteral("Tahoma"),
                QStringLiteral("TIMES NEW ROMAN"), QStringLiteral("Trebuchet MS"), QStringLiteral("Verdana"),
                QStringLiteral("Webdings"), QStringLiteral("Wingding")};
    }
};

class FontPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are handed over as pointers to members of this fixture, so TearDown has to
        // put the previous ones back before the members are destroyed.
        m_previous = zunkSetServices({&dialogs, nullptr, &faces});
        parent = std::make_unique<QWidget>();
        InitDefaultLogFont(&lf);
    }
    void TearDown() override { zunkSetServices(m_previous); }

    // Runs zunkGetFont and looks at its dialog, which the script answers.
    int pickFont(int faceSet, int allowEffects, std::function<int(CZQFontDialog &)> script)
    {
        // The script is captured by value, so the queued function owns its copy. A dialog of
        // another type fails the test and is rejected, so the call still returns.
        dialogs.scripts.push_back([script](QDialog &dialog) {
            auto *fonts = qobject_cast<CZQFontDialog *>(&dialog);
            EXPECT_TRUE(fonts);
            return fonts ? script(*fonts) : static_cast<int>(QDialog::Rejected);
        });
        return zunkGetFont(parent.get(), &lf, faceSet, allowEffects);
    }

    ScriptedDialogs dialogs;
    InjectedFaces faces;
    std::unique_ptr<QWidget> parent;
    LOGFONT lf;

private:
    ZunkibServices m_previous;
};

TEST_F(FontPickerTest, FaceSetsLimitTheFacesAndTheEffects)
{
    struct Case
    {
        int faceSet;
        int allowEffects;
        QStringList offered;
        bool strikeOutShown;
        bool effectsEnabled;
    };
    // Sets 1 and 2 each pick their own faces from the injected ones, set 3 finds none here, and
    // set 0 offers them all. Only set 0 shows the strike-out box. allowEffects enables or disables
    // both boxes but does not hide them.
    const std::vector<Case> cases{
        {1, 1, {"arial", "Courier", "Courier New", "MS Sans Serif", "MS Serif", "TIMES NEW ROMAN"}, false, true},
        {2, 1, {"arial", "Comic Sans MS", "Courier New", "Georgia", "Impact", "Symbol", "Tahoma",
                "TIMES NEW ROMAN", "Trebuchet MS", "Verdana", "Webdings", "Wingding"}, false, true},
        {3, 1, {}, false, true},
        {0, 0, InjectedFaces().faces(), true, false},
    };
    for (const Case &c : cases) {
        QStringList offered;
        bool strikeOutShown = false;
        bool underlineEnabled = false;
        bool strikeOutEnabled = false;
        pickFont(c.faceSet, c.allowEffects, [&](CZQFontDialog &dialog) {
            offered = dialog.offeredFaces();
            // isVisibleTo tells whether the box would show along with the dialog, so the check
            // does not depend on the dialog being on the screen.
            strikeOutShown = dialog.strikeOutBox()->isVisibleTo(&dialog);
            strikeOutEnabled = dialog.strikeOutBox()->isEnabled();
            underlineEnabled = dialog.underlineBox()->isEnabled();
            EXPECT_TRUE(dialog.underlineBox()->isVisibleTo(&dialog));
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_EQ(offered, c.offered) << c.faceSet;
        EXPECT_EQ(strikeOutShown, c.strikeOutShown) << c.faceSet;
        EXPECT_EQ(underlineEnabled, c.effectsEnabled) << c.faceSet;
        EXPECT_EQ(strikeOutEnabled, c.effectsEnabled) << c.faceSet;
    }
}

TEST_F(FontPickerTest, OkAnswersTheChosenFontAndCancelKeepsIt)
{
    // The dialog offers no choice of character set here, so this value must come through an
    // accepted choice unchanged.
    lf.lfCharSet = 2;
    EXPECT_EQ(pickFont(0, 1, [](CZQFontDialog &dialog) {
                  EXPECT_EQ(dialog.faceList()->currentItem()->text(), QStringLiteral("arial"));
                  dialog.faceList()->setCurrentItem(dialog.faceList()->findItems(QStringLiteral("Georgia"), Qt::MatchExactly).first());
                  // The entry at index 3 is bold italic, checked below as weight 700 with italic
                  // set.
                  dialog.styleList()->setCurrentIndex(3);
                  dialog.sizeList()->setCurrentText(QStringLiteral("14"));
                  dialog.underlineBox()->setChecked(true);
                  return static_cast<int>(QDialog::Accepted);
              }),
              0);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Georgia"));
    // Heights are kept in tenths of a point size: 14 becomes 140.
    EXPECT_EQ(lf.lfHeight, 140);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 2);

    // The whole structure is compared, so a cancelled dialog may not change a single field, not
    // just the size that was edited.
    const LOGFONT before = lf;
    EXPECT_EQ(pickFont(0, 1, [](CZQFontDialog &dialog) {
                  dialog.sizeList()->setCurrentText(QStringLiteral("30"));
                  return static_cast<int>(QDialog::Rejected);
              }),
              1);
    EXPECT_EQ(lf, before);
}

TEST_F(FontPickerTest, AFaceOutsideTheSetAndAnUnusualWeightAreKept)
{
    // "RomanD" is not in set 1, and 600 is neither the normal nor the bold weight. Accepting
    // without touching anything must give both back rather than the nearest entry on the lists.
    lf.lfFaceName = QStringLiteral("RomanD");
    lf.lfWeight = 600;
    lf.lfStrikeOut = 1;
    EXPECT_EQ(pickFont(1, 1, [](CZQFontDialog &dialog) {
                  EXPECT_EQ(dialog.faceList()->currentItem(), nullptr);
                  return static_cast<int>(QDialog::Accepted);
              }),
              0);
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("RomanD"));
    EXPECT_EQ(lf.lfWeight, 600);
    // Set 1 hides the strike-out box, yet the flag is kept.
    EXPECT_EQ(lf.lfStrikeOut, 1);
}

TEST_F(FontPickerTest, NoParentAnswersMinusOne)
{
    EXPECT_EQ(zunkGetFont(nullptr, &lf, 0, 1), -1);
    // The missing parent is answered before any dialog is opened.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(FontconfigFaces, OffersTheWebNamesFontconfigBindsToInstalledFaces)
{
    const QStringList faces = FontconfigFaces().faces();
    // Liberation Sans stands in for Arial, and is listed under both names.
    EXPECT_TRUE(faces.contains(QStringLiteral("Arial")));
    // The bound name is added to the installed face's own name and does not replace it.
    EXPECT_TRUE(faces.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(faces.contains(QStringLiteral("Times New Roman")));
    // A name fontconfig fills in only with a generic default face is not a face.
    EXPECT_FALSE(faces.contains(QStringLiteral("MS Sans Serif")));
    // Fontconfig finds some font for any name asked, so a match alone does not prove that a face
    // exists.
    EXPECT_FALSE(faces.contains(QStringLiteral("Wingding")));
}

} // namespace
