#include "ModelFamilyFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/models/wallboxes/WallBoxBitmaps.h"
#include "virevevo/models/wallboxes/WallBoxModels.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using WallBoxModelsTest = ModelFamilyFixture;

struct Model
{
    const char *name;
    // 0 for a class made only by its model name.
    int classId;
    QString className;
    int buttons;
    int adjustPicture;
    // The picture after one toggle: the preset picture of a two-mode box, else the same.
    int toggledPicture;
    int printPicture;
};

const Model Models[] = {
    {"DORNIX-1", 47, classNameOf<CPanelDornix1>(), 6, 224, 222, 218},
    {"DORNIX-21", 48, classNameOf<CPanelDornix21>(), 5, 328, 327, 329},
    {"DORNIX-22", 49, classNameOf<CPanelDornix22>(), 5, 328, 327, 329},
    {"DORNIX-23", 67, classNameOf<CPanelDornix23>(), 3, 326, 325, 218},
    {"DORNIX-24", 68, classNameOf<CPanelDornix24>(), 3, 326, 325, 218},
    {"DORNIX-27", 70, classNameOf<CPanelDornix27>(), 3, 334, 333, 334},
    {"DORNIX-28", 71, classNameOf<CPanelDornix28>(), 3, 334, 333, 334},
    {"DORNIX-17", 66, classNameOf<CPanelDornix17>(), 7, 320, 321, 320},
    {"DORNIX-18", 69, classNameOf<CPanelDornix18>(), 5, 322, 323, 322},
    {"DORNIX-25", 51, classNameOf<CPanelDornix25>(), 4, 330, 330, 330},
    {"DORNIX-26", 53, classNameOf<CPanelDornix26>(), 4, 330, 330, 330},
    {"DORNIX-7", 0, classNameOf<CPanelDornix7>(), 3, 219, 219, 219},
    {"DORNIX-8", 50, classNameOf<CPanelDornix8>(), 3, 223, 223, 218},
    {"DORNIX-9", 52, classNameOf<CPanelDornix9>(), 3, 223, 223, 218},
    {"DORNIX-10", 0, classNameOf<CPanelDornix10>(), 3, 221, 221, 218},
    {"DORNIX-2", 19, classNameOf<CPanelDornix2>(), 4, 176, 176, 176},
    {"DORNIX-11", 18, classNameOf<CPanelDornix33>(), 4, 176, 176, 176},
};

// Every class is made by its model name and, where it has one, by its class id, with an
// area for each of its buttons; its pictures follow the mode on the screen, and paper
// takes its print picture. The pictures are ours; the drawn faceplates have none.
TEST_F(WallBoxModelsTest, EachClassIsMadeWithItsButtonsAndPicturesPerModeAndForPrint)
{
    for (const Model &m : Models) {
        SCOPED_TRACE(m.name);
        load(QString::fromLatin1(m.name));
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(doc->m_PanelInfo.NumButtons, m.buttons);
        EXPECT_EQ(panel().AreaArraySize(), m.buttons + 1);
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.adjustPicture);
        EXPECT_EQ(panel().GetPanelImageId(), m.printPicture);
        for (const int picture : {m.adjustPicture, m.toggledPicture, m.printPicture})
            EXPECT_EQ(ProgramBitmaps::byId(picture).isNull(), picture == 176) << picture;

        // A box without modes has nothing to switch.
        IModeSwitch *modes = dynamic_cast<IModeSwitch *>(&panel());
        const auto toggle = [modes] {
            if (modes)
                modes->ToggleMode();
        };
        toggle();
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.toggledPicture);
        EXPECT_EQ(panel().GetPanelImageId(), m.printPicture == 219 ? m.toggledPicture : m.printPicture);
        toggle();
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, m.adjustPicture);

        if (m.classId != 0) {
            EXPECT_EQ(doc->CreatePanelByType(m.classId), PanelFactory::Result::Created);
            EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        }
        EXPECT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(m.name)), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
    }
}

// The sample's areas stand on the caps and strips the screen pictures draw, in both
// modes; strips are the areas outside the tab order.
TEST_F(WallBoxModelsTest, TheSampleAreasStandWhereThePicturesDrawThem)
{
    for (const Model &m : Models) {
        if (m.adjustPicture == 176)
            continue;
        SCOPED_TRACE(m.name);
        load(QString::fromLatin1(m.name));
        for (const int picture : {m.adjustPicture, m.toggledPicture}) {
            const std::span<const WallBoxBitmaps::CapPlace> places = WallBoxBitmaps::capPlaces(picture);
            ASSERT_EQ(places.size(), std::size_t(m.buttons)) << picture;
            for (int i = 1; i <= m.buttons; ++i) {
                const WallBoxBitmaps::CapPlace &place = places[std::size_t(i - 1)];
                EXPECT_EQ(area(i).Rect, (RECT{WallBoxBitmaps::CapLeft, -place.top, WallBoxBitmaps::CapRight,
                                              -place.bottom}))
                    << i;
                const bool strip = place.bottom - place.top == WallBoxBitmaps::StripHeight;
                EXPECT_EQ(area(i).TabOrder < 0, strip) << i;
            }
        }
        EXPECT_EQ(panel().GetLineGap(), 80);
    }
}

// The model table says which models keep the texts of areas out of the layout; of the
// boxes, exactly those whose class's row has two modes, whose mode not shown has its
// caps out of the layout. Every sample box, listed or not, is held to it.
TEST_F(WallBoxModelsTest, EachSampleBoxKeepsTextsOutOfLayoutExactlyWhenItsRowHasTwoModes)
{
    int boxes = 0;
    int twoModes = 0;
    for (const QString &model : column(sampleDeviceDatabase(), "SELECT Panel_Name FROM \"Dovizero Definitions\"")) {
        if (!model.startsWith(QStringLiteral("DORNIX-")))
            continue;
        SCOPED_TRACE(model.toStdString());
        load(model);
        const auto *box = dynamic_cast<const CPanelWallBox *>(&panel());
        const bool hasTwoModes = box && box->Row().modes == WallBoxModes::Two;
        EXPECT_EQ(ModelTests::KeepsTextsOutOfLayout(doc->m_PanelInfo), hasTwoModes);
        boxes += box ? 1 : 0;
        twoModes += hasTwoModes ? 1 : 0;
    }
    EXPECT_GT(twoModes, 0);
    EXPECT_GT(boxes, twoModes);
}

} // namespace
