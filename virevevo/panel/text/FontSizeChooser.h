#pragma once

#include <QString>

// The font chooser of the button-text dialog as the panel fills it: a range of point
// sizes and the list of sizes offered.
class IFontSizeChooser
{
public:
    virtual ~IFontSizeChooser() = default;

    virtual void SetSizeRange(int minimum, int maximum) = 0;
    virtual int MinimumSize() const = 0;
    virtual int MaximumSize() const = 0;
    virtual bool HasSizeEntry(const QString &text) const = 0;
    virtual void AddSizeEntry(const QString &text, int itemData) = 0;
};
