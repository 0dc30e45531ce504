#pragma once

class CPanelDocument;

// The engraved label a finish carries, as [Engraveable Label] gives it: thousandths of an
// inch, truncated, and the button group that places its texts.
struct SEngraveableLabel
{
    int Width = 0;
    int Height = 0;
    int ButtonGroupId = 0;
};

enum class LabelLookup {
    Found,
    // The finish has no label row.
    NoLabel,
    // The database could not be read; the user has been told why (unless embedded).
    Failed,
};

// The first [Engraveable Label] row of the finish `finishId`, read from the device
// database of the document the panel works with. A document that has no device database
// (a panel outside the program's document) finds no label.
LabelLookup ReadEngraveableLabel(CPanelDocument &doc, int finishId, SEngraveableLabel *label);
