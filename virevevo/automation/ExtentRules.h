#pragma once

#include "platform/painting/RectTypes.h"

class CVirevevoDoc;
class IAutomationShell;

// How the embedded extent is sized, in the view's pixels and in the HIMETRIC units the
// document keeps it in: the automation's size methods use these rules, and so does the
// program's own run when a panel sizes the extent to its width.
namespace ExtentRules {

SIZE HimetricToDevice(SIZE s, const IAutomationShell &shell);
SIZE DeviceToHimetric(SIZE s, const IAutomationShell &shell);
// The pixels the layout chooser's strip adds below the panel when it stands there; the
// thumbnail box counts `chooserHeight` while the chooser is shown.
int LayoutStripExtra(const CVirevevoDoc &doc, const IAutomationShell &shell, int chooserHeight);
// The extent in pixels after SetWidth: `width` wide and, with `keepProportions`, as high
// as the panel's proportions with the legend and the chooser strip below it; otherwise
// as high as before.
SIZE ForWidth(const CVirevevoDoc &doc, const IAutomationShell &shell, int width, bool keepProportions);

} // namespace ExtentRules
