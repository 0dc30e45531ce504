#include "PanelFixture.h"

#include "virevevo/panel/ModelTable.h"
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
    for (const ModelTable::ClassRow &row : ModelTable::Classes())
        names.insert(QString::fromUtf16(row.className.data(), qsizetype(row.className.size())));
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

// Every model name makes the class its class id makes, and the three classes reached
// only by name are made by their names alone.
TEST_F(PanelFactoryTest, EveryModelNameMakesTheClassOfItsId)
{
    EXPECT_EQ(ModelTable::Models().size(), 133u);
    std::set<QString> seen;
    for (const ModelTable::ModelRow &row : ModelTable::Models()) {
        const QString name = QString::fromUtf16(row.name.data(), qsizetype(row.name.size()));
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString() << " is listed twice";
        ASSERT_EQ(doc.CreatePanelByModelName(name), PanelFactory::Result::Created) << name.toStdString();
        if (int(row.panelClass) > 0) {
            EXPECT_EQ(currentClass(), PanelFactory::ClassNameForId(int(row.panelClass))) << name.toStdString();
        }
    }
    const std::pair<const char *, const char *> byNameOnly[] = {
        {"DORNIX-7", "CPanelDornix7"}, {"DORNIX-10", "CPanelDornix10"}, {"PELLAN-1", "CPanelPellan1"},
        {"PELLAN-2", "CPanelPellan4"}, {"HULVAN-9", "CPanelMirlet"}};
    for (const auto &[model, className] : byNameOnly) {
        EXPECT_EQ(doc.CreatePanelByModelName(QString::fromLatin1(model)), PanelFactory::Result::Created) << model;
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
