#pragma once

#include <cstdint>
#include <vector>

class CAreaVirevevo;

// The cap columns a model with coloured caps keeps beside the common columns of each
// saved area: the cap rectangle and colour, the combination ids, the most text lines,
// the LED flags and four drawing flags of its own.
struct SSavedCapRow
{
    int PanelButtonNumber = 0;
    std::int16_t MaxTextLines = 0;
    std::int16_t CapLeft = 0;
    std::int16_t CapTop = 0;
    std::int16_t CapRight = 0;
    std::int16_t CapBottom = 0;
    std::int16_t CapRed = 255;
    std::int16_t CapGreen = 255;
    std::int16_t CapBlue = 255;
    std::int16_t ComboId = 0;
    std::int16_t TopLeftComboId = 0;
    bool CanVisibilityChange = false;
    bool CanChooseLED = false;
    bool HasLED = false;
    bool DrawLine[4] = {false, false, false, false};

    friend bool operator==(const SSavedCapRow &, const SSavedCapRow &) = default;
};

// One physical button position of a configurable keypad.
struct SSavedPhysicalButton
{
    std::int16_t PhysicalButtonNumber = 0;
    std::int16_t Height = 1;
    bool IsSpacer = false;
    bool NormalShingle = true;
    std::int16_t EngraveConfigType = 0;
    std::int16_t ProgramConfigType = 0;

    friend bool operator==(const SSavedPhysicalButton &, const SSavedPhysicalButton &) = default;
};

// An area's saved in-layout flag, by its PanelButtonNumber.
struct SSavedInLayoutFlag
{
    int PanelButtonNumber = 0;
    bool IsVisible = false;
};

// What a model saves in a layout file beyond what every panel saves. A panel class that
// keeps more rows implements this beside CPanelVirevevo; the layout file's writer and
// reader ask for it and own the SQL. The rows come back from a file, so a model checks
// the numbers before they choose anything.
class ISavedModelRows
{
public:
    virtual ~ISavedModelRows() = default;

    // True when the model fills the cap columns of its saved areas.
    virtual bool SavesCapColumns() const { return false; }
    // The cap columns of area `areaIndex` (1..N).
    virtual SSavedCapRow SaveCapRow(int /*areaIndex*/) const { return {}; }
    // Called for every saved row, after the common columns were read into the areas.
    virtual void LoadCapRow(const SSavedCapRow & /*row*/) {}
    // True when the model places its saved areas itself from a table of its own: the
    // finish's button rows are then not read, and RestoreOwnGeometry runs after the cap
    // rows.
    virtual bool RestoresOwnGeometry() const { return false; }
    virtual void RestoreOwnGeometry() {}
    // True when the texts of areas outside the layout are saved too (they come back
    // when the area is shown again); otherwise they are blanked.
    virtual bool KeepsTextsOutOfLayout() const { return false; }

    // The rows of the physical button positions; none for a model without them.
    virtual std::vector<SSavedPhysicalButton> SavePhysicalButtons() const { return {}; }
    // The saved positions, in position order; called only when the model keeps them.
    virtual bool KeepsPhysicalButtons() const { return false; }
    virtual void LoadPhysicalButtons(const std::vector<SSavedPhysicalButton> & /*rows*/) {}

    // The areas a save writes, with their fonts, when not 1..N: a model that keeps more
    // areas than it shows saves all of them. Empty for 1..N.
    virtual std::vector<CAreaVirevevo *> SavedAreas() const { return {}; }
    // The saved in-layout flags, handed over after the areas' geometry was put back
    // (which puts every button into the layout).
    virtual void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> & /*flags*/) {}
};
