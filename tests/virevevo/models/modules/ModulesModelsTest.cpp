/*
 * Checks the module models of the device database: which panel class each model gets, how many
 * areas it has, which area flags make an area blank, and which pictures belong to a model and
 * finish. The expected values stand in tables that the tests loop over. Where a panel is needed,
 * load() fills the document first, and the checks then read the panel and the document's panel
 * info. No view is opened here.
 */
#include "ModulesFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/modules/ModuleBitmaps.h"
#include "virevevo/models/modules/ModulePlusPanels.h"
#include "virevevo/models/modules/PanelLorvex12.h"
#include "virevevo/models/modules/PanelPellan1.h"
#include "virevevo/models/modules/RemotePanels.h"
#include "virevevo/panel/areas/AreaDornix.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using ModulesModels = ModulesFixture;

struct Model
{
    // Zero leaves out the creation by class id in the first test, so such a model is checked by
    // name only.
    int classId;
    const char *name;
    QString className;
    // The highest area index, which is also the number of areas because they count from 1.
    int areas;
};

// The sample's models in their default finishes; PELLAN-1 has no class id of its own.
const Model Models[] = {
    {56, "TOBRIN-2", classNameOf<CPanelTobrin2>(), 16}, {57, "TOBRIN-1", classNameOf<CPanelTobrin1>(), 9},
    {55, "LORVEX-5", classNameOf<CPanelLorvex5>(), 8},  {54, "LORVEX-1", classNameOf<CPanelLorvex12>(), 4},
    {0, "PELLAN-1", classNameOf<CPanelPellan1>(), 83},  {46, "PELLAN-4", classNameOf<CPanelPellan4>(), 6},
    {45, "MERIN-13", classNameOf<CPanelMerin13>(), 4},  {29, "JARVEL-1", classNameOf<CPanelJarvel>(), 3},
};

// Three routes must lead to the same class: the load, the model name and, where there is one, the
// class id. The class is read again after each route, since each creation has to give the right
// panel by itself.
TEST_F(ModulesModels, EachModelIsMadeByItsIdAndNameAndLoadsItsAreas)
{
    for (const Model &m : Models) {
        SCOPED_TRACE(m.name);
        load(QString::fromLatin1(m.name));
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        EXPECT_EQ(panel().LastAreaIndex(), m.areas);
        for (int i = 1; i <= m.areas; ++i)
            EXPECT_EQ(area(i).PanelButtonNumber, i) << i;
        EXPECT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(m.name)), PanelFactory::Result::Created);
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        if (m.classId > 0) {
            EXPECT_EQ(doc->CreatePanelByType(m.classId), PanelFactory::Result::Created);
            EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), m.className);
        }
    }
    // The other names of the shared classes.
    const std::pair<const char *, QString> others[] = {
        {"LORVEX-4", classNameOf<CPanelLorvex12>()},
        {"MERIN-6", classNameOf<CPanelLorvex12>()},
        {"MERIN-10", classNameOf<CPanelLorvex12>()},
        {"PELLAN-2", classNameOf<CPanelPellan4>()},
        {"PELLAN-3", classNameOf<CPanelPellan4>()},
        {"JARVEL-10", classNameOf<CPanelJarvel>()},
    };
    // No load comes before these creations, so the document was last loaded with JARVEL-1; only
    // the class is compared, not the areas.
    for (const auto &[name, className] : others) {
        ASSERT_EQ(doc->CreatePanelByModelName(QString::fromLatin1(name)), PanelFactory::Result::Created) << name;
        EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), className) << name;
    }
}

TEST_F(ModulesModels, AMoreGenerousDatabaseGetsAnAreaForEachOfItsButtons)
{
    load(QStringLiteral("TOBRIN-1"));
    // Raised from the sample's 9 after the load; the panel has to be created again for the new
    // count to show in its areas.
    doc->m_PanelInfo.NumButtons = 12;
    ASSERT_EQ(doc->CreatePanelByModelName(QStringLiteral("TOBRIN-1")), PanelFactory::Result::Created);
    EXPECT_EQ(panel().LastAreaIndex(), 12);
    ASSERT_NE(panel().Area(12), nullptr);
}

TEST_F(ModulesModels, TheAreaClassesCountAsBlankByTheirLayoutFlags)
{
    struct Case
    {
        int isButton;
        int isVisible;
        bool dornix;
        bool pellan;
    };
    // Text never matters; the plain area would count a button as blank in any case.
    const Case cases[] = {{1, 1, true, true}, {1, 0, false, false}, {0, 1, true, false}, {0, 0, false, false}};
    // Expected: a CAreaDornix is blank whenever IsVisible is set, a CAreaPellan only when IsButton
    // is set as well. With flags 0 and 1 the first is blank and the second is not.
    for (const Case &c : cases) {
        CAreaDornix dornix;
        CAreaPellan pellan;
        for (CAreaVirevevo *a : {static_cast<CAreaVirevevo *>(&dornix), static_cast<CAreaVirevevo *>(&pellan)}) {
            a->IsButton = c.isButton;
            a->IsVisible = c.isVisible;
            // Tab order and text are the same in every case, so only the two flags can change the
            // result.
            a->TabOrder = 3;
            a->TextLine1 = QStringLiteral("TEXT");
        }
        EXPECT_EQ(dornix.IsBlank(), c.dornix) << c.isButton << c.isVisible;
        EXPECT_EQ(pellan.IsBlank(), c.pellan) << c.isButton << c.isVisible;
    }
}

TEST_F(ModulesModels, PicturesByModelAndFinish)
{
    const struct
    {
        const char *model;
        int finish;
        int picture;
        int printPicture;
    } cases[] = {
        {"TOBRIN-2", 0, 360, 360},   {"TOBRIN-1", 0, 214, 214}, {"LORVEX-5", 0, 342, 342},
        {"LORVEX-1", 0, 448, 448},   {"PELLAN-1", 206, 336, 335}, {"PELLAN-1", 207, 312, 304},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        load(QString::fromLatin1(c.model), c.finish);
        EXPECT_EQ(doc->m_PanelInfo.PanelImageResId, c.picture);
        // The print picture can differ from the one in the panel info: PELLAN-1 in finish 207 has
        // 312 there and 304 here.
        EXPECT_EQ(panel().GetPanelImageId(), c.printPicture);
        // Each picture is drawn at its panel's size, a display unit a pixel.
        for (const int id : {c.picture, c.printPicture})
            EXPECT_EQ(ProgramBitmaps::byId(id).size(), displaySize()) << id;
    }
}

} // namespace
