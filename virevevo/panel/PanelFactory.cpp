#include "virevevo/panel/PanelFactory.h"

#include "virevevo/panel/PanelVirevevo.h"

#include <QHash>

#include <string_view>
#include <vector>

namespace {

struct ClassRow
{
    int classId; // 0: reached by model name only
    std::u16string_view className;
    std::vector<std::u16string_view> modelNames;
};

const std::vector<ClassRow> &classTable()
{
    static const std::vector<ClassRow> rows{
        {1, u"CPanelSopel1", {u"IVREL", u"IVREL-2", u"DURMEL"}},
        {2, u"CPanelSopel", {u"ONDAL"}},
        {3, u"CPanelNiskel6", {u"NISKEL-1", u"NISKEL-2", u"NISKEL-3", u"NISKEL-4", u"NISKEL-5", u"VELTOR",
                               u"HULVAN-6", u"IVREL-1", u"IVREL-3"}},
        {4, u"CPanelOrbix", {u"BEXOL-6"}},
        {5, u"CPanelOrbel", {u"BEXOL-7"}},
        {6, u"CPanelBexol8", {u"BEXOL-8", u"WEMBOR-1"}},
        {7, u"CPanelBexol1", {u"BEXOL-1"}},
        {8, u"CPanelBexol2", {u"BEXOL-2"}},
        {9, u"CPanelBexol3", {u"BEXOL-3"}},
        {10, u"CPanelBexol4", {u"BEXOL-4"}},
        {11, u"CPanelBexol5", {u"BEXOL-5"}},
        {12, u"CPanelMirlet", {u"HULVAN-13", u"HULVAN-12", u"HULVAN-11", u"HULVAN-9", u"BEXOL-11"}},
        {13, u"CPanelBexol9", {u"BEXOL-9", u"HULVAN-8"}},
        {14, u"CPanelBexol10", {u"BEXOL-10", u"WEMBOR-2"}},
        {15, u"CPanelNiskel7", {u"HULVAN-7", u"LUMOVA-2", u"LUMOVA-3", u"LUMOVA-4", u"LUMOVA-5", u"LUMOVA-6"}},
        {16, u"CPanelLumova1", {u"LUMOVA-1"}},
        {17, u"CPanelTarnel1", {u"TARNEL-1", u"TARNEL-2"}},
        {18, u"CPanelDornix33", {u"DORNIX-11", u"DORNIX-12", u"DORNIX-13", u"DORNIX-14", u"DORNIX-15", u"DORNIX-16"}},
        {19, u"CPanelDornix2", {u"DORNIX-2", u"DORNIX-3", u"DORNIX-4", u"DORNIX-5"}},
        {20, u"CPanelVistrel1", {u"VISTREL-1"}},
        {21, u"CPanelKippel5", {u"KIPPEL-5"}},
        {22, u"CPanelKippel1", {u"KIPPEL-1"}},
        {23, u"CPanelKippel2", {u"KIPPEL-2"}},
        {24, u"CPanelKippel3", {u"KIPPEL-3"}},
        {25, u"CPanelKippel4", {u"KIPPEL-4"}},
        {26, u"CPanelKippel6", {u"KIPPEL-6"}},
        {27, u"CPanelKippel7", {u"KIPPEL-7"}},
        {28, u"CPanelQuavin3", {u"QUAVIN-1", u"QUAVIN-2"}},
        {29, u"CPanelJarvel", {u"JARVEL-1", u"JARVEL-2", u"JARVEL-3", u"JARVEL-4", u"JARVEL-5", u"JARVEL-6",
                               u"JARVEL-7", u"JARVEL-8", u"JARVEL-9", u"JARVEL-10"}},
        {30, u"CPanelZolvar1", {u"ZOLVAR-1"}},
        {31, u"CPanelSivern", {u"SIVERN-1", u"SIVERN-2", u"SIVERN-3"}},
        {32, u"CPanelBexol12", {u"HULVAN-1"}},
        {33, u"CPanel4X2", {u"HULVAN-4"}},
        {34, u"CPanel5X1", {u"HULVAN-5"}},
        {35, u"CPanel7X2", {u"HULVAN-3"}},
        {36, u"CPanel8X8", {u"HULVAN-2"}},
        {37, u"CPanelVoskar1", {u"VOSKAR-1", u"VOSKAR-2", u"MERIN-2", u"VOSKAR-3"}},
        {38, u"CPanelLorvex6", {u"LORVEX-6"}},
        {39, u"CPanelMerin1", {u"MERIN-1"}},
        {40, u"CPanelMerin3", {u"MERIN-3"}},
        {41, u"CPanelMerin4", {u"MERIN-4"}},
        {42, u"CPanelMerin5", {u"MERIN-5"}},
        {43, u"CPanelMerin11", {u"MERIN-11"}},
        {44, u"CPanelMerin12", {u"MERIN-12"}},
        {45, u"CPanelMerin13", {u"MERIN-13"}},
        {46, u"CPanelPellan4", {u"PELLAN-4", u"PELLAN-3", u"PELLAN-2"}},
        {47, u"CPanelDornix1", {u"DORNIX-1", u"DORNIX-6"}},
        {48, u"CPanelDornix21", {u"DORNIX-21"}},
        {49, u"CPanelDornix22", {u"DORNIX-22"}},
        {50, u"CPanelDornix8", {u"DORNIX-8"}},
        {51, u"CPanelDornix25", {u"DORNIX-25"}},
        {52, u"CPanelDornix9", {u"DORNIX-9"}},
        {53, u"CPanelDornix26", {u"DORNIX-26"}},
        {54, u"CPanelLorvex12", {u"LORVEX-1", u"LORVEX-2", u"LORVEX-3", u"LORVEX-4", u"MERIN-6", u"MERIN-7",
                                 u"MERIN-8", u"MERIN-9", u"MERIN-10"}},
        {55, u"CPanelLorvex5", {u"LORVEX-5"}},
        {56, u"CPanelTobrin2", {u"TOBRIN-2"}},
        {57, u"CPanelTobrin1", {u"TOBRIN-1"}},
        {58, u"CPanelRadova1", {u"RADOVA-1"}},
        {59, u"CPanelOppal1", {u"OPPAL-1"}},
        {60, u"CPanelRadova3", {u"RADOVA-3"}},
        {61, u"CPanelRadova4", {u"RADOVA-4"}},
        {62, u"CPanelRadova5", {u"RADOVA-5"}},
        {63, u"CPanelRadova2", {u"RADOVA-2"}},
        {64, u"CPanelRadova6", {u"RADOVA-6"}},
        {65, u"CPanelRadova7", {u"RADOVA-7"}},
        {66, u"CPanelDornix17", {u"DORNIX-17", u"DORNIX-19"}},
        {67, u"CPanelDornix23", {u"DORNIX-23"}},
        {68, u"CPanelDornix24", {u"DORNIX-24"}},
        {69, u"CPanelDornix18", {u"DORNIX-18", u"DORNIX-20"}},
        {70, u"CPanelDornix27", {u"DORNIX-27"}},
        {71, u"CPanelDornix28", {u"DORNIX-28"}},
        {72, u"CPaperGroupTitlePanelBase", {}},
        {99, u"CPanelVirevevoPlus", {}},
        {100, u"CCombinableButtonsPanel", {}},
        {0, u"CPanelDornix7", {u"DORNIX-7"}},
        {0, u"CPanelDornix10", {u"DORNIX-10"}},
        {0, u"CPanelPellan1", {u"PELLAN-1"}},
    };
    return rows;
}

QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), static_cast<qsizetype>(s.size()));
}

QHash<QString, PanelFactory::Maker> &makers()
{
    static QHash<QString, PanelFactory::Maker> registered;
    return registered;
}

PanelFactory::Creation create(const PanelContext &context, const QString &className)
{
    using PanelFactory::Result;
    if (className.isEmpty())
        return {Result::NoSuchClass, nullptr};
    const auto maker = makers().constFind(className);
    if (maker == makers().cend())
        return {Result::ClassNotBuilt, nullptr};
    std::unique_ptr<CPanelVirevevo> panel = (*maker)(context);
    if (!panel)
        return {Result::ClassNotBuilt, nullptr};
    return {Result::Created, std::move(panel)};
}

} // namespace

namespace PanelFactory {

void RegisterPanelClass(const QString &className, Maker maker)
{
    makers().insert(className, std::move(maker));
}

void UnregisterPanelClass(const QString &className)
{
    makers().remove(className);
}

QString ClassNameForId(int classId)
{
    if (classId < 1)
        return {};
    for (const ClassRow &row : classTable()) {
        if (row.classId == classId)
            return toQString(row.className);
    }
    return {};
}

QString ClassNameForModelName(const QString &modelName)
{
    const std::u16string_view name(reinterpret_cast<const char16_t *>(modelName.utf16()), modelName.size());
    for (const ClassRow &row : classTable()) {
        for (std::u16string_view listed : row.modelNames) {
            if (listed == name)
                return toQString(row.className);
        }
    }
    return {};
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
