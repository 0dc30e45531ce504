#pragma once

#include <cstdint>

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

// A model that fills the cap columns of its saved areas. Reached through `As`
// (PanelCapability.h); the layout file's writer and reader ask it and own the SQL. The
// rows come back from a file, so the model checks the numbers before they choose anything.
class ISavedCapColumns
{
public:
    virtual ~ISavedCapColumns() = default;

    // The cap columns of area `areaIndex` (1..N).
    virtual SSavedCapRow SaveCapRow(int areaIndex) const = 0;
    // Called for every saved row, after the common columns were read into the areas.
    virtual void LoadCapRow(const SSavedCapRow &row) = 0;
};
