/*
 * Prints a panel page by page: the faceplate and its texts on the first page, the order form on
 * the last. The caller runs through the pages, with the count that PanelPageCount works out from
 * the paper and the panel's height.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PrintPages.h"

#include <QPainter>

namespace {

// The whole page, as the printer's clip box gives it in the current mapping.
RECT PageInLogicalUnits(const PaintContext &dc)
{
    // The painter must be active on a device here, since the page size is read from it.
    const QPaintDevice &device = *dc.painter().device();
    const POINT topLeft = dc.toLogical({0, 0});
    const POINT bottomRight = dc.toLogical({device.width(), device.height()});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace

int CPanelVirevevo::PanelPageCount(int printableHeightPixels, double dpiY) const
{
    return PrintPages::PageCount(printableHeightPixels, dpiY, Doc().m_PanelInfo.PanelHeight);
}

void CPanelVirevevo::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    if (page == 1) {
        DrawFaceplateMetafile(dc);
        if (doc.GetShowText()) {
            // The mapping is set before PageInLogicalUnits runs, because the page rectangle must
            // be in the units the texts are drawn in.
            const PaintContext::Mapping previous = dc.setMapping(PaintContext::Mapping::HiEnglish);
            DrawAreasText(dc, PageInLogicalUnits(dc));
            dc.setMapping(previous);
        }
    }
    // Tested apart from page 1, so a one-page job prints both panel and form; a middle page of
    // three gets neither.
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}
