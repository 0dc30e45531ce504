#pragma once

// The main frame's View options and the view's print mode, which panel code reads
// through the document. The shell installs one; without it the document answers the
// panel base's defaults.
class IShellViewOptions
{
public:
    virtual ~IShellViewOptions() = default;
    virtual bool ShowAreas() const = 0;
    virtual bool ShowText() const = 0;
    virtual bool ShowLines() const = 0;
    virtual int PrintMode() const = 0;
};
