#include "virevevo/models/paper/PaperGroupTitlePanelBase.h"

#include "platform/painting/PaintContext.h"
#include "platform/painting/TextBlock.h"
#include "virevevo/panel/text/AreaTextSetting.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/text/TextFaces.h"
#include "virevevo/panel/text/TextPlacement.h"

namespace {

// The line under a title and the margin its box leaves either side of the text: device
// pixels on the screen, layout units on paper.
constexpr qreal ScreenLineWidth = 1;
constexpr qreal ScreenBoxMargin = 4;
constexpr qreal PrintLineWidth = 10;
constexpr qreal PrintBoxMargin = 40;

} // namespace

void CPaperGroupTitlePanelBase::DrawAreaFrames(PaintContext &dc, RECT update)
{
    const CPanelDocument &doc = Doc();
    if (!doc.GetShowAreas())
        return;
    const QColor colour = FrameColour(true);
    const RECT bounds = FrameBounds(update);
    for (const SPaperGroupTitle &title : doc.m_lstGroupTitles) {
        if (title.m_pArea)
            DrawFrame(dc, *title.m_pArea, bounds, colour, title.m_pArea->IsSelected);
    }
    // Title rows are never outlined.
    for (int i = 1; i <= LastButtonIndex(); ++i) {
        const CAreaVirevevo &area = *Area(i);
        DrawFrame(dc, area, bounds, colour, i == doc.m_nSelectedArea || area.IsSelected);
    }
}

void CPaperGroupTitlePanelBase::DrawAreasText(PaintContext &dc, RECT update)
{
    const bool printing = dc.isPrinting();
    const QColor previousText = dc.setTextColor(GetTextColor(printing));
    for (const SPaperGroupTitle &title : Doc().m_lstGroupTitles) {
        const CAreaVirevevo *area = title.m_pArea;
        if (!area || (!area->IsCountedInMode() && !area->IsVisible))
            continue;
        RECT shown = area->Rect;
        ScaleRectForDisplay(&shown);
        if (printing || shown.intersects(update))
            DrawTitleText(dc, *area);
    }
    DrawLabelTexts(dc, update, LastButtonIndex());
    DrawEngravedLabelCaption(dc);
    dc.setTextColor(previousText);
}

// The text is trimmed for drawing only: what the user typed stays in the title.
void CPaperGroupTitlePanelBase::DrawTitleText(PaintContext &dc, const CAreaVirevevo &titleArea)
{
    const QString text = titleArea.TextLine1.trimmed().toUpper();
    if (text.isEmpty())
        return;
    const bool printing = dc.isPrinting();
    const MappingScope mapping(dc, printing ? dc.mapping() : AreaTextSetting::ScreenTextMapping(dc, Doc()));

    const float heightMils = GetTextHeightMils(TextFaces::IsArial(titleArea.LogFont1.lfFaceName), &titleArea);
    const float scale = GetDpiScale(dc).second;
    const float points = printing ? scale * heightMils : scale * heightMils / TextPlacement::ScreenTextScale;
    const QFont face = TextBlockFace(TextFaces::Arial);
    const QTextOption format = CreateStringFormat(&titleArea);
    const QRectF layout = printing ? PrintTextRect(&titleArea) : ScreenTextRect(&titleArea);
    const QSizeF measured = MeasureTextRanges(text, face, AreaTextSetting::EmUnits(dc, points), format, layout).size();
    const QColor colour = printing ? GetTextColor(true) : Doc().m_rgbText.toQColor();

    const qreal lineWidth = printing ? PrintLineWidth : ScreenLineWidth;
    const qreal margin = printing ? PrintBoxMargin : ScreenBoxMargin;
    dc.fillTextSpaceRect(QRectF(layout.left(), layout.center().y() - lineWidth / 2, layout.width(), lineWidth),
                         colour);
    // On paper the box is as tall as the text and centred on the line with it, so that
    // the line never runs through the letters.
    const qreal boxHeight = printing ? measured.height() : layout.height();
    dc.fillTextSpaceRect(QRectF(layout.left() + (layout.width() - measured.width()) / 2 - margin,
                                layout.top() + (layout.height() - boxHeight) / 2, measured.width() + 2 * margin,
                                boxHeight),
                         Doc().m_rgbBezel.toQColor());
    AreaTextSetting::Draw(dc, text, face, points, format, layout, colour);
}
