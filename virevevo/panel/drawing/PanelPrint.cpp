/*
 * Prints the faceplate and its text on page 1 and the order form on the last page, so a one-page
 * print carries both.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"

int CPanelVirevevo::PanelPageCount(int printableHeightPixels, double dpiY) const
{
    if (IsRealSizeModel())
        return 1;
    return PrintPages::PageCount(printableHeightPixels, dpiY, PrintedPanelHeight());
}

int CPanelVirevevo::PrintedPanelHeight() const
{
    return Doc().m_PanelInfo.PanelHeight;
}

void CPanelVirevevo::DrawPanelPrint(PaintContext &dc, int page, int pageCount)
{
    const CPanelDocument &doc = Doc();
    if (page == 1) {
        DrawFaceplateMetafile(dc);
        if (doc.GetShowText()) {
            const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
            // The page rectangle is converted through the mapping in force, so it has to be
            // computed after the switch to HiEnglish.
            DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
        }
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc, page);
}
