#pragma once

class CPanelDocument;
class CPanelVirevevo;
class PaintContext;

// The inlay 100 in from the panel's edges, white under the hatch of its colour group:
// grey for group 8, a red cross hatch for group 15, which the panel base draws in place
// of the inlay colour and the families with faceplates of their own draw over theirs.
// False, with nothing drawn, for another group or while the program runs embedded.
bool DrawHatchedInlay(PaintContext &dc, const CPanelVirevevo &panel, const CPanelDocument &doc);
