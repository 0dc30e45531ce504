#pragma once

class QStatusBar;

// The status bar's CAP, NUM and SCRL panes, each showing its text while the keyboard's
// light is on. Added only where the platform can tell the lights (X11).
void AddKeyIndicatorPanes(QStatusBar &bar);
