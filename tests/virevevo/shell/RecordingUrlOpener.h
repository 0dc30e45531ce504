#pragma once

#include "virevevo/shell/frame/UrlOpener.h"

#include <QUrl>

#include <vector>

// Records what the program hands to the desktop, and answers as told.
class RecordingUrlOpener : public IUrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.push_back(url);
        return answer;
    }
    std::vector<QUrl> opened;
    bool answer = true;
};
