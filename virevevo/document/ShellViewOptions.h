#pragma once

// The main frame's View options, which panel code reads through the document. The shell
// installs them; without them the document answers the panel base's defaults.
class IShellViewOptions
{
public:
    virtual ~IShellViewOptions() = default;
    virtual bool ShowAreas() const = 0;
    virtual bool ShowText() const = 0;
    virtual bool ShowLines() const = 0;
    virtual bool ShowPanel() const = 0;
};
