/*
 * Asks the panel factory for models by class id and by model name, and compares the class it made
 * with the expected one. Each test registers the families first, since the factory makes only
 * classes that were registered; the document then creates the panel and holds it in m_pPanel, from
 * where its registered name is read back. The first test walks the factory's own table and accepts
 * classes not built yet, the second demands an exact class for each listed entry, and the third
 * looks for names and ids registered twice.
 */
#include "ModelClassName.h"
#include "PanelFixture.h"

#include "virevevo/models/PanelFamilies.h"
#include "virevevo/models/bexol10/PanelBexol10.h"
#include "virevevo/models/combinable/CombinableButtonsPanel.h"
#include "virevevo/models/keypads/FixedKeypads.h"
#include "virevevo/models/keypads/PanelMirlet.h"
#include "virevevo/models/keypads/PanelOrbix.h"
#include "virevevo/models/keypads/PanelZolvar1.h"
#include "virevevo/models/kippel/KippelModels.h"
#include "virevevo/models/kippel/RadovaModels.h"
#include "virevevo/models/modules/ModulePlusPanels.h"
#include "virevevo/models/modules/PanelLorvex12.h"
#include "virevevo/models/modules/PanelPellan1.h"
#include "virevevo/models/modules/RemotePanels.h"
#include "virevevo/models/orbel/PanelOrbel.h"
#include "virevevo/models/paper/GroupTitleModels.h"
#include "virevevo/models/paper/PaperModels.h"
#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/models/touch/TouchPanels.h"
#include "virevevo/models/vistrel/PanelVistrel1.h"
#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/models/wallboxes/WallBoxModels.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using PanelFamiliesTest = PanelFixture;

// Whatever the families have built so far, every id of the factory's table makes its
// class or says that the class is not built yet, and a class that is made is the one
// the table names.
TEST_F(PanelFamiliesTest, EveryClassIdIsCreatedOrNotBuiltYet)
{
    RegisterAllPanelFamilies();
    // Ends at 100, the highest id the next test lists; an id beyond it would go unchecked until
    // the bound is raised.
    for (int id = 1; id <= 100; ++id) {
        const QString className = PanelFactory::ClassNameForId(id);
        // An id the table leaves free has no class name, and nothing is asked of the factory for
        // it.
        if (className.isEmpty())
            continue;
        const PanelFactory::Result result = doc.CreatePanelByType(id);
        // Only these two results pass, so a named id that fails in another way is reported with
        // its number and class name.
        EXPECT_TRUE(result == PanelFactory::Result::Created || result == PanelFactory::Result::ClassNotBuilt)
            << id << " " << className.toStdString();
        // Only a created panel can be compared: after ClassNotBuilt, m_pPanel need not hold a
        // panel of this id, or one at all.
        if (result == PanelFactory::Result::Created) {
            EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className) << id;
        }
    }
}

// Each class id of the table, and each model that only its name reaches, makes its own
// model class.
TEST_F(PanelFamiliesTest, EveryClassIdAndNameOnlyModelMakesItsModelClass)
{
    RegisterAllPanelFamilies();
    // Each pair ties an id to a type and not to a text, so a class that is renamed or removed
    // stops the list from compiling. The ids run from 1 to 72, then 99 and 100; a new one has to
    // be added by hand.
    const std::pair<int, QString> classIds[] = {
        {1, classNameOf<CPanelSopel1>()},
        {2, classNameOf<CPanelSopel>()},
        {3, classNameOf<CPanelNiskel6>()},
        {4, classNameOf<CPanelOrbix>()},
        {5, classNameOf<CPanelOrbel>()},
        {6, classNameOf<CPanelBexol8>()},
        {7, classNameOf<CPanelBexol1>()},
        {8, classNameOf<CPanelBexol2>()},
        {9, classNameOf<CPanelBexol3>()},
        {10, classNameOf<CPanelBexol4>()},
        {11, classNameOf<CPanelBexol5>()},
        {12, classNameOf<CPanelMirlet>()},
        {13, classNameOf<CPanelBexol9>()},
        {14, classNameOf<CPanelBexol10>()},
        {15, classNameOf<CPanelNiskel7>()},
        {16, classNameOf<CPanelLumova1>()},
        {17, classNameOf<CPanelTarnel1>()},
        {18, classNameOf<CPanelDornix33>()},
        {19, classNameOf<CPanelDornix2>()},
        {20, classNameOf<CPanelVistrel1>()},
        {21, classNameOf<CPanelKippel5>()},
        {22, classNameOf<CPanelKippel1>()},
        {23, classNameOf<CPanelKippel2>()},
        {24, classNameOf<CPanelKippel3>()},
        {25, classNameOf<CPanelKippel4>()},
        {26, classNameOf<CPanelKippel6>()},
        {27, classNameOf<CPanelKippel7>()},
        {28, classNameOf<CPanelQuavin3>()},
        {29, classNameOf<CPanelJarvel>()},
        {30, classNameOf<CPanelZolvar1>()},
        {31, classNameOf<CPanelSivern>()},
        {32, classNameOf<CPanelBexol12>()},
        {33, classNameOf<CPanel4X2>()},
        {34, classNameOf<CPanel5X1>()},
        {35, classNameOf<CPanel7X2>()},
        {36, classNameOf<CPanel8X8>()},
        {37, classNameOf<CPanelVoskar1>()},
        {38, classNameOf<CPanelLorvex6>()},
        {39, classNameOf<CPanelMerin1>()},
        {40, classNameOf<CPanelMerin3>()},
        {41, classNameOf<CPanelMerin4>()},
        {42, classNameOf<CPanelMerin5>()},
        {43, classNameOf<CPanelMerin11>()},
        {44, classNameOf<CPanelMerin12>()},
        {45, classNameOf<CPanelMerin13>()},
        {46, classNameOf<CPanelPellan4>()},
        {47, classNameOf<CPanelDornix1>()},
        {48, classNameOf<CPanelDornix21>()},
        {49, classNameOf<CPanelDornix22>()},
        {50, classNameOf<CPanelDornix8>()},
        {51, classNameOf<CPanelDornix25>()},
        {52, classNameOf<CPanelDornix9>()},
        {53, classNameOf<CPanelDornix26>()},
        {54, classNameOf<CPanelLorvex12>()},
        {55, classNameOf<CPanelLorvex5>()},
        {56, classNameOf<CPanelTobrin2>()},
        {57, classNameOf<CPanelTobrin1>()},
        {58, classNameOf<CPanelRadova1>()},
        {59, classNameOf<CPanelOppal1>()},
        {60, classNameOf<CPanelRadova3>()},
        {61, classNameOf<CPanelRadova4>()},
        {62, classNameOf<CPanelRadova5>()},
        {63, classNameOf<CPanelRadova2>()},
        {64, classNameOf<CPanelRadova6>()},
        {65, classNameOf<CPanelRadova7>()},
        {66, classNameOf<CPanelDornix17>()},
        {67, classNameOf<CPanelDornix23>()},
        {68, classNameOf<CPanelDornix24>()},
        {69, classNameOf<CPanelDornix18>()},
        {70, classNameOf<CPanelDornix27>()},
        {71, classNameOf<CPanelDornix28>()},
        {72, classNameOf<CPaperGroupTitlePanelBase>()},
        {99, classNameOf<CPanelVirevevoPlus>()},
        {100, classNameOf<CCombinableButtonsPanel>()},
    };
    for (const auto &[id, className] : classIds) {
        // Unlike the first test, this one takes ClassNotBuilt for a failure. It asserts because
        // the next line dereferences the panel, so the first id that fails ends the test.
        ASSERT_EQ(doc.CreatePanelByType(id), PanelFactory::Result::Created) << id;
        EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className) << id;
    }
    // A class can serve a model by name and an id as well: PELLAN-2 makes the class of id 46, and
    // HULVAN-9 that of id 12. The classes of the other three models appear in no pair above.
    const std::pair<const char *, QString> byNameOnly[] = {
        {"DORNIX-7", classNameOf<CPanelDornix7>()}, {"DORNIX-10", classNameOf<CPanelDornix10>()},
        {"PELLAN-1", classNameOf<CPanelPellan1>()}, {"PELLAN-2", classNameOf<CPanelPellan4>()},
        {"HULVAN-9", classNameOf<CPanelMirlet>()},
    };
    for (const auto &[model, className] : byNameOnly) {
        // Goes through the model name and not an id, so a mistake in the name lookup shows here
        // even when the ids above pass.
        ASSERT_EQ(doc.CreatePanelByModelName(QString::fromLatin1(model)), PanelFactory::Result::Created) << model;
        EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className) << model;
    }
}

// No family takes a class name, a class id or a picture id that another family
// registered, and registering again, as every fixture does, changes nothing.
TEST_F(PanelFamiliesTest, FamiliesRegisterOncePerProcessWithoutClashes)
{
    RegisterAllPanelFamilies();
    // The second call in a row stands for another fixture in the same process, and must not count
    // as a clash.
    RegisterAllPanelFamilies();
    // Compared with an empty list, not just asked whether it is empty, so that a failure prints
    // the clashing names.
    EXPECT_EQ(PanelFactory::ClassesRegisteredTwice(), QStringList());
    EXPECT_EQ(PanelFactory::ClassIdsRegisteredTwice(), QList<int>());
    EXPECT_EQ(ProgramBitmaps::IdsRegisteredTwice(), QList<int>());
}

} // namespace
