#pragma once

#include "virevevo/panel/PanelClass.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>

// A screen picture and the finish it is shown for: every condition the row gives must
// hold, and the first row of a model's list that matches wins.
struct PictureRule
{
    // The finish's name as a whole; empty for any.
    std::u16string_view finish;
    int picture = 0;
    // A text the finish's name contains; empty for any.
    std::u16string_view finishPart;
    // The bezel colour and the cap colour group; -1 for any.
    int bezelColor = -1;
    int capColorGroup = -1;
};

// What every model class is, as data: the first member of each family's traits row, and
// what the panel base answers from. A row names only what differs from the defaults
// below.
struct PanelTraits
{
    // The class id the factory makes the class for: the device database's ClassID, or a
    // negative one for a class reached only by its models' names.
    PanelClass panelClass = PanelClass::None;
    // The class name the factory registers the class under; written here only.
    std::u16string_view className;
    // The model's own last area index: the panel never has fewer areas.
    int lastIndex = 0;
    // The picture written into the document for the screen; 0 leaves the document's.
    int screenPicture = 0;
    // The printer's picture; 0 prints the document's.
    int printPicture = 0;
    // The screen's picture while the panel shows its other mode (InPictureMode); 0 for none.
    int modePicture = 0;
    // Chosen by the finish before `screenPicture`.
    std::span<const PictureRule> screenPictures;
    // A finish that names a bezel file of its own shows that file: the document keeps its
    // picture.
    bool bezelFileKeepsPicture = false;
    // The fixture offsets are read under `offsetPrefix` + "OFFSETX" and "OFFSETY"; empty
    // keeps the panel base's value names.
    std::u16string_view offsetPrefix;
    // Under `offsetPrefix` only the buttons' offsets are read, and a missing value keeps
    // its offset; else the faceplate's are read too, from the key's unnamed value.
    bool buttonOffsetsOnly = false;
    // The line count the text dialog starts with; none keeps the panel base's rule.
    std::optional<int> dialogLines;
    int maxTextHeight = 80;
    // Layout units between two stacked lines.
    int lineGap = 80;
    // Added to the height of a one-character transport symbol.
    int singleCharOffset = 20;
    // A button is hit within its cap (the area's HitRect), not its text's rectangle.
    bool hitsCapRects = false;
};

// The row of a panel that is no model of a family.
inline constexpr PanelTraits PanelBaseTraits{.className = u"CPanelVirevevo", .lineGap = 0};

// A row's text as Qt keeps it.
inline QString RowText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
