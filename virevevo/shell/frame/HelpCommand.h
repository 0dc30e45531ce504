#pragma once

class IFrameHost;
class IUrlOpener;

// Help > Contents: the device database's help file in the desktop's viewer for it. A
// file that is missing, or that no program can show, is reported.
void ShowHelpContents(IFrameHost &app, IUrlOpener &opener);
