#include "virevevo/panel/ModelTests.h"

#include "virevevo/records/PanelInfo.h"

#include <algorithm>
#include <vector>
#include <string_view>

namespace {

// One test: a model holds it when its name or its class id is listed.
struct ModelList
{
    std::vector<std::u16string_view> names;
    std::vector<int> classIds;

    bool hasName(const QString &name) const
    {
        const std::u16string_view n(reinterpret_cast<const char16_t *>(name.utf16()), name.size());
        return std::find(names.begin(), names.end(), n) != names.end();
    }

    bool holds(const SPanelInfo &info) const
    {
        return hasName(info.PanelName)
            || std::find(classIds.begin(), classIds.end(), info.ClassID) != classIds.end();
    }
};

const ModelList mirlet{{u"HULVAN-13", u"HULVAN-12", u"HULVAN-11", u"HULVAN-9", u"BEXOL-11"}, {12}};

const ModelList pellan{{u"PELLAN-4", u"PELLAN-3", u"PELLAN-2", u"PELLAN-1"}, {}};

const ModelList realSize{{u"VOSKAR-2", u"VOSKAR-1", u"MERIN-3", u"MERIN-4", u"MERIN-5", u"MERIN-2", u"VOSKAR-3",
                          u"LORVEX-6", u"MERIN-12"},
                         {37, 38, 40, 41, 42, 44}};

const ModelList printable{{u"HULVAN-2", u"HULVAN-3", u"HULVAN-4", u"HULVAN-5", u"TARNEL-1", u"TARNEL-2", u"ONDAL",
                           u"IVREL-3", u"IVREL-1", u"IVREL-2", u"IVREL", u"DURMEL", u"NISKEL-1", u"NISKEL-2",
                           u"NISKEL-3", u"NISKEL-4", u"NISKEL-5", u"VELTOR", u"HULVAN-7", u"HULVAN-6", u"LUMOVA-2",
                           u"LUMOVA-3", u"LUMOVA-4", u"LUMOVA-5", u"LUMOVA-6", u"LUMOVA-1", u"PELLAN-4", u"PELLAN-3",
                           u"PELLAN-2", u"PELLAN-1", u"BEXOL-6"},
                          {1, 2, 3, 15, 16, 17, 33, 34, 35, 36, 72}};

const ModelList lightingWallBox{{u"DORNIX-17", u"DORNIX-18", u"DORNIX-19", u"DORNIX-20", u"DORNIX-23", u"DORNIX-24",
                                 u"DORNIX-27", u"DORNIX-28", u"DORNIX-1", u"DORNIX-8", u"DORNIX-6", u"DORNIX-9",
                                 u"DORNIX-21", u"DORNIX-22", u"DORNIX-25", u"DORNIX-26"},
                                {47, 48, 49, 51, 52, 53, 66, 67, 68, 69, 70, 71}};

const ModelList wholePanel{{u"DORNIX-2", u"DORNIX-3", u"DORNIX-4", u"DORNIX-5", u"DORNIX-11", u"DORNIX-12",
                            u"DORNIX-15", u"DORNIX-14", u"DORNIX-16", u"DORNIX-13", u"BEXOL-9", u"HULVAN-8",
                            u"MERIN-11", u"MERIN-12", u"MERIN-13", u"LORVEX-6", u"VOSKAR-1", u"VOSKAR-2",
                            u"VISTREL-1", u"VOSKAR-3", u"MERIN-2", u"SIVERN-1", u"SIVERN-2", u"SIVERN-3",
                            u"PELLAN-4"},
                           {13, 18, 19, 20, 31, 37, 38, 43, 44, 45}};

const ModelList vistrel1{{u"VISTREL-1"}, {20}};
const ModelList bexol7{{u"BEXOL-7"}, {5}};
const ModelList bexol8{{u"BEXOL-8", u"WEMBOR-1"}, {6}};
const ModelList twoColumnKeypad{{u"BEXOL-10", u"WEMBOR-2"}, {14}};
const ModelList zolvar1{{u"ZOLVAR-1"}, {30}};
const ModelList bexol11{{u"BEXOL-11"}, {12}};

// The models whose caps are not engraved; every other model's are.
const ModelList notEngravable{{u"TOBRIN-1", u"RADOVA-1", u"DORNIX-10", u"DORNIX-9", u"DORNIX-8", u"DORNIX-7",
                               u"DORNIX-6", u"RADOVA-2", u"RADOVA-3", u"RADOVA-4", u"RADOVA-5", u"RADOVA-6",
                               u"RADOVA-7", u"KIPPEL-6", u"KIPPEL-7", u"BEXOL-5", u"DORNIX-1", u"DORNIX-21",
                               u"DORNIX-22", u"DORNIX-25", u"DORNIX-26", u"LORVEX-1", u"LORVEX-2", u"LORVEX-3",
                               u"LORVEX-4", u"MERIN-6", u"MERIN-7", u"MERIN-8", u"MERIN-9", u"MERIN-10",
                               u"LORVEX-5", u"TOBRIN-2"},
                              {}};

// What setting a layout up and changing its finish branch on.
const ModelList withoutGroupLabels{{u"VELTOR", u"HULVAN-7", u"HULVAN-6", u"IVREL-3", u"IVREL-1", u"LUMOVA-1",
                                    u"ZOLVAR-1", u"LUMOVA-2", u"LUMOVA-3", u"LUMOVA-4", u"LUMOVA-5", u"LUMOVA-6",
                                    u"BEXOL-10", u"WEMBOR-2"},
                                   {}};
const ModelList fontsTooHigh{{u"QUAVIN-1", u"QUAVIN-2", u"MERIN-1"}, {}};
const ModelList fontsTooLow{{u"KIPPEL-1", u"KIPPEL-2"}, {}};
const ModelList swappedProgrammableFiveSix{{u"DORNIX-1", u"DORNIX-6"}, {47}};
const ModelList programmableAreasAreButtons{{u"RADOVA-2"}, {63}};
const ModelList finishKeepsButtons{{u"VISTREL-1", u"BEXOL-7", u"BEXOL-8", u"WEMBOR-1"}, {20, 5, 6, 100}};

} // namespace

namespace ModelTests {

bool IsMirletModelName(const QString &name) { return mirlet.hasName(name); }
bool IsPellanModelName(const QString &name) { return pellan.hasName(name); }
bool IsBexol4ModelName(const QString &name) { return name == QLatin1String("BEXOL-4"); }
bool IsEngravableModelName(const QString &name) { return !notEngravable.hasName(name); }

bool IsMirletModel(const SPanelInfo &info) { return mirlet.holds(info); }
bool IsPellanModel(const SPanelInfo &info) { return pellan.holds(info); }
bool IsRealSizeModel(const SPanelInfo &info) { return realSize.holds(info); }
bool IsPrintableModel(const SPanelInfo &info) { return printable.holds(info) || IsPellanModel(info); }
bool IsLightingWallBoxModel(const SPanelInfo &info) { return lightingWallBox.holds(info); }
bool IsVistrel1Model(const SPanelInfo &info) { return vistrel1.holds(info); }
bool IsSingleRowConfigurableKeypad(const SPanelInfo &info) { return bexol7.holds(info); }
bool IsBexol8Model(const SPanelInfo &info) { return bexol8.holds(info); }
bool IsConfigurableKeypad(const SPanelInfo &info) { return bexol7.holds(info) || bexol8.holds(info); }
bool IsTwoColumnKeypad(const SPanelInfo &info) { return twoColumnKeypad.holds(info); }
bool IsZolvar1Model(const SPanelInfo &info) { return zolvar1.holds(info); }
bool IsBexol11Model(const SPanelInfo &info) { return bexol11.holds(info); }
bool IsListedAsWholePanel(const SPanelInfo &info) { return wholePanel.holds(info); }

bool IsCombinablePanel(const SPanelInfo &info) { return info.ClassID == 100; }
bool HasNoGroupLabels(const SPanelInfo &info) { return withoutGroupLabels.hasName(info.PanelName); }

int LegacyFontHeightCorrection(const SPanelInfo &info)
{
    if (fontsTooHigh.hasName(info.PanelName))
        return -20;
    return fontsTooLow.hasName(info.PanelName) ? 20 : 0;
}

int ProgrammableAreaIndex(const SPanelInfo &info, int buttonNumber)
{
    int index = buttonNumber + (IsVistrel1Model(info) ? 90 : 0);
    if (swappedProgrammableFiveSix.holds(info) && (index == 5 || index == 6))
        index = 11 - index;
    return index;
}

bool MarksProgrammableAreasAsButtons(const SPanelInfo &info) { return programmableAreasAreButtons.holds(info); }
bool KeepsButtonsOnFinishChange(const SPanelInfo &info)
{
    return finishKeepsButtons.holds(info) || info.HasPanelLayout != 0;
}

} // namespace ModelTests
