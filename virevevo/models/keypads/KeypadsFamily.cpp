#include "virevevo/models/keypads/FixedKeypads.h"
#include "virevevo/models/keypads/KeypadBitmaps.h"
#include "virevevo/models/keypads/PanelOrbix.h"
#include "virevevo/models/keypads/PanelZolvar1.h"
#include "virevevo/panel/PanelFactory.h"

namespace {

template <class Panel>
void registerClass(const char *className)
{
    PanelFactory::RegisterPanelClass(QString::fromLatin1(className),
                                     [](const PanelContext &context) { return std::make_unique<Panel>(context); });
}

} // namespace

void RegisterKeypadsPanelFamily()
{
    registerClass<CPanelBexol1>("CPanelBexol1");
    registerClass<CPanelBexol2>("CPanelBexol2");
    registerClass<CPanelBexol3>("CPanelBexol3");
    registerClass<CPanelBexol4>("CPanelBexol4");
    registerClass<CPanelBexol5>("CPanelBexol5");
    registerClass<CPanelBexol12>("CPanelBexol12");
    registerClass<CPanelOppal1>("CPanelOppal1");
    registerClass<CPanelOrbix>("CPanelOrbix");
    registerClass<CPanelZolvar1>("CPanelZolvar1");
    KeypadBitmaps::registerAll();
}
