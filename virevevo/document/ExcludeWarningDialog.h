#pragma once

class QString;

// The shell's exclude-warning dialog: shows the warning modally and stores the user's
// choice whether to see it again.
class IExcludeWarningDialog
{
public:
    virtual ~IExcludeWarningDialog() = default;

    virtual void exec(const QString &warning) = 0;
};
