#pragma once

#include <QImage>

class CPanelVirevevo;
class CPanelDocument;

// The panel drawn into an image at 96 DPI through RenderPanel, as the view captures it:
// faceplate, caps, text and the selection, without outlines. Serves as the snapshot
// where no view captures itself.
QImage CapturePanelOffscreen(CPanelVirevevo &panel, const CPanelDocument &doc);

// The panel's own picture of itself (its DrawPanelOnDC) in an image of its display size
// on white: the shipping label's picture.
QImage DrawPanelPicture(CPanelVirevevo &panel, const CPanelDocument &doc);
