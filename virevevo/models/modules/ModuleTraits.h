#pragma once

#include "virevevo/models/modules/ModuleBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

// One row of the module family's table: what a model class is, as data. A class is its
// row, a constructor and only the overrides in which it behaves differently.
struct ModuleTraits
{
    // A last index of 0 keeps the panel base's array.
    PanelTraits model;
    // The caps are outlined over the picture.
    bool capOutlines = false;
};

// The family's table, a row per model class. A row names only what differs from the
// defaults above; but for the two-mode touch panel the family keeps the panel base's
// line gap.
namespace ModuleTable {

namespace B = ModuleBitmaps;

// The remotes, drawn from their faceplate picture.
inline constexpr ModuleTraits Tobrin2{
    .model = {.panelClass = PanelClass::Tobrin2, .className = u"CPanelTobrin2",
              .lastIndex = 16, .screenPicture = B::Tobrin2, .lineGap = 0},
    .capOutlines = true};
inline constexpr ModuleTraits Tobrin1{
    .model = {.panelClass = PanelClass::Tobrin1, .className = u"CPanelTobrin1",
              .lastIndex = 9, .screenPicture = B::Tobrin1, .lineGap = 0}};
inline constexpr ModuleTraits Lorvex5{
    .model = {.panelClass = PanelClass::Lorvex5, .className = u"CPanelLorvex5",
              .lastIndex = 8, .screenPicture = B::Lorvex5, .lineGap = 0},
    .capOutlines = true};
// The touch panel with two display modes; the same picture in both.
inline constexpr ModuleTraits Lorvex12{
    .model = {.panelClass = PanelClass::Lorvex12, .className = u"CPanelLorvex12",
              .lastIndex = 4, .screenPicture = B::Lorvex12, .printPicture = B::Lorvex12},
    .capOutlines = true};
// The two-page panel; the finish chooses between its two pictures (PanelPellan1.h), the
// text is one line of a smaller height, and the fixture offsets are PELLAN-4's.
inline constexpr ModuleTraits Pellan1{
    .model = {.panelClass = PanelClass::Pellan1, .className = u"CPanelPellan1",
              .lastIndex = 83,
              .screenPicture = B::Pellan1Other,
              .printPicture = B::Pellan1PrintOther,
              .modePicture = B::Pellan1,
              .offsetPrefix = u"PELLAN4",
              .dialogLines = 1,
              .maxTextHeight = 70,
              .lineGap = 0}};
// The models on the picture panel base, each under its own class.
inline constexpr ModuleTraits Merin13{.model = {.panelClass = PanelClass::Merin13, .className = u"CPanelMerin13",
                                                .lineGap = 0}};
inline constexpr ModuleTraits Pellan4{.model = {.panelClass = PanelClass::Pellan4, .className = u"CPanelPellan4",
                                                .lineGap = 0}};
inline constexpr ModuleTraits Jarvel{.model = {.panelClass = PanelClass::Jarvel, .className = u"CPanelJarvel",
                                               .lineGap = 0}};

} // namespace ModuleTable
