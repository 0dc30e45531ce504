/*
 * Translates the names found in older layout files by searching one small table. A row carries the
 * kind of fix it is for, and a lookup must match the kind, the model and the finish together. A
 * name without a matching row comes back unchanged.
 */
#include "virevevo/panel/LegacyNames.h"

#include "virevevo/panel/PanelTraits.h"

#include <string_view>

namespace {

enum class Fix {
    // The model was renamed: `model` becomes `current`.
    ModelName,
    // The finish `finish` of `model` is spelt `current` in the device database.
    FinishName,
    // Older files of `model` kept no finish id.
    NoFinishId,
};

struct LegacyName
{
    Fix fix;
    std::u16string_view model;
    std::u16string_view finish = {};
    std::u16string_view current = {};
};

constexpr LegacyName kLegacyNames[] = {
    {.fix = Fix::ModelName, .model = u"HULVAN-10", .current = u"HULVAN-9"},
    {.fix = Fix::FinishName, .model = u"KIPPEL-5", .finish = u"White Buttons Only", .current = u"White Butons Only"},
    {.fix = Fix::NoFinishId, .model = u"BEXOL-7"},
    {.fix = Fix::NoFinishId, .model = u"BEXOL-8"},
    {.fix = Fix::NoFinishId, .model = u"TARNEL-1"},
    {.fix = Fix::NoFinishId, .model = u"TARNEL-2"},
    {.fix = Fix::NoFinishId, .model = u"WEMBOR-1"},
};

// Borrows the text's characters without copying them, so the view must not outlive `text`.
std::u16string_view view(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Without a finish the search matches only rows whose finish is empty, as those for model names
// and missing finish ids are.
const LegacyName *find(Fix fix, const QString &model, const QString &finish = {})
{
    for (const LegacyName &name : kLegacyNames) {
        if (name.fix == fix && name.model == view(model) && name.finish == view(finish))
            return &name;
    }
    return nullptr;
}

} // namespace

namespace LegacyNames {

QString ModelName(const QString &fileModelName)
{
    const LegacyName *name = find(Fix::ModelName, fileModelName);
    return name ? RowText(name->current) : fileModelName;
}

// Takes the model name already passed through ModelName, since the rows hold current names: for
// "KIPPEL-5", "White Buttons Only" becomes "White Butons Only".
QString FinishName(const QString &modelName, const QString &fileFinishName)
{
    const LegacyName *name = find(Fix::FinishName, modelName, fileFinishName);
    return name ? RowText(name->current) : fileFinishName;
}

bool KeptNoFinishId(const QString &fileModelName)
{
    return find(Fix::NoFinishId, fileModelName) != nullptr;
}

} // namespace LegacyNames
