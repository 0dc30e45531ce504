#include "PanelFixture.h"

#include "virevevo/panel/PanelFactory.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Every class id and model name the factory knows, with the class it must make.
const std::vector<std::pair<int, const char *>> classIds{
    {1, "CPanelSopel1"}, {2, "CPanelSopel"}, {3, "CPanelNiskel6"}, {4, "CPanelOrbix"}, {5, "CPanelOrbel"}, {6,
    "CPanelBexol8"}, {7, "CPanelBexol1"}, {8, "CPanelBexol2"}, {9, "CPanelBexol3"}, {10, "CPanelBexol4"}, {11,
    "CPanelBexol5"}, {12, "CPanelMirlet"}, {13, "CPanelBexol9"}, {14, "CPanelBexol10"}, {15, "CPanelNiskel7"},
    {16, "CPanelLumova1"}, {17, "CPanelTarnel1"}, {18, "CPanelDornix33"}, {19, "CPanelDornix2"}, {20,
    "CPanelVistrel1"}, {21, "CPanelKippel5"}, {22, "CPanelKippel1"}, {23, "CPanelKippel2"}, {24,
    "CPanelKippel3"}, {25, "CPanelKippel4"}, {26, "CPanelKippel6"}, {27, "CPanelKippel7"}, {28,
    "CPanelQuavin3"}, {29, "CPanelJarvel"}, {30, "CPanelZolvar1"}, {31, "CPanelSivern"}, {32, "CPanelBexol12"},
    {33, "CPanel4X2"}, {34, "CPanel5X1"}, {35, "CPanel7X2"}, {36, "CPanel8X8"}, {37, "CPanelVoskar1"}, {38,
    "CPanelLorvex6"}, {39, "CPanelMerin1"}, {40, "CPanelMerin3"}, {41, "CPanelMerin4"}, {42, "CPanelMerin5"},
    {43, "CPanelMerin11"}, {44, "CPanelMerin12"}, {45, "CPanelMerin13"}, {46, "CPanelPellan4"}, {47,
    "CPanelDornix1"}, {48, "CPanelDornix21"}, {49, "CPanelDornix22"}, {50, "CPanelDornix8"}, {51,
    "CPanelDornix25"}, {52, "CPanelDornix9"}, {53, "CPanelDornix26"}, {54, "CPanelLorvex12"}, {55,
    "CPanelLorvex5"}, {56, "CPanelTobrin2"}, {57, "CPanelTobrin1"}, {58, "CPanelRadova1"}, {59, "CPanelOppal1"},
    {60, "CPanelRadova3"}, {61, "CPanelRadova4"}, {62, "CPanelRadova5"}, {63, "CPanelRadova2"}, {64,
    "CPanelRadova6"}, {65, "CPanelRadova7"}, {66, "CPanelDornix17"}, {67, "CPanelDornix23"}, {68,
    "CPanelDornix24"}, {69, "CPanelDornix18"}, {70, "CPanelDornix27"}, {71, "CPanelDornix28"}, {72,
    "CPaperGroupTitlePanelBase"}, {99, "CPanelVirevevoPlus"}, {100, "CCombinableButtonsPanel"}
};
const std::vector<std::pair<const char *, const char *>> modelNames{
    {"IVREL", "CPanelSopel1"}, {"IVREL-2", "CPanelSopel1"}, {"DURMEL", "CPanelSopel1"}, {"ONDAL",
    "CPanelSopel"}, {"NISKEL-1", "CPanelNiskel6"}, {"NISKEL-2", "CPanelNiskel6"}, {"NISKEL-3", "CPanelNiskel6"},
    {"NISKEL-4", "CPanelNiskel6"}, {"NISKEL-5", "CPanelNiskel6"}, {"VELTOR", "CPanelNiskel6"}, {"HULVAN-6",
    "CPanelNiskel6"}, {"IVREL-1", "CPanelNiskel6"}, {"IVREL-3", "CPanelNiskel6"}, {"BEXOL-6", "CPanelOrbix"},
    {"BEXOL-7", "CPanelOrbel"}, {"BEXOL-8", "CPanelBexol8"}, {"WEMBOR-1", "CPanelBexol8"}, {"BEXOL-1",
    "CPanelBexol1"}, {"BEXOL-2", "CPanelBexol2"}, {"BEXOL-3", "CPanelBexol3"}, {"BEXOL-4", "CPanelBexol4"},
    {"BEXOL-5", "CPanelBexol5"}, {"HULVAN-13", "CPanelMirlet"}, {"HULVAN-12", "CPanelMirlet"}, {"HULVAN-11",
    "CPanelMirlet"}, {"HULVAN-9", "CPanelMirlet"}, {"BEXOL-11", "CPanelMirlet"}, {"BEXOL-9", "CPanelBexol9"},
    {"HULVAN-8", "CPanelBexol9"}, {"BEXOL-10", "CPanelBexol10"}, {"WEMBOR-2", "CPanelBexol10"}, {"HULVAN-7",
    "CPanelNiskel7"}, {"LUMOVA-2", "CPanelNiskel7"}, {"LUMOVA-3", "CPanelNiskel7"}, {"LUMOVA-4",
    "CPanelNiskel7"}, {"LUMOVA-5", "CPanelNiskel7"}, {"LUMOVA-6", "CPanelNiskel7"}, {"LUMOVA-1",
    "CPanelLumova1"}, {"TARNEL-1", "CPanelTarnel1"}, {"TARNEL-2", "CPanelTarnel1"}, {"DORNIX-11",
    "CPanelDornix33"}, {"DORNIX-12", "CPanelDornix33"}, {"DORNIX-13", "CPanelDornix33"}, {"DORNIX-14",
    "CPanelDornix33"}, {"DORNIX-15", "CPanelDornix33"}, {"DORNIX-16", "CPanelDornix33"}, {"DORNIX-2",
    "CPanelDornix2"}, {"DORNIX-3", "CPanelDornix2"}, {"DORNIX-4", "CPanelDornix2"}, {"DORNIX-5",
    "CPanelDornix2"}, {"VISTREL-1", "CPanelVistrel1"}, {"KIPPEL-5", "CPanelKippel5"}, {"KIPPEL-1",
    "CPanelKippel1"}, {"KIPPEL-2", "CPanelKippel2"}, {"KIPPEL-3", "CPanelKippel3"}, {"KIPPEL-4",
    "CPanelKippel4"}, {"KIPPEL-6", "CPanelKippel6"}, {"KIPPEL-7", "CPanelKippel7"}, {"QUAVIN-1",
    "CPanelQuavin3"}, {"QUAVIN-2", "CPanelQuavin3"}, {"JARVEL-1", "CPanelJarvel"}, {"JARVEL-2", "CPanelJarvel"},
    {"JARVEL-3", "CPanelJarvel"}, {"JARVEL-4", "CPanelJarvel"}, {"JARVEL-5", "CPanelJarvel"}, {"JARVEL-6",
    "CPanelJarvel"}, {"JARVEL-7", "CPanelJarvel"}, {"JARVEL-8", "CPanelJarvel"}, {"JARVEL-9", "CPanelJarvel"},
    {"JARVEL-10", "CPanelJarvel"}, {"ZOLVAR-1", "CPanelZolvar1"}, {"SIVERN-1", "CPanelSivern"}, {"SIVERN-2",
    "CPanelSivern"}, {"SIVERN-3", "CPanelSivern"}, {"HULVAN-1", "CPanelBexol12"}, {"HULVAN-4", "CPanel4X2"},
    {"HULVAN-5", "CPanel5X1"}, {"HULVAN-3", "CPanel7X2"}, {"HULVAN-2", "CPanel8X8"}, {"VOSKAR-1",
    "CPanelVoskar1"}, {"VOSKAR-2", "CPanelVoskar1"}, {"MERIN-2", "CPanelVoskar1"}, {"VOSKAR-3",
    "CPanelVoskar1"}, {"LORVEX-6", "CPanelLorvex6"}, {"MERIN-1", "CPanelMerin1"}, {"MERIN-3", "CPanelMerin3"},
    {"MERIN-4", "CPanelMerin4"}, {"MERIN-5", "CPanelMerin5"}, {"MERIN-11", "CPanelMerin11"}, {"MERIN-12",
    "CPanelMerin12"}, {"MERIN-13", "CPanelMerin13"}, {"PELLAN-4", "CPanelPellan4"}, {"PELLAN-3",
    "CPanelPellan4"}, {"PELLAN-2", "CPanelPellan4"}, {"DORNIX-1", "CPanelDornix1"}, {"DORNIX-6",
    "CPanelDornix1"}, {"DORNIX-21", "CPanelDornix21"}, {"DORNIX-22", "CPanelDornix22"}, {"DORNIX-8",
    "CPanelDornix8"}, {"DORNIX-25", "CPanelDornix25"}, {"DORNIX-9", "CPanelDornix9"}, {"DORNIX-26",
    "CPanelDornix26"}, {"LORVEX-1", "CPanelLorvex12"}, {"LORVEX-2", "CPanelLorvex12"}, {"LORVEX-3",
    "CPanelLorvex12"}, {"LORVEX-4", "CPanelLorvex12"}, {"MERIN-6", "CPanelLorvex12"}, {"MERIN-7",
    "CPanelLorvex12"}, {"MERIN-8", "CPanelLorvex12"}, {"MERIN-9", "CPanelLorvex12"}, {"MERIN-10",
    "CPanelLorvex12"}, {"LORVEX-5", "CPanelLorvex5"}, {"TOBRIN-2", "CPanelTobrin2"}, {"TOBRIN-1",
    "CPanelTobrin1"}, {"RADOVA-1", "CPanelRadova1"}, {"OPPAL-1", "CPanelOppal1"}, {"RADOVA-3", "CPanelRadova3"},
    {"RADOVA-4", "CPanelRadova4"}, {"RADOVA-5", "CPanelRadova5"}, {"RADOVA-2", "CPanelRadova2"}, {"RADOVA-6",
    "CPanelRadova6"}, {"RADOVA-7", "CPanelRadova7"}, {"DORNIX-17", "CPanelDornix17"}, {"DORNIX-19",
    "CPanelDornix17"}, {"DORNIX-23", "CPanelDornix23"}, {"DORNIX-24", "CPanelDornix24"}, {"DORNIX-18",
    "CPanelDornix18"}, {"DORNIX-20", "CPanelDornix18"}, {"DORNIX-27", "CPanelDornix27"}, {"DORNIX-28",
    "CPanelDornix28"}, {"DORNIX-7", "CPanelDornix7"}, {"DORNIX-10", "CPanelDornix10"}, {"PELLAN-1",
    "CPanelPellan1"}
};

// Stands in for a model class: answers the class name it was registered under.
class NamedPanel : public CPanelVirevevo
{
public:
    NamedPanel(const PanelContext &context, QString className)
        : CPanelVirevevo(context)
        , m_className(std::move(className))
    {
    }
    QString GetPanelClassName() const override { return m_className; }

private:
    QString m_className;
};

std::set<QString> allClassNames()
{
    std::set<QString> names;
    for (const auto &[id, className] : classIds)
        names.insert(QString::fromLatin1(className));
    for (const auto &[model, className] : modelNames)
        names.insert(QString::fromLatin1(className));
    return names;
}

class PanelFactoryTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        for (const QString &name : allClassNames()) {
            PanelFactory::RegisterPanelClass(name, [name](const PanelContext &context) {
                return std::make_unique<NamedPanel>(context, name);
            });
        }
    }
    void TearDown() override
    {
        for (const QString &name : allClassNames())
            PanelFactory::UnregisterPanelClass(name);
    }

    QString currentClass() const { return doc.m_pPanel ? doc.m_pPanel->GetPanelClassName() : QString(); }
};

TEST_F(PanelFactoryTest, EveryClassIdMakesItsClass)
{
    for (const auto &[id, className] : classIds) {
        EXPECT_EQ(doc.CreatePanelByType(id), PanelFactory::Result::Created) << id;
        EXPECT_EQ(currentClass(), QString::fromLatin1(className)) << id;
    }
}

TEST_F(PanelFactoryTest, EveryModelNameMakesItsClass)
{
    for (const auto &[model, className] : modelNames) {
        EXPECT_EQ(doc.CreatePanelByModelName(QString::fromLatin1(model)),
                  PanelFactory::Result::Created)
            << model;
        EXPECT_EQ(currentClass(), QString::fromLatin1(className)) << model;
    }
}

TEST_F(PanelFactoryTest, IdsAndNamesWithoutAClassKeepThePanelThatWasThere)
{
    ASSERT_EQ(doc.CreatePanelByType(7), PanelFactory::Result::Created);
    const CPanelVirevevo *before = doc.m_pPanel.get();

    for (int id : {0, -1, 73, 98, 101, 1000}) {
        EXPECT_EQ(doc.CreatePanelByType(id), PanelFactory::Result::NoSuchClass) << id;
        EXPECT_EQ(doc.m_pPanel.get(), before) << id;
    }
    for (const char *name : {"", "bexol-1", "BEXOL-1 ", "CPanelBexol1"}) {
        EXPECT_EQ(doc.CreatePanelByModelName(QString::fromLatin1(name)),
                  PanelFactory::Result::NoSuchClass)
            << name;
        EXPECT_EQ(doc.m_pPanel.get(), before) << name;
    }
}

TEST_F(PanelFactoryTest, AClassNoFamilyHasBuiltIsReportedAndKeepsThePanel)
{
    ASSERT_EQ(doc.CreatePanelByModelName(QStringLiteral("BEXOL-2")), PanelFactory::Result::Created);
    const CPanelVirevevo *before = doc.m_pPanel.get();
    PanelFactory::UnregisterPanelClass(QStringLiteral("CPanelVirevevoPlus"));

    EXPECT_EQ(doc.CreatePanelByType(99), PanelFactory::Result::ClassNotBuilt);
    EXPECT_EQ(doc.m_pPanel.get(), before);
}

TEST_F(PanelFactoryTest, ANewPanelPreparesTheDocumentForItself)
{
    doc.m_strPanelKind = QStringLiteral("PRINTABLE");
    doc.m_PanelInfo.LocalMode = 0;
    ASSERT_EQ(doc.CreatePanelByType(100), PanelFactory::Result::Created);
    EXPECT_TRUE(doc.m_strPanelKind.isEmpty());
    EXPECT_EQ(doc.m_PanelInfo.LocalMode, 1);
}

// A model whose constructor sets its own default text height before its areas take it.
class TallTextPanel : public CPanelVirevevo
{
public:
    explicit TallTextPanel(const PanelContext &context)
        : CPanelVirevevo(context)
    {
        m_nDefaultTextHeight = 140;
        currentWhileBuilt = context.document->CurrentPanel();
        CreateAreas<CAreaVirevevo>(2);
        for (CAreaVirevevo &area : ButtonAreas())
            area.ResetToDefaults();
    }
    inline static CPanelVirevevo *currentWhileBuilt = nullptr;
};

TEST_F(PanelFactoryTest, APanelUnderConstructionNeverReachesThePreviousPanel)
{
    doc.m_PanelInfo.NumButtons = 2;
    ASSERT_EQ(doc.CreatePanelByType(7), PanelFactory::Result::Created);
    doc.m_pPanel->m_nDefaultTextHeight = 60;
    PanelFactory::RegisterPanelClass(QStringLiteral("CPanelBexol2"),
                                     [](const PanelContext &context) { return std::make_unique<TallTextPanel>(context); });

    TallTextPanel::currentWhileBuilt = doc.m_pPanel.get();
    ASSERT_EQ(doc.CreatePanelByType(8), PanelFactory::Result::Created);
    EXPECT_EQ(TallTextPanel::currentWhileBuilt, nullptr);
    for (const CAreaVirevevo &area : doc.m_pPanel->ButtonAreas()) {
        EXPECT_EQ(area.LogFont1.lfHeight, 140);
        EXPECT_EQ(area.Panel(), doc.m_pPanel.get());
    }
}

} // namespace
