#pragma once

#include "platform/painting/RectTypes.h"
#include "virevevo/panel/BehaviorLegendRects.h"

class CPanelDocument;
class CPanelVirevevo;
struct SLayoutControlSettings;

// The panel view's geometry in display units (pixels of the text mapping): the
// "Button behavior" legend under the panel, the label strip and thumbnail box of the
// panel-layout chooser, the canvas size and the maps between the scaled display and the
// panel. Pure functions of the document's state, so that painting, input and sizing
// agree and tests can check them as tables.
namespace ViewGeometry {

// The nine legend rectangles and the band they are laid out on.
struct SLegend
{
    RECT band;
    RECT title;
    RECT titleBox;
    RECT optionLabel1;
    RECT optionLabel2;
    RECT optionMark1;
    RECT optionMark2;
    RECT optionDot1;
    RECT optionDot2;
    // The union of the band and the eight rectangles.
    RECT legend;

    int height() const { return legend.bottom - legend.top; }
    SBehaviorLegendRects panelRects() const;
};

// The panel's rectangle 0, 0, PanelWidth, PanelHeight in display units, top and bottom
// made positive. The panel object's own scaling applies when there is one.
RECT PanelDisplayRect(const CPanelDocument &doc, const CPanelVirevevo *panel);
// The panel's size in display units; the panel object's own scaling when there is one.
SIZE PanelDisplaySize(const CPanelDocument &doc, const CPanelVirevevo *panel);

SLegend LayoutBehaviorLegend(const CPanelDocument &doc, const CPanelVirevevo *panel);
// The document shows the legend under the panel.
bool LegendShown(const CPanelDocument &doc);

// The chooser's label strip: below the panel for "Bottom", to its right for "Right",
// empty for any other placement. `legendHeight` counts only while the legend is shown.
RECT LabelAreaRect(const CPanelDocument &doc, int legendHeight);
// The chooser's thumbnail box under the label strip.
RECT ChooserBoxRect(const CPanelDocument &doc, const RECT &labelStrip);

// What RefreshButtonArea makes of the canvas.
struct SCanvas
{
    enum class Kind {
        NoPanel,    // 500 by 500 pixels, the scaling flags unchanged
        Scrolling,  // engraving mode 11
        ScaleToFit, // engraving modes 12 to 14
        Unchanged,  // any other mode: the view keeps its sizes
    };
    Kind kind = Kind::Unchanged;
    SIZE size;
};
SCanvas SizeCanvas(const CPanelDocument &doc, const CPanelVirevevo *panel);

// The size of the chooser's thumbnails laid out in ColumnCount columns. A ColumnCount
// below 1 counts as one column.
SIZE ChooserContentSize(const SLayoutControlSettings &settings, int layoutCount);

// The unscaled display size that the scaled view shows: the panel, plus the legend and
// the chooser strip below it.
SIZE UnscaledCanvasSize(const CPanelDocument &doc, const CPanelVirevevo *panel);
// A point of the scaled display (shown at `shown` pixels) in unscaled display units.
POINT ClientToPanelPoint(const CPanelDocument &doc, const CPanelVirevevo *panel, SIZE shown, int x, int y);
// A rectangle in display units mapped onto the embedded extent of `extentPixels`.
RECT PanelRectToDevice(const CPanelDocument &doc, const CPanelVirevevo *panel, SIZE extentPixels, const RECT &r);
// HIMETRIC (hundredths of a millimetre) to pixels at `dpi`.
SIZE HimetricToPixels(SIZE himetric, double dpiX, double dpiY);

} // namespace ViewGeometry
