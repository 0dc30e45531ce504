/*
 * Creates panel objects through two maps: class id to class name, and class name to maker.
 * Registration fills both, and creation follows them in that order after the model table has
 * confirmed that the class exists. Model classes also record their C++ type, which serves to
 * detect two classes claiming one name or id and to find a panel's registered name. The maps and
 * clash lists are shared by the whole program and have no locking.
 */
#include "virevevo/panel/PanelFactory.h"

#include "virevevo/panel/ModelTable.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QHash>

#include <optional>
#include <typeindex>

namespace {

struct Registration
{
    PanelFactory::Maker maker;
    // The class the maker makes; none for a test double's maker.
    std::optional<std::type_index> type;
};

QHash<QString, Registration> &makers()
{
    // A function-local static is built on first use, so registration works however early it is
    // called; the other three stores do the same.
    static QHash<QString, Registration> registered;
    return registered;
}

// The name registered last for each class id.
QHash<PanelClass, QString> &namesById()
{
    static QHash<PanelClass, QString> names;
    return names;
}

QStringList &namesRegisteredTwice()
{
    static QStringList names;
    return names;
}

QList<int> &idsRegisteredTwice()
{
    static QList<int> ids;
    return ids;
}

// Another model class than `type` is registered under the name.
bool heldByAnotherClass(const QString &className, std::type_index type)
{
    const auto held = makers().constFind(className);
    // An entry without a type never counts as a clash, nor does the same class registering again.
    return held != makers().cend() && held->type && *held->type != type;
}

PanelFactory::Creation create(const PanelContext &context, PanelClass panelClass)
{
    using PanelFactory::Result;
    // Either step can miss: the id may have no name, or its name no maker. Both end as
    // ClassNotBuilt, as does a maker that returns null.
    const auto maker = makers().constFind(namesById().value(panelClass));
    if (maker == makers().cend())
        return {Result::ClassNotBuilt, nullptr};
    std::unique_ptr<CPanelVirevevo> panel = maker->maker(context);
    if (!panel)
        return {Result::ClassNotBuilt, nullptr};
    return {Result::Created, std::move(panel)};
}

} // namespace

namespace PanelFactory {

void RegisterPanelClass(PanelClass panelClass, const QString &className, Maker maker)
{
    // Without a type the entry replaces what was there silently, and a model class registered over
    // it later records no clash.
    makers().insert(className, {std::move(maker), std::nullopt});
    namesById().insert(panelClass, className);
}

void RegisterModelClass(const PanelTraits &row, Maker maker, std::type_index type)
{
    const QString className = RowText(row.className);
    // Both checks must run before the inserts, which would overwrite the evidence. If A holds "K"
    // with id 5 and B registers "K" with id 5, both lists get an entry; if B registers "L" with id
    // 5, only the id list does.
    if (heldByAnotherClass(className, type))
        namesRegisteredTwice().append(className);
    const auto heldId = namesById().constFind(row.panelClass);
    if (heldId != namesById().cend() && heldByAnotherClass(*heldId, type))
        idsRegisteredTwice().append(int(row.panelClass));
    makers().insert(className, {std::move(maker), type});
    namesById().insert(row.panelClass, className);
}

QStringList ClassesRegisteredTwice()
{
    return namesRegisteredTwice();
}

QList<int> ClassIdsRegisteredTwice()
{
    return idsRegisteredTwice();
}

QString RegisteredClassName(const CPanelVirevevo &panel)
{
    // The panel class is polymorphic, so typeid gives the object's actual class, not the base. The
    // match is exact: a subclass of a registered class is not found.
    const std::type_index type = typeid(panel);
    for (auto it = makers().cbegin(); it != makers().cend(); ++it) {
        if (it->type == type)
            return it.key();
    }
    return {};
}

void UnregisterPanelClass(const QString &className)
{
    makers().remove(className);
    // An id that led to this name is left with none; it does not fall back to a name it had
    // earlier.
    namesById().removeIf([&](const auto &entry) { return entry.value() == className; });
}

QString ClassNameForId(int classId)
{
    // Only the class ids of the table; the classes reached by name have none.
    return classId >= 1 ? namesById().value(PanelClass(classId)) : QString();
}

QString ClassNameForModelName(const QString &modelName)
{
    const ModelTable::ModelRow *model = ModelTable::FindModel(modelName);
    return model ? namesById().value(model->panelClass) : QString();
}

Creation CreatePanelByType(const PanelContext &context, int classId)
{
    // The model table decides first, so an id it lacks gives NoSuchClass even if a maker was
    // registered for it.
    if (!ModelTable::FindClass(classId))
        return {Result::NoSuchClass, nullptr};
    return create(context, PanelClass(classId));
}

Creation CreatePanelByModelName(const PanelContext &context, const QString &modelName)
{
    const ModelTable::ModelRow *model = ModelTable::FindModel(modelName);
    if (!model || !ModelTable::FindClass(model->panelClass))
        return {Result::NoSuchClass, nullptr};
    return create(context, model->panelClass);
}

} // namespace PanelFactory
