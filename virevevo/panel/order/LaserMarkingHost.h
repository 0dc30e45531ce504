#pragma once

class QString;

// The laser maker's marking control: it takes a saved layout file and marks its texts,
// and it has a marking application of its own that the user works in.
class ILaserMarkingHost
{
public:
    virtual ~ILaserMarkingHost() = default;

    // Hands the layout file to the control; mode 1 its button texts, 2 its faceplate
    // texts. False when the control did not take it.
    virtual bool SendLayout(const QString &layoutPath, short mode) = 0;
    // Shows the marking application modally.
    virtual void OpenMarkingApplication() = 0;
};
