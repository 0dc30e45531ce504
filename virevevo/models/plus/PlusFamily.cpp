#include "virevevo/models/plus/PanelVirevevoPlus.h"
#include "virevevo/panel/PanelFactory.h"

void RegisterPlusPanelFamily()
{
    PanelFactory::RegisterPanelClass(QStringLiteral("CPanelVirevevoPlus"), [](const PanelContext &context) {
        return std::make_unique<CPanelVirevevoPlus>(context);
    });
}
