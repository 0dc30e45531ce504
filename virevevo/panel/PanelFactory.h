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

// Registering a class name a second time replaces its maker. Test doubles register
// and unregister themselves this way.
void RegisterPanelClass(const QString &className, Maker maker);
void UnregisterPanelClass(const QString &className);

// A model class of a family, registered under the class name of its row in the family's
// table (`T::Traits.model.className`). A name that another class already holds is kept in
// ClassesRegisteredTwice and replaced, as above.
void RegisterModelClass(const QString &className, Maker maker, std::type_index type);
template <class T>
void RegisterPanelClass()
{
    RegisterModelClass(RowText(T::Traits.model.className),
                       [](const PanelContext &context) { return std::make_unique<T>(context); }, typeid(T));
}
template <class... T>
void RegisterPanelClasses()
{
    (RegisterPanelClass<T>(), ...);
}

// The class names that two different model classes registered; a family must not take
// another family's name.
QStringList ClassesRegisteredTwice();
// The name under which the panel's own class was registered; empty for a class that
// registered no type (a test double).
QString RegisteredClassName(const CPanelVirevevo &panel);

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
