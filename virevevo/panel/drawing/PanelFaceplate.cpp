#include "virevevo/panel/PanelVirevevo.h"

#include "platform/painting/PaintContext.h"
#include "platform/painting/WholeUnits.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PlainFileName.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PanelPixels.h"
#include "virevevo/panel/drawing/ProgramBitmaps.h"
#include "virevevo/panel/text/TextPlacement.h"

#include <QPainter>

namespace {

// Bezel pictures are shared by every panel object of the run.
PictureCache &faceplatePictures()
{
    static PictureCache cache;
    return cache;
}

// Reads the picture named in the device database; a name that is not a plain file name
// inside the images folder gives no picture.
std::shared_ptr<const Picture> loadFaceplate(const QString &folder, const QString &name, bool readAgain)
{
    const std::optional<QString> path = plainFileInFolder(folder, name);
    if (!path)
        return nullptr;
    Picture picture = readAgain ? faceplatePictures().reload(*path) : faceplatePictures().picture(*path);
    if (picture.isNull())
        return nullptr;
    return std::make_shared<const Picture>(std::move(picture));
}

} // namespace

void CPanelVirevevo::LoadFaceplate(HeldFaceplate &held, const QString &name, bool readAgain)
{
    held.picture = loadFaceplate(Doc().m_strImagesFolder, name, readAgain);
    held.name = name;
    held.loaded = true;
}

// An explicit load is a finish being set up: its file is read again, as it may have
// been replaced since it was last read.
void CPanelVirevevo::LoadPanelMetafile()
{
    LoadFaceplate(m_screenFaceplate, Doc().m_PanelInfo.BezelImageFileName, true);
}

void CPanelVirevevo::LoadPrintMetafile()
{
    LoadFaceplate(m_printFaceplate, Doc().m_PanelInfo.BezelPrintImageFileName, true);
}

void CPanelVirevevo::DrawFaceplateMetafile(PaintContext &dc)
{
    const SPanelInfo &info = Doc().m_PanelInfo;
    if (info.BezelImageFileName.isEmpty()) {
        DrawPanelBitmap(dc, QColor(), false);
        return;
    }
    const bool printing = dc.isPrinting();
    HeldFaceplate &held = printing ? m_printFaceplate : m_screenFaceplate;
    const QString &name = printing ? info.BezelPrintImageFileName : info.BezelImageFileName;
    if (!held.loaded || held.name != name)
        LoadFaceplate(held, name, false);
    if (!held.picture)
        return;

    RECT target{0, 0, info.PanelWidth, -info.PanelHeight};
    if (!dc.isPrinting())
        ScaleRectForDisplay(&target);
    const MappingScope scope(dc, dc.isPrinting() ? PaintContext::Mapping::HiEnglish : dc.mapping());
    const DevicePixels pixels(dc);
    held.picture->draw(pixels.painter(), pixels.rect(target));
}

void CPanelVirevevo::DrawPanelImageResource(PaintContext &dc, const QColor &transparent)
{
    DrawPanelBitmap(dc, transparent, false);
}

void CPanelVirevevo::DrawPanelImageResource2(PaintContext &dc, const QColor &transparent)
{
    DrawPanelBitmap(dc, transparent, true);
}

void CPanelVirevevo::DrawPanelBitmap(PaintContext &dc, const QColor &transparent, bool inverted)
{
    QImage bitmap = CurrentPanelBitmap(dc);
    if (bitmap.isNull())
        return;
    if (inverted)
        bitmap.invertPixels();
    PaintPanelBitmap(dc, bitmap, transparent);
}

QImage CPanelVirevevo::CurrentPanelBitmap(const PaintContext &dc) const
{
    return PanelBitmap(dc.isPrinting() ? GetPanelImageId() : Doc().m_PanelInfo.PanelImageResId);
}

// Without a transparent colour the bitmap is the faceplate picture itself: painted
// opaquely, at 0.55 of the panel's size on paper for real-size models.
void CPanelVirevevo::PaintPanelBitmap(PaintContext &dc, const QImage &bitmap, const QColor &transparent)
{
    const SPanelInfo &info = Doc().m_PanelInfo;
    RECT target;
    if (dc.isPrinting()) {
        target = {0, 0, WholeUnits::truncated(dc.dpiX() * info.PanelWidth / 1000.0),
                  WholeUnits::truncated(dc.dpiY() * info.PanelHeight / 1000.0)};
        if (!transparent.isValid() && IsRealSizeModel())
            target = TextPlacement::ScaleRectBy055(target);
    } else {
        target = {0, 0, info.PanelWidth, -info.PanelHeight};
        ScaleRectForDisplay(&target);
    }
    if (!transparent.isValid() || dc.isPrinting()) {
        PanelPixels::DrawBitmap(dc, bitmap, target);
        return;
    }
    const MappingScope scope(dc, PaintContext::Mapping::Text);
    const DevicePixels pixels(dc);
    ProgramBitmaps::paintTransparent(pixels.painter(), bitmap, pixels.rect(target), transparent);
}
