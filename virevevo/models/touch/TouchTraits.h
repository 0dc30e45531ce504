#pragma once

#include "virevevo/models/touch/TouchBitmaps.h"
#include "virevevo/panel/PanelTraits.h"

#include <optional>
#include <utility>
#include <span>
#include <string_view>

enum class AreaKind {
    Plain,
    Merin3,
    Voskar1,
};

// How the panel is painted under its texts. The bezel and inlay always come first.
enum class DrawOrder {
    // The caps, then the picture over them with its white left out, then the outlines.
    CapsUnderPicture,
    // The picture first, the caps over it, then the outlines.
    CapsOverPicture,
};

// Caps drawn as rounded rectangles in the cap colour, outlined in the text colour. In
// the plain modes the panel base's square caps are drawn instead, unless `everyMode`.
struct RoundCaps
{
    // The corner's ellipse in display units; 0 keeps the panel base's caps throughout.
    int corner = 0;
    int penWidth = 1;
    // Every area, or only the blank ones (buttons and areas outside the tab order).
    bool everyArea = false;
    bool everyMode = false;
};

enum class OutlineKind {
    // The panel base's outline of each button.
    Base,
    // Each side moves out by the area's size over `widthDivisor` (`heightDivisor`), and
    // the whole outline by `shiftY` (layout units, up).
    Grown,
    // A pressed button is filled grey, narrowed by a fifteenth of its width at each side
    // and by 5 display units at the top and `bottomInset` at the bottom; no other is drawn.
    PressedGrey,
};

struct CapOutline
{
    OutlineKind kind = OutlineKind::Base;
    int widthDivisor = 6;
    int heightDivisor = 2;
    int shiftY = 0;
    // Grown outlines of every area, not only the buttons.
    bool everyArea = false;
    int bottomInset = 2;
};

// One row of the touch-panel table: what a touch-panel bezel model is, as data. A model
// class is its row and a constructor; it overrides only where it behaves differently.
struct TouchTraits
{
    // A last index of 0 sizes the panel by the document's button count, or the saved
    // layout's when the document has none.
    PanelTraits model;
    AreaKind areaKind = AreaKind::Plain;

    // ---- Text limits ----
    // Characters per line on a button; 0 lets buttons follow the text areas' rule.
    int capChars = 0;
    int textChars = 50;
    // The text areas from this index to WideLastIndex take wider and taller text; 0 for none.
    int wideFirst = 0;
    // The blanks added between two side-by-side lines; 0 keeps the panel base's.
    float spaceBlanks = 0;
    int defaultTextHeight = 60;
    // The point sizes the text dialog offers; none keeps the panel base's.
    std::optional<std::pair<int, int>> fontSizes;

    // ---- Pictures ----
    // The screen's pictures are the panel row's, its mode picture the two laser modes';
    // this list chooses the printed picture by the finish before the row's print picture.
    std::span<const PictureRule> printFinishPictures;

    // ---- Drawing ----
    DrawOrder order = DrawOrder::CapsUnderPicture;
    bool outlinesWhenEmbedded = true;
    RoundCaps caps;
    CapOutline outline;
    // The selected area's frame: white, or black on exactly white caps, this wide in the
    // laser modes and 3 otherwise; 0 keeps the panel base's frame.
    int selectionWidthInLaserModes = 0;
    // The last ten areas serve only the laser modes: elsewhere they are neither framed
    // nor opened by a double click.
    bool lastTenInLaserModesOnly = false;
    // Printed text is black whatever the document's colours.
    bool blackPrintText = false;
};

namespace TouchText {
// The last of the wide text areas.
inline constexpr int WideLastIndex = 36;
inline constexpr int WideChars = 14;
inline constexpr int WideHeight = 100;
} // namespace TouchText

// The touch panels' table, a row per model class, the rows of a kind made alike. A row
// names only what differs from the defaults above.
namespace TouchTable {

namespace B = TouchBitmaps;

inline constexpr PictureRule Merin11Finishes[] = {
    {u"Black Bezel Only", B::Merin11Black},   {u"Almond Bezel Only", B::Merin11Almond},
    {u"Cream Bezel Only", B::Merin11Cream},   {u"Ecru Bezel Only", B::Merin11Almond},
    {u"Mustard Bezel Only", B::Merin11Mustard}, {u"Olive Bezel Only", B::Merin11Olive},
    {u"Smoke Bezel Only", B::Merin11Smoke},   {u"Stone Bezel Only", B::Merin11Stone},
    {u"Wine Bezel Only", B::Merin11Wine},     {u"Wheat Bezel Only", B::Merin11Wheat},
    {u"Brick Bezel Only", B::Merin11Brick},   {u"Butter Bezel Only", B::Merin11Butter},
};

inline constexpr PictureRule Merin12Finishes[] = {
    {u"Black Bezel Only", B::Merin12Black},         {u"Black Bezel Only BL", B::Merin12Black},
    {u"Almond Bezel Only", B::Merin12Almond},       {u"Almond Bezel Only BL", B::Merin12Almond},
    {u"Almond Bezel Only NB", B::Merin12AlmondNB}, {u"Black Bezel Only NB", B::Merin12BlackNB},
    {u"White Bezel Only NB", B::Merin12WhiteNB},
};

inline constexpr PictureRule Lorvex6Finishes[] = {
    {u"Black Bezel Only", B::Lorvex6Black},          {u"Black Bezel Only BL", B::Lorvex6Black},
    {u"Almond Bezel Only", B::Lorvex6Almond},        {u"Almond Bezel Only BL", B::Lorvex6Almond},
    {u"Almond Bezel Only NB", B::Lorvex6AlmondNB},   {u"Almond Bezel Only BL NB", B::Lorvex6AlmondNB},
    {u"Black Bezel Only NB", B::Lorvex6BlackNB},     {u"Black Bezel Only BL NB", B::Lorvex6BlackNB},
    {u"White Bezel Only NB", B::Lorvex6WhiteNB},     {u"White Bezel Only BL NB", B::Lorvex6WhiteNB},
};

inline constexpr PictureRule Lorvex6PrintFinishes[] = {
    {u"Black Bezel Only", B::Lorvex6Other},
    {u"Almond Bezel Only", B::Lorvex6Other},
    {u"White Bezel Only", B::Lorvex6Other},
};

// The bezels of a touch screen with hard buttons: five characters on a button, eight on
// a text area, fourteen and a height of 100 from `wideFirst` to area 36.
constexpr TouchTraits ButtonBezel(PanelClass panelClass, std::u16string_view className,
                                  int wideFirst, int screen, int print)
{
    return {.model = {.panelClass = panelClass,
                      .className = className,
                      .lastIndex = 40,
                      .screenPicture = screen,
                      .printPicture = print,
                      .lineGap = 36},
            .capChars = 5,
            .textChars = 8,
            .wideFirst = wideFirst,
            .spaceBlanks = 1.2f,
            .caps = {.corner = 10, .penWidth = 1},
            .selectionWidthInLaserModes = 3};
}

// Outlines grown by a sixth of the width and half the height, 5 units lower.
inline constexpr CapOutline WidenedOutline{.kind = OutlineKind::Grown, .widthDivisor = 6, .heightDivisor = 2, .shiftY = -5};

// Rule A: only text area 36 is wide; the panel base's caps and frame.
inline constexpr TouchTraits Quavin3 = [] {
    TouchTraits t = ButtonBezel(PanelClass::Quavin3, u"CPanelQuavin3", 36, B::Quavin3, B::Quavin3Print);
    t.caps = {};
    t.outline = WidenedOutline;
    t.selectionWidthInLaserModes = 0;
    return t;
}();

// The picture under its caps, and no outlines while embedded.
inline constexpr TouchTraits Merin1 = [] {
    TouchTraits t = ButtonBezel(PanelClass::Merin1, u"CPanelMerin1", 35, B::Merin1, B::Merin1Print);
    t.order = DrawOrder::CapsOverPicture;
    t.outlinesWhenEmbedded = false;
    t.outline = WidenedOutline;
    t.selectionWidthInLaserModes = 5;
    return t;
}();

// The last ten areas serve the laser modes; a pressed button shows grey.
inline constexpr TouchTraits Merin11 = [] {
    TouchTraits t =
        ButtonBezel(PanelClass::Merin11, u"CPanelMerin11", 35, B::Merin11Other, B::Merin11Other);
    t.model.screenPictures = Merin11Finishes;
    t.outline = {.kind = OutlineKind::PressedGrey, .bottomInset = 2};
    t.lastTenInLaserModesOnly = true;
    return t;
}();

inline constexpr TouchTraits Bexol9 = [] {
    TouchTraits t = ButtonBezel(PanelClass::Bexol9, u"CPanelBexol9", 35, B::Bexol9, B::Bexol9Print);
    t.outline = {.kind = OutlineKind::PressedGrey, .bottomInset = 5};
    t.lastTenInLaserModesOnly = true;
    t.blackPrintText = true;
    return t;
}();

// The Merin bezels: five real-size areas of eight characters, every area a rounded cap
// in the laser modes, outlined by its own value names.
constexpr TouchTraits MerinBezel(PanelClass panelClass, std::u16string_view className,
                                 int screen, int print, int capPen)
{
    return {.model = {.panelClass = panelClass,
                      .className = className,
                      .lastIndex = 5,
                      .screenPicture = screen,
                      .printPicture = print,
                      .offsetPrefix = u"KIPPEL5",
                      .buttonOffsetsOnly = true,
                      .lineGap = 55},
            .areaKind = AreaKind::Merin3,
            .textChars = 8,
            .order = DrawOrder::CapsOverPicture,
            .caps = {.corner = 10, .penWidth = capPen, .everyArea = true},
            .outline = {.kind = OutlineKind::Grown, .widthDivisor = 6, .heightDivisor = 3, .everyArea = true},
            .selectionWidthInLaserModes = 5};
}

inline constexpr TouchTraits Merin3 = [] {
    TouchTraits t = MerinBezel(PanelClass::Merin3, u"CPanelMerin3", B::Merin3, B::Merin3Print, 2);
    t.model.modePicture = B::Merin3Laser;
    return t;
}();
inline constexpr TouchTraits Merin4 = MerinBezel(PanelClass::Merin4, u"CPanelMerin4", B::Merin4, B::Merin4, 1);
inline constexpr TouchTraits Merin5 = MerinBezel(PanelClass::Merin5, u"CPanelMerin5", B::Merin5, B::Merin5, 1);

// The real-size remotes: as many areas as the layout has, two lines of text.
constexpr TouchTraits RealSizeRemote(PanelClass panelClass, std::u16string_view className,
                                     std::span<const PictureRule> finishes, int other, int print)
{
    return {.model = {.panelClass = panelClass,
                      .className = className,
                      .screenPicture = other,
                      .printPicture = print,
                      .screenPictures = finishes,
                      .offsetPrefix = u"5X1",
                      .dialogLines = 2}};
}

inline constexpr TouchTraits Merin12 =
    RealSizeRemote(PanelClass::Merin12, u"CPanelMerin12", Merin12Finishes, B::Merin12Other, B::Merin12Other);

inline constexpr TouchTraits Lorvex6 = [] {
    TouchTraits t =
        RealSizeRemote(PanelClass::Lorvex6, u"CPanelLorvex6", Lorvex6Finishes, B::Lorvex6Other, B::Lorvex6WhiteNB);
    t.textChars = 25;
    t.printFinishPictures = Lorvex6PrintFinishes;
    return t;
}();

// The cap colour group of the VOSKAR-1 bezels whose pictures show its own caps.
inline constexpr int Voskar1OwnCapColourGroup = 17;

// By whether the finish is a "Silver Bezel" and by the cap colour group.
inline constexpr PictureRule Voskar1Pictures[] = {
    {.picture = B::Voskar1Silver17, .finishPart = u"Silver Bezel", .capColorGroup = Voskar1OwnCapColourGroup},
    {.picture = B::Voskar1Other17, .capColorGroup = Voskar1OwnCapColourGroup},
    {.picture = B::Voskar1Silver, .finishPart = u"Silver Bezel"},
};

// Ten buttons beside a screen; in the laser modes it draws its bezel itself.
inline constexpr TouchTraits Voskar1{
    .model = {.panelClass = PanelClass::Voskar1, .className = u"CPanelVoskar1",
              .lastIndex = 10,
              .screenPicture = B::Voskar1,
              .printPicture = B::Voskar1Print,
              .screenPictures = Voskar1Pictures,
              .offsetPrefix = u"VOSKAR1BUTTONSFIXTURE",
              .buttonOffsetsOnly = true,
              .lineGap = 70},
    .areaKind = AreaKind::Voskar1,
    .textChars = 8,
    .defaultTextHeight = 100,
    .fontSizes = std::pair{8, 12},
    .caps = {.corner = 15, .penWidth = 2, .everyArea = true, .everyMode = true},
    .outline = {.kind = OutlineKind::Grown, .widthDivisor = 4, .heightDivisor = 2, .everyArea = true},
};

} // namespace TouchTable
