#pragma once

#include <QColor>

class CPanelDocument;

// Black, or white where the caps are black and black would not show: the selected
// area's frame always, the areas' outlines where neither the model nor the device
// database gives them a colour. Never the outlines' grey or area colour, which may be
// the colour under the frame.
QColor ContrastFrameColour(const CPanelDocument &doc);
