#pragma once

#include "virevevo/panel/PanelTraits.h"
#include "virevevo/panel/PanelContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>

class CPanelVirevevo;

// Makes a panel object by the model's class id or by its model name. The model classes
// live in the family libraries; each exports one registration function that registers a
// maker for each of its classes under the class name and class id of its traits row, and
// the program calls them all once at start-up (RegisterAllPanelFamilies). A class id that
// the model table lists but no family registered is reported as such.
namespace PanelFactory {

using Maker = std::function<std::unique_ptr<CPanelVirevevo>(const PanelContext &)>;

enum class Result {
    Created,
    // The id or name has no class: 0, 73..98, above 100, or an unlisted name.
    NoSuchClass,
    // The model table lists the class, but no family has registered it.
    ClassNotBuilt,
};

// Registering a class name a second time replaces its maker, and a class id leads to the
// name registered for it last. Test doubles register themselves this way, under the class
// id they stand in for; unregistering a name frees its ids too.
void RegisterPanelClass(PanelClass panelClass, const QString &className, Maker maker);
void UnregisterPanelClass(const QString &className);

// A model class of a family, registered under the class name and the class id of its row
// in the family's table (`T::Traits.model`). A name or an id that another class already
// holds is kept in ClassesRegisteredTwice or ClassIdsRegisteredTwice and replaced, as above.
void RegisterModelClass(const PanelTraits &row, Maker maker, std::type_index type);
template <class T>
void RegisterPanelClass()
{
    RegisterModelClass(T::Traits.model, [](const PanelContext &context) { return std::make_unique<T>(context); },
                       typeid(T));
}
template <class... T>
void RegisterPanelClasses()
{
    (RegisterPanelClass<T>(), ...);
}

// The class names and the class ids that two different model classes registered; a
// family must not take another family's name or id.
QStringList ClassesRegisteredTwice();
QList<int> ClassIdsRegisteredTwice();
// The name under which the panel's own class was registered; empty for a class that
// registered no type (a test double).
QString RegisteredClassName(const CPanelVirevevo &panel);

// The class name registered for a class id (1 and above) or for a model name's class;
// empty when no class is registered for it, as for an id or a name the table lacks.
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
