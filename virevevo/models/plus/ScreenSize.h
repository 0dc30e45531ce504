#pragma once

#include <QSize>

// The size of the screen the program shows on; empty without one (off-screen runs).
QSize CurrentScreenSize();
