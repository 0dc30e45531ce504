#include "virevevo/models/plus/PanelVirevevoPlus.h"

#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/PlainFileName.h"
#include "virevevo/models/plus/ImageMessages.h"
#include "virevevo/panel/PanelDocument.h"

#include <QFile>

QString CPanelVirevevoPlus::ImagePath(const QString &name) const
{
    // A name that is no plain file name in the images folder names no file there.
    return plainFileInFolder(Doc().m_strImagesFolder, name).value_or(QString());
}

bool CPanelVirevevoPlus::FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

void CPanelVirevevoPlus::ShowImageMessage(const QString &text)
{
    Doc().ShowImageMessage(text);
}

void CPanelVirevevoPlus::ReportMissingImage(const QString &name, const QString &text)
{
    if (m_reportedMissing.contains(name))
        return;
    m_reportedMissing.insert(name);
    ShowImageMessage(text);
}

bool CPanelVirevevoPlus::LoadHeldImage(const QString &name, Picture &image, bool &loaded)
{
    const QString path = ImagePath(name);
    if (!FileExists(path))
        return false;
    // A file that is there but holds no image gives a picture that draws nothing.
    image = loadPicture(path);
    loaded = true;
    return true;
}

void CPanelVirevevoPlus::LoadPanelMetafile()
{
    const QString &name = Doc().m_PanelInfo.BezelImageFileName;
    m_bScreenImageMissing = !LoadHeldImage(name, m_ScreenImage, m_bScreenImageLoaded);
    if (m_bScreenImageMissing)
        ReportMissingImage(name, ImageMessages::PanelImage);
}

void CPanelVirevevoPlus::LoadPrintMetafile()
{
    m_bPrintImageMissing = !LoadHeldImage(Doc().m_PanelInfo.BezelPrintImageFileName, m_PrintImage,
                                          m_bPrintImageLoaded);
}

// A finish without the layout names no picture of it: none is drawn, not the one of the
// finish before, and none is missing.
void CPanelVirevevoPlus::LoadScreenLayoutImage()
{
    const QString &name = Doc().m_LayoutInfo.LayoutImageFileName;
    if (name.isEmpty())
        m_bScreenLayoutImageLoaded = false;
    else if (!LoadHeldImage(name, m_ScreenLayoutImage, m_bScreenLayoutImageLoaded))
        ReportMissingImage(name, ImageMessages::LayoutImage);
}

void CPanelVirevevoPlus::LoadPrintLayoutImage()
{
    const QString &name = Doc().m_LayoutInfo.LayoutPrintImageFileName;
    if (name.isEmpty())
        m_bPrintLayoutImageLoaded = false;
    else if (!LoadHeldImage(name, m_PrintLayoutImage, m_bPrintLayoutImageLoaded))
        ReportMissingImage(name, ImageMessages::LayoutPrintImage);
}

void CPanelVirevevoPlus::OnFinishApplied()
{
    LoadPrintMetafile();
    LoadPanelMetafile();
    if (Doc().m_PanelInfo.HasPanelLayout != 0) {
        LoadScreenLayoutImage();
        LoadPrintLayoutImage();
    }
    if (m_bScreenImageLoaded) {
        OnShowAreas(Doc().GetShowAreas());
        OnShowText(Doc().GetShowText());
    }
}
