#include "PanelFixture.h"

#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/ProgramBitmaps.h"

namespace {

using PanelFamiliesTest = PanelFixture;

// Whatever the families have built so far, every id of the factory's table makes its
// class or says that the class is not built yet, and a class that is made is the one
// the table names.
TEST_F(PanelFamiliesTest, EveryClassIdIsCreatedOrNotBuiltYet)
{
    RegisterAllPanelFamilies();
    for (int id = 1; id <= 100; ++id) {
        const QString className = PanelFactory::ClassNameForId(id);
        if (className.isEmpty())
            continue;
        const PanelFactory::Result result = doc.CreatePanelByType(id);
        EXPECT_TRUE(result == PanelFactory::Result::Created || result == PanelFactory::Result::ClassNotBuilt)
            << id << " " << className.toStdString();
        if (result == PanelFactory::Result::Created) {
            EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className) << id;
        }
    }
}

// No family takes a class name or a picture id that another family registered, and
// registering again, as every fixture does, changes nothing.
TEST_F(PanelFamiliesTest, FamiliesRegisterOncePerProcessWithoutClashes)
{
    RegisterAllPanelFamilies();
    RegisterAllPanelFamilies();
    EXPECT_EQ(PanelFactory::ClassesRegisteredTwice(), QStringList());
    EXPECT_EQ(ProgramBitmaps::IdsRegisteredTwice(), QList<int>());
}

} // namespace
