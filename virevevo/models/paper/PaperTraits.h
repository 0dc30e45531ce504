#pragma once

#include "virevevo/models/paper/PaperBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

#include <span>
#include <string_view>

// A picture chosen by the model's name; 0 leaves the document's (screen) or prints none.
struct NamedPicture
{
    std::u16string_view model;
    int picture = 0;
    int printPicture = 0;
};

// One row of the paper-insert panels' table: what a paper model is, as data. A model
// class is its row and a constructor; only the insert whose picture follows the bezel
// colour overrides anything.
struct PaperTraits
{
    PanelTraits model;
    // Pictures by model name, the first match winning, for a class that serves several
    // models; a name it does not list keeps the document's picture and prints none.
    std::span<const NamedPicture> picturesByName;
    // The rows of group titles a group-title insert of this class id lays out; 0 for one
    // row per group.
    int titleRows = 0;
};

namespace PaperTable {

inline constexpr PaperTraits Grid4X2{
    .model = {.panelClass = PanelClass::Grid4X2, .className = u"CPanel4X2",
              .lastIndex = 6,
              .screenPicture = PaperBitmaps::Grid4X2,
              .printPicture = PaperBitmaps::Grid4X2,
              .offsetPrefix = u"4X2",
              .lineGap = 40},
};

inline constexpr PaperTraits Grid5X1{
    .model = {.panelClass = PanelClass::Grid5X1, .className = u"CPanel5X1",
              .lastIndex = 6,
              .screenPicture = PaperBitmaps::Grid5X1,
              .printPicture = PaperBitmaps::Grid5X1,
              .offsetPrefix = u"5X1"},
};

inline constexpr PaperTraits Grid7X2{
    .model = {.panelClass = PanelClass::Grid7X2, .className = u"CPanel7X2",
              .lastIndex = 9,
              .screenPicture = PaperBitmaps::Grid7X2,
              .printPicture = PaperBitmaps::Grid7X2,
              .offsetPrefix = u"7X2",
              .lineGap = 40},
};

inline constexpr PaperTraits Grid8X8{
    .model = {.panelClass = PanelClass::Grid8X8, .className = u"CPanel8X8",
              .lastIndex = 16,
              .screenPicture = PaperBitmaps::Grid8X8,
              .printPicture = PaperBitmaps::Grid8X8,
              .offsetPrefix = u"8X8"},
};

inline constexpr PaperTraits Sopel1{
    .model = {.panelClass = PanelClass::Sopel1, .className = u"CPanelSopel1",
              .lastIndex = 6,
              .screenPicture = PaperBitmaps::Sopel1,
              .printPicture = PaperBitmaps::Sopel1,
              .offsetPrefix = u"4X2"},
};

inline constexpr PaperTraits Sopel{
    .model = {.panelClass = PanelClass::Sopel, .className = u"CPanelSopel",
              .lastIndex = 12,
              .screenPicture = PaperBitmaps::Sopel,
              .printPicture = PaperBitmaps::Sopel,
              .offsetPrefix = u"4X2"},
};

inline constexpr PaperTraits Lumova1{
    .model = {.panelClass = PanelClass::Lumova1, .className = u"CPanelLumova1",
              .lastIndex = 6,
              .screenPicture = PaperBitmaps::Lumova1,
              .printPicture = PaperBitmaps::Lumova1,
              .offsetPrefix = u"LUMOVA1"},
};

// The white bezel's picture or the black one's; any other colour keeps the document's.
inline constexpr PictureRule Tarnel1Pictures[] = {
    {.picture = PaperBitmaps::Tarnel1White, .bezelColor = 2},
    {.picture = PaperBitmaps::Tarnel1Black, .bezelColor = 1},
};

// Its picture follows the bezel colour; paper shows the document's.
inline constexpr PaperTraits Tarnel1{
    .model = {.panelClass = PanelClass::Tarnel1, .className = u"CPanelTarnel1",
              .lastIndex = 21,
              .screenPictures = Tarnel1Pictures,
              .offsetPrefix = u"Skovel",
              .lineGap = 40},
};

// The group-title panel of its own and the switchers' inserts.
inline constexpr NamedPicture SwitcherPictures[] = {
    {u"HULVAN-7", PaperBitmaps::Hulvan7, PaperBitmaps::Hulvan7},
    {u"LUMOVA-2", PaperBitmaps::Lumova2, PaperBitmaps::Lumova2},
    {u"LUMOVA-3", PaperBitmaps::Lumova3, PaperBitmaps::Lumova3},
    {u"LUMOVA-4", PaperBitmaps::Lumova4, PaperBitmaps::Lumova4},
    {u"LUMOVA-5", PaperBitmaps::Lumova5, PaperBitmaps::Lumova5},
    {u"LUMOVA-6", PaperBitmaps::Lumova6, PaperBitmaps::Lumova6},
};

// Tables B and C: the matrix units' inserts. LUMOVA-1's picture shows on the screen but
// is never printed by this class.
inline constexpr NamedPicture MatrixPictures[] = {
    {u"IVREL-3", PaperBitmaps::Ivrel1, PaperBitmaps::Ivrel1},
    {u"IVREL-1", PaperBitmaps::Ivrel1, PaperBitmaps::Ivrel1},
    {u"HULVAN-6", PaperBitmaps::Hulvan6, PaperBitmaps::Hulvan6},
    {u"NISKEL-1", PaperBitmaps::Niskel1, PaperBitmaps::Niskel1},
    {u"NISKEL-2", PaperBitmaps::Niskel2, PaperBitmaps::Niskel2},
    {u"NISKEL-4", PaperBitmaps::Niskel4, PaperBitmaps::Niskel4},
    {u"VELTOR", PaperBitmaps::Veltor, PaperBitmaps::Veltor},
    {u"LUMOVA-1", PaperBitmaps::Lumova1, 0},
};

// The group-title panels: their areas are the document's buttons, title rows included.
inline constexpr PaperTraits GroupTitleBase{
    .model = {.panelClass = PanelClass::PaperGroupTitle, .className = u"CPaperGroupTitlePanelBase",
              .offsetPrefix = u"4X2",
              .lineGap = 40},
    .picturesByName = SwitcherPictures,
};

inline constexpr PaperTraits Niskel7{
    .model = {.panelClass = PanelClass::Niskel7, .className = u"CPanelNiskel7",
              .offsetPrefix = u"4X2",
              .lineGap = 40},
    .picturesByName = SwitcherPictures,
    .titleRows = 4,
};

inline constexpr PaperTraits Niskel6{
    .model = {.panelClass = PanelClass::Niskel6, .className = u"CPanelNiskel6",
              .offsetPrefix = u"4X2",
              .lineGap = 40},
    .picturesByName = MatrixPictures,
    .titleRows = 3,
};

} // namespace PaperTable
