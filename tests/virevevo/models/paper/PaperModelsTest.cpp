#include "PaperFixture.h"
#include "ModelClassName.h"

#include "platform/Registry.h"
#include "virevevo/models/paper/PaperModels.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using PaperModelsTest = PaperFixture;

struct Model
{
    int classId;
    QString className;
    std::vector<const char *> names;
    int areas;
    // 0: the document's picture is kept.
    int picture;
    int printPicture;
    int lineGap;
    const char *offsets;
};

const Model Models[] = {
    {33, classNameOf<CPanel4X2>(), {"HULVAN-4"}, 6, 415, 415, 40, "4X2"},
    {34, classNameOf<CPanel5X1>(), {"HULVAN-5"}, 6, 433, 433, 80, "5X1"},
    {35, classNameOf<CPanel7X2>(), {"HULVAN-3"}, 9, 434, 434, 40, "7X2"},
    {36, classNameOf<CPanel8X8>(), {"HULVAN-2"}, 16, 436, 436, 80, "8X8"},
    {1, classNameOf<CPanelSopel1>(), {"IVREL", "IVREL-2", "DURMEL"}, 6, 443, 443, 80, "4X2"},
    {2, classNameOf<CPanelSopel>(), {"ONDAL"}, 12, 440, 440, 80, "4X2"},
    {16, classNameOf<CPanelLumova1>(), {"LUMOVA-1"}, 6, 505, 505, 80, "LUMOVA1"},
    {17, classNameOf<CPanelTarnel1>(), {"TARNEL-1", "TARNEL-2"}, 21, 0, 0, 40, "Skovel"},
};

constexpr int KeptPicture = 999;

// Each class is made by its id and by each of its names, holds its own areas, writes its
// picture and answers its print picture, line gap, dialog lines and empty parts summary.
TEST_F(PaperModelsTest, EachClassIsItsRowOfTheTable)
{
    open();
    for (const Model &m : Models) {
        SCOPED_TRACE(m.className.toStdString());
        doc->m_PanelInfo.NumButtons = 0;
        doc->m_PanelInfo.BezelColorId = 0;
        doc->m_PanelInfo.PanelImageResId = KeptPicture;
        ASSERT_EQ(doc->CreatePanelByType(m.classId), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(panel().AreaArraySize(), m.areas + 1);
        EXPECT_EQ(panel().GetLineGap(), m.lineGap);
        EXPECT_EQ(panel().SetInputDlgLineCount(area(1)), 2);
        EXPECT_EQ(panel().GetMaxCharsPerLine(1), 50);
        EXPECT_EQ(panel().GetMaxTextHeight(1), 80);
        EXPECT_EQ(panel().GetPartsSummary(), QString());
        panel().SetPanelBitmapId();
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.picture ? m.picture : KeptPicture);
        EXPECT_EQ(panel().GetPanelImageId(), m.printPicture ? m.printPicture : KeptPicture);
        if (m.picture) {
            EXPECT_FALSE(ProgramBitmaps::byId(m.picture).isNull());
        }
        EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
        for (const char *name : m.names) {
            ASSERT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(name)), PanelFactory::Result::Created) << name;
            EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className) << name;
        }
    }
}

// The buttons' offsets under the row's value names; the bezel's are not the model's.
TEST_F(PaperModelsTest, FixtureOffsetsAreReadUnderTheRowsNames)
{
    open();
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine,
                                          QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\LaserVirevevo"));
    int value = 10;
    for (const Model &m : Models) {
        key.setValue(QString::fromLatin1(m.offsets) + QStringLiteral("OFFSETX"), QString::number(value));
        key.setValue(QString::fromLatin1(m.offsets) + QStringLiteral("OFFSETY"), QString::number(value + 1));
        value += 10;
    }
    for (const Model &m : Models) {
        SCOPED_TRACE(m.className.toStdString());
        ASSERT_EQ(doc->CreatePanelByType(m.classId), PanelFactory::Result::Created);
        panel().LoadFixtureOffsets();
        const std::optional<QString> x =
            key.stringValue(QString::fromLatin1(m.offsets) + QStringLiteral("OFFSETX"));
        EXPECT_EQ(panel().LaserOffsets().buttonX, x->toInt());
        EXPECT_EQ(panel().LaserOffsets().buttonY, x->toInt() + 1);
        EXPECT_EQ(panel().LaserOffsets().faceplateX, 0);
        EXPECT_EQ(panel().LaserOffsets().faceplateY, 0);
    }
}

// A device database that gives a model more buttons than its own gets an area for each.
TEST_F(PaperModelsTest, TheAreaArrayIsSizedFromTheDatabase)
{
    open();
    doc->m_PanelInfo.NumButtons = 30;
    ASSERT_EQ(doc->CreatePanelByType(33), PanelFactory::Result::Created);
    EXPECT_EQ(panel().AreaArraySize(), 31);
    EXPECT_EQ(panel().LastAreaIndex(), 30);
}

// The sample's inserts load every label from the device database in their default finish.
TEST_F(PaperModelsTest, TheSampleInsertsLoadTheirLabels)
{
    const std::tuple<const char *, int, int> models[] = {{"HULVAN-4", 6, 415}, {"HULVAN-2", 16, 436},
                                                         {"TARNEL-1", 21, 420}};
    for (const auto &[name, labels, picture] : models) {
        SCOPED_TRACE(name);
        loadPaper(QString::fromLatin1(name));
        EXPECT_EQ(panel().LastAreaIndex(), labels);
        for (int i = 1; i <= labels; ++i)
            EXPECT_EQ(area(i).PanelButtonNumber, i) << i;
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, picture);
        EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
    }
}

// The kind is the current panel's: a printable panel replaced by another printable one
// leaves it set, by any other model clears it.
TEST_F(PaperModelsTest, TheKindFollowsTheCurrentPanel)
{
    open();
    ASSERT_EQ(doc->CreatePanelByType(33), PanelFactory::Result::Created);
    ASSERT_EQ(doc->CreatePanelByType(17), PanelFactory::Result::Created);
    EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
    ASSERT_EQ(doc->CreatePanelByType(7), PanelFactory::Result::Created);
    EXPECT_EQ(doc->m_strPanelKind, QString());

    // A printable panel kept aside while another is made says nothing when it goes.
    ASSERT_EQ(doc->CreatePanelByType(34), PanelFactory::Result::Created);
    std::unique_ptr<CPanelVirevevo> aside = std::move(doc->m_pPanel);
    ASSERT_EQ(doc->CreatePanelByType(35), PanelFactory::Result::Created);
    aside.reset();
    EXPECT_EQ(doc->m_strPanelKind, "PRINTABLE");
}

} // namespace
