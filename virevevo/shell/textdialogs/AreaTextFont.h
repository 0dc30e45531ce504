#pragma once

class CAreaVirevevo;
class QString;
class CPanelVirevevo;

// What both area-text dialogs do to an area's line-one font.
namespace AreaTextFont {

// The font takes the panel's text height for the area (its Arial height for an Arial
// font, its other height otherwise).
void ApplyTextHeight(const CPanelVirevevo &panel, const CAreaVirevevo &current, CAreaVirevevo *area);
// The plain style the texts are stored with: regular weight, variable-pitch Swiss,
// without antialiasing.
void ApplyPlainStyle(CAreaVirevevo *area);
// The text's width in the area, against the area's own width: true when it is wider.
bool IsWiderThanArea(const CPanelVirevevo &panel, const CAreaVirevevo &area, const QString &text);

} // namespace AreaTextFont
