#pragma once

#include <vector>

class CAreaVirevevo;

// A model that keeps more areas than it shows and saves all of them, with their fonts,
// instead of areas 1..N. Reached through `As` (PanelCapability.h); the layout file's
// writer asks it.
class ISavedAreas
{
public:
    virtual ~ISavedAreas() = default;

    // Every area the model keeps, from the panel's construction on: what a save writes
    // in place of areas 1..N, whatever the layout shows.
    virtual std::vector<CAreaVirevevo *> SavedAreas() const = 0;
};
