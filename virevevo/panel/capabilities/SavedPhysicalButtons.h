#pragma once

#include <cstdint>
#include <vector>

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

// A model that keeps its physical button positions as rows of their own in a layout
// file. Reached through `As` (PanelCapability.h); the layout file's writer and reader
// ask it and own the SQL. The rows come back from a file: the model checks them.
class ISavedPhysicalButtons
{
public:
    virtual ~ISavedPhysicalButtons() = default;

    // The rows of the positions; none are written when this is empty.
    virtual std::vector<SSavedPhysicalButton> SavePhysicalButtons() const = 0;
    // The saved positions, in position order.
    virtual void LoadPhysicalButtons(const std::vector<SSavedPhysicalButton> &rows) = 0;
};
