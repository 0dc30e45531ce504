#pragma once

#include <QString>

struct SPanelInfo;

// The new-panel dialog in its faceplate/trim form. Modal; the shell owns the window.
class IFacePlateTrimDialog
{
public:
    virtual ~IFacePlateTrimDialog() = default;

    // Shows the dialog with `caption`, starting from `info`. On OK `info` holds the
    // chosen panel information and the answer is true; on Cancel `info` is untouched.
    virtual bool RunFacePlateTrim(const QString &caption, SPanelInfo *info) = 0;
};

// The strip of alternative button layouts beside the panel.
class IPanelLayoutChooser
{
public:
    virtual ~IPanelLayoutChooser() = default;

    // Marks the layout `layoutId` selected or not; an unknown id changes nothing.
    virtual void SelectLayout(int layoutId, bool selected) = 0;
};
