#include "PanelFixture.h"

#include "virevevo/panel/ModelTable.h"
#include "virevevo/panel/PanelFactory.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The core links no family: a stand-in registers for each class id of the table under a
// name of its own.
QString standInName(PanelClass panelClass)
{
    return QStringLiteral("StandIn%1").arg(int(panelClass));
}

// The row of the stand-in for a class id, which names the class as a model's row does; it
// lives as long as the test run, as a family's table does.
const PanelTraits &standInRow(PanelClass panelClass)
{
    static std::map<PanelClass, std::pair<std::u16string, PanelTraits>> rows;
    auto [row, added] = rows.try_emplace(panelClass);
    if (added) {
        row->second.first = standInName(panelClass).toStdU16String();
        row->second.second = PanelTraits{.panelClass = panelClass, .className = row->second.first};
    }
    return row->second.second;
}

class PanelFactoryTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        for (const ModelTable::ClassRow &row : ModelTable::Classes()) {
            const PanelClass panelClass = row.panelClass;
            PanelFactory::RegisterPanelClass(panelClass, standInName(panelClass), [panelClass](const PanelContext &c) {
                return std::make_unique<CPanelVirevevo>(c, standInRow(panelClass));
            });
        }
    }
    void TearDown() override
    {
        for (const ModelTable::ClassRow &row : ModelTable::Classes())
            PanelFactory::UnregisterPanelClass(standInName(row.panelClass));
    }

    QString currentClass() const { return doc.m_pPanel ? doc.m_pPanel->GetPanelClassName() : QString(); }
};

// The ids 1 to 72, 99 and 100 have a class each, the one registered for the id. Which
// model class that is, the test of the families checks (PanelFamiliesTest), which links them.
TEST_F(PanelFactoryTest, EveryClassIdMakesItsClass)
{
    std::set<int> ids;
    for (const ModelTable::ClassRow &row : ModelTable::Classes()) {
        const int id = int(row.panelClass);
        if (id <= 0) {
            EXPECT_EQ(PanelFactory::ClassNameForId(id), QString()) << id; // reached by model name only
            continue;
        }
        ids.insert(id);
        EXPECT_EQ(PanelFactory::ClassNameForId(id), standInName(row.panelClass)) << id;
        EXPECT_EQ(doc.CreatePanelByType(id), PanelFactory::Result::Created) << id;
        EXPECT_EQ(currentClass(), standInName(row.panelClass)) << id;
    }
    std::set<int> expected{99, 100};
    for (int id = 1; id <= 72; ++id)
        expected.insert(id);
    EXPECT_EQ(ids, expected);
}

// Every model name makes the class its class id makes, and the classes reached only by
// name are made by their names alone.
TEST_F(PanelFactoryTest, EveryModelNameMakesTheClassOfItsId)
{
    EXPECT_EQ(ModelTable::Models().size(), 133u);
    std::set<QString> seen;
    for (const ModelTable::ModelRow &row : ModelTable::Models()) {
        const QString name = QString::fromUtf16(row.name.data(), qsizetype(row.name.size()));
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString() << " is listed twice";
        ASSERT_NE(ModelTable::FindClass(row.panelClass), nullptr) << name.toStdString();
        ASSERT_EQ(doc.CreatePanelByModelName(name), PanelFactory::Result::Created) << name.toStdString();
        EXPECT_EQ(PanelFactory::ClassNameForModelName(name), standInName(row.panelClass)) << name.toStdString();
        EXPECT_EQ(currentClass(), standInName(row.panelClass)) << name.toStdString();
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
    // A class name is no model name.
    for (const QString &name :
         {QString(), QStringLiteral("bexol-1"), QStringLiteral("BEXOL-1 "), PanelFactory::ClassNameForId(7)}) {
        EXPECT_EQ(doc.CreatePanelByModelName(name), PanelFactory::Result::NoSuchClass) << name.toStdString();
        EXPECT_EQ(doc.m_pPanel.get(), before) << name.toStdString();
    }
}

TEST_F(PanelFactoryTest, AClassNoFamilyHasBuiltIsReportedAndKeepsThePanel)
{
    ASSERT_EQ(doc.CreatePanelByModelName(QStringLiteral("BEXOL-2")), PanelFactory::Result::Created);
    const CPanelVirevevo *before = doc.m_pPanel.get();
    PanelFactory::UnregisterPanelClass(PanelFactory::ClassNameForId(99));
    PanelFactory::UnregisterPanelClass(PanelFactory::ClassNameForId(9));

    EXPECT_EQ(PanelFactory::ClassNameForId(99), QString());
    EXPECT_EQ(doc.CreatePanelByType(99), PanelFactory::Result::ClassNotBuilt);
    EXPECT_EQ(PanelFactory::ClassNameForModelName(QStringLiteral("BEXOL-3")), QString());
    EXPECT_EQ(doc.CreatePanelByModelName(QStringLiteral("BEXOL-3")), PanelFactory::Result::ClassNotBuilt);
    EXPECT_EQ(doc.m_pPanel.get(), before);
}

class FirstModelClass : public CPanelVirevevo
{
    using CPanelVirevevo::CPanelVirevevo;
};
class SecondModelClass : public CPanelVirevevo
{
    using CPanelVirevevo::CPanelVirevevo;
};

// A family that takes a name or an id another family's class holds is caught; registering
// the same class again, as every fixture does, is not.
TEST_F(PanelFactoryTest, ANameOrIdThatAnotherClassHoldsIsReported)
{
    const PanelFactory::Maker maker = [](const PanelContext &context) {
        return std::make_unique<FirstModelClass>(context);
    };
    const PanelTraits first{.panelClass = PanelClass::Bexol2, .className = u"FirstModelClass"};
    PanelFactory::RegisterModelClass(first, maker, typeid(FirstModelClass));
    PanelFactory::RegisterModelClass(first, maker, typeid(FirstModelClass));
    EXPECT_EQ(PanelFactory::ClassesRegisteredTwice(), QStringList());
    EXPECT_EQ(PanelFactory::ClassIdsRegisteredTwice(), QList<int>());
    EXPECT_EQ(PanelFactory::ClassNameForId(8), QStringLiteral("FirstModelClass"));

    PanelFactory::RegisterModelClass({.panelClass = PanelClass::Bexol2, .className = u"SecondModelClass"}, maker,
                                     typeid(SecondModelClass));
    PanelFactory::RegisterModelClass({.panelClass = PanelClass::Bexol3, .className = u"FirstModelClass"}, maker,
                                     typeid(SecondModelClass));
    EXPECT_EQ(PanelFactory::ClassIdsRegisteredTwice(), QList<int>{8});
    EXPECT_EQ(PanelFactory::ClassesRegisteredTwice(), QStringList{QStringLiteral("FirstModelClass")});

    PanelFactory::UnregisterPanelClass(QStringLiteral("FirstModelClass"));
    PanelFactory::UnregisterPanelClass(QStringLiteral("SecondModelClass"));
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
        SetDefaultTextHeight(140);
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
    doc.m_pPanel->SetDefaultTextHeight(60);
    PanelFactory::RegisterPanelClass(PanelClass::Bexol2, standInName(PanelClass::Bexol2),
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
