#pragma once

#include "virevevo/panel/PanelContext.h"

#include <QString>

#include <functional>
#include <memory>

class CPanelVirevevo;

// Makes a panel object by the model's class id or by its model name. The model classes
// live in the family libraries; each exports one registration function that registers a
// maker for each of its classes by class name, and the program calls them all once at
// start-up (RegisterAllPanelFamilies). A class that is in the tables but not registered
// is reported as such.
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

// The outcome and, when created, the new panel object. The factory hands the panel to
// the caller and changes nothing else, so the document installs it only on success.
struct Creation
{
    Result result = Result::NoSuchClass;
    std::unique_ptr<CPanelVirevevo> panel;
};

Creation CreatePanelByType(const PanelContext &context, int classId);
Creation CreatePanelByModelName(const PanelContext &context, const QString &modelName);

} // namespace PanelFactory
