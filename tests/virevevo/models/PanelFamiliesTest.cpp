#include "PanelFixture.h"

#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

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
            EXPECT_EQ(doc.m_pPanel->GetPanelClassName(), className) << id;
        }
    }
}

} // namespace
