#pragma once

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
