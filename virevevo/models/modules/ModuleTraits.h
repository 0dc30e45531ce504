#pragma once

#include "virevevo/models/modules/ModuleBitmaps.h"

#include <QString>

#include <string_view>

// One row of the module family's table: what a model class is, as data. A class is its
// row, a constructor and only the overrides in which it behaves differently.
struct ModuleTraits
{
    std::u16string_view className;
    // The model's own last area index; 0 keeps the panel base's array.
    int lastIndex = 0;
    // The panel picture; 0 keeps the panel base's.
    int picture = 0;
    // The picture printed; 0 prints the panel picture.
    int printPicture = 0;
    // The caps are outlined over the picture.
    bool capOutlines = false;
};

inline QString ModuleClassName(const ModuleTraits &traits)
{
    return QString::fromUtf16(traits.className.data(), static_cast<qsizetype>(traits.className.size()));
}

// The family's table, a row per model class. A row names only what differs from the
// defaults above.
namespace ModuleTable {

namespace B = ModuleBitmaps;

// The remotes, drawn from their faceplate picture.
inline constexpr ModuleTraits Tobrin2{.className = u"CPanelTobrin2", .lastIndex = 16, .picture = B::Tobrin2,
                                      .capOutlines = true};
inline constexpr ModuleTraits Tobrin1{.className = u"CPanelTobrin1", .lastIndex = 9, .picture = B::Tobrin1};
inline constexpr ModuleTraits Lorvex5{.className = u"CPanelLorvex5", .lastIndex = 8, .picture = B::Lorvex5,
                                      .capOutlines = true};
// The touch panel with two display modes; the same picture in both.
inline constexpr ModuleTraits Lorvex12{.className = u"CPanelLorvex12", .lastIndex = 4, .picture = B::Lorvex12,
                                       .printPicture = B::Lorvex12, .capOutlines = true};
// The two-page panel; the finish chooses between its two pictures.
inline constexpr ModuleTraits Pellan1{.className = u"CPanelPellan1", .lastIndex = 83, .picture = B::Pellan1Other,
                                      .printPicture = B::Pellan1PrintOther};
// The models on the picture panel base, each under its own class.
inline constexpr ModuleTraits Merin13{.className = u"CPanelMerin13"};
inline constexpr ModuleTraits Pellan4{.className = u"CPanelPellan4"};
inline constexpr ModuleTraits Jarvel{.className = u"CPanelJarvel"};

} // namespace ModuleTable
