#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PrintPages.h"

#include <QPainter>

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
            const PaintContext::Mapping previous = dc.setMapping(PaintContext::Mapping::HiEnglish);
            const QRect device = dc.painter().device() ? QRect(0, 0, dc.painter().device()->width(),
                                                              dc.painter().device()->height())
                                                       : QRect();
            const POINT topLeft = dc.toLogical({device.left(), device.top()});
            const POINT bottomRight = dc.toLogical({device.right() + 1, device.bottom() + 1});
            DrawAreasText(dc, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
            dc.setMapping(previous);
        }
    }
    if (page == pageCount)
        PrintOrderForm(dc, doc);
}
