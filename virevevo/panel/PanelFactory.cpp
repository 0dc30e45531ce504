#include "virevevo/panel/PanelFactory.h"

#include "virevevo/panel/ModelTable.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QHash>

#include <optional>
#include <string_view>
#include <typeindex>

namespace {

QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), static_cast<qsizetype>(s.size()));
}

struct Registration
{
    PanelFactory::Maker maker;
    // The class the maker makes; none for a test double's maker.
    std::optional<std::type_index> type;
};

QHash<QString, Registration> &makers()
{
    static QHash<QString, Registration> registered;
    return registered;
}

QStringList &registeredTwice()
{
    static QStringList names;
    return names;
}

PanelFactory::Creation create(const PanelContext &context, const QString &className)
{
    using PanelFactory::Result;
    if (className.isEmpty())
        return {Result::NoSuchClass, nullptr};
    const auto maker = makers().constFind(className);
    if (maker == makers().cend())
        return {Result::ClassNotBuilt, nullptr};
    std::unique_ptr<CPanelVirevevo> panel = maker->maker(context);
    if (!panel)
        return {Result::ClassNotBuilt, nullptr};
    return {Result::Created, std::move(panel)};
}

} // namespace

namespace PanelFactory {

void RegisterPanelClass(const QString &className, Maker maker)
{
    makers().insert(className, {std::move(maker), std::nullopt});
}

void RegisterModelClass(const QString &className, Maker maker, std::type_index type)
{
    const auto held = makers().constFind(className);
    if (held != makers().cend() && held->type && *held->type != type)
        registeredTwice().append(className);
    makers().insert(className, {std::move(maker), type});
}

QStringList ClassesRegisteredTwice()
{
    return registeredTwice();
}

QString RegisteredClassName(const CPanelVirevevo &panel)
{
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
}

QString ClassNameForId(int classId)
{
    // Only the class ids of the table; the classes reached by name have none.
    const ModelTable::ClassRow *row = ModelTable::FindClass(classId);
    return row ? toQString(row->className) : QString();
}

QString ClassNameForModelName(const QString &modelName)
{
    const ModelTable::ModelRow *model = ModelTable::FindModel(modelName);
    const ModelTable::ClassRow *row = model ? ModelTable::FindClass(model->panelClass) : nullptr;
    return row ? toQString(row->className) : QString();
}

Creation CreatePanelByType(const PanelContext &context, int classId)
{
    return create(context, ClassNameForId(classId));
}

Creation CreatePanelByModelName(const PanelContext &context, const QString &modelName)
{
    return create(context, ClassNameForModelName(modelName));
}

} // namespace PanelFactory
