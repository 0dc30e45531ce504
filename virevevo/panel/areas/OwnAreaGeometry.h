#pragma once

// A model that places its opened areas itself from a table of its own. Reached through
// `As` (PanelCapability.h): an open then reads no finish's button rows and calls
// RestoreOwnGeometry after the model's own saved rows were handed over.
class IOwnAreaGeometry
{
public:
    virtual ~IOwnAreaGeometry() = default;

    virtual void RestoreOwnGeometry() = 0;
};
