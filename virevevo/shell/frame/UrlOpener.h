#pragma once

class QUrl;

// Hands a link or a file to the desktop: the user's mail program for a mailto: link,
// the registered viewer for a file. Tests replace it.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // False when no program could be started for it.
    virtual bool open(const QUrl &url) = 0;
};

class DesktopUrlOpener : public IUrlOpener
{
public:
    bool open(const QUrl &url) override;
};
