#pragma once

// A model whose areas outside the layout may hold texts the dealer wrote, which come
// back when the area is shown again. Reached through `As` (PanelCapability.h); a save
// blanks those texts for a model without it or while it answers false.
class ITextsOutOfLayout
{
public:
    virtual ~ITextsOutOfLayout() = default;

    virtual bool KeepsTextsOutOfLayout() const = 0;
};
