#pragma once

#include <vector>

// An area's saved in-layout flag, by its PanelButtonNumber.
struct SSavedInLayoutFlag
{
    int PanelButtonNumber = 0;
    bool IsVisible = false;
};

// A model whose areas' in-layout flags an open cannot leave as the geometry puts them
// (which puts every button into the layout). Reached through `As` (PanelCapability.h);
// an open hands the saved flags over after the areas' geometry was put back.
class ISavedInLayoutFlags
{
public:
    virtual ~ISavedInLayoutFlags() = default;

    virtual void LoadInLayoutFlags(const std::vector<SSavedInLayoutFlag> &flags) = 0;
};
