#pragma once

#include <QImage>

class CPanelVirevevo;
class CPanelDocument;

// The panel drawn into an image at 96 DPI, as the view draws it on screen: faceplate,
// caps and text. Serves as the snapshot until a view captures itself.
QImage CapturePanelOffscreen(CPanelVirevevo &panel, const CPanelDocument &doc);
