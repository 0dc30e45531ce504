#pragma once

#include "virevevo/panel/PanelContext.h"

#include <QString>

#include <functional>
#include <memory>

class CPanelVirevevo;

// Makes the document's panel object by the model's class id or by its model name. The
// model classes live in the family libraries, which register a maker for each class by
// its class name; a class that is in the tables but not registered is reported as such.
namespace PanelFactory {

using Maker = std::function<std::unique_ptr<CPanelVirevevo>(const PanelContext &)>;

enum class Result {
    Created,
    // The id or name has no class: 0, 73..98, above 100, or an unlisted name.
    NoSuchClass,
    // The tables name a class that no family has registered.
    ClassNotBuilt,
};

// Registering a class name a second time replaces its maker.
void RegisterPanelClass(const QString &className, Maker maker);
void UnregisterPanelClass(const QString &className);

// The class name of a class id or a model name; empty when there is none.
QString ClassNameForId(int classId);
QString ClassNameForModelName(const QString &modelName);

// Replace the context document's panel object by a new one of the class. On any
// failure the document keeps the panel object it had.
Result CreatePanelByType(const PanelContext &context, int classId);
Result CreatePanelByModelName(const PanelContext &context, const QString &modelName);

} // namespace PanelFactory
