#pragma once

#include <QString>

class CVirevevoDoc;
class ILaserMarkingHost;

// The Output menu's engraver commands on the document's current panel: the vector
// engraver's macro file and the hand-off to the laser marking application.
class EngraverCommands
{
public:
    EngraverCommands(CVirevevoDoc &doc, ILaserMarkingHost &marking);

    // "Send Button Text to Macro" (true) and "Send Faceplate Text to Macro" (false):
    // beside a saved layout, or where the dealer chooses for one never saved (nothing
    // when he cancels); a file that cannot be written is reported. The path of the file
    // written, empty when none was.
    QString WriteMacroFile(bool buttons);
    // The marking application reads the saved layout file, so a layout with unsaved
    // changes is saved first, if the user agrees; otherwise nothing is sent.
    // Mode 1 the button texts, 2 the faceplate texts.
    bool SendTextToRofin(int mode);
    void OpenRofinMarkingApp();

private:
    // Empty when the dealer cancelled the prompt.
    QString MacroFilePath() const;

    CVirevevoDoc &m_doc;
    ILaserMarkingHost &m_marking;
};
