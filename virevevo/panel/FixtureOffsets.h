#pragma once

class CPanelVirevevo;
class QString;

// Reads the buttons' fixture offsets alone, as ReadLaserOffsets reads each value; the
// faceplate's offsets stay as they are, and without the key nothing changes.
void ReadButtonOffsets(CPanelVirevevo &panel, const QString &buttonX, const QString &buttonY);
