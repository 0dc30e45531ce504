// Layout files arrive by e-mail: any bytes given as a layout file must be read or
// refused without a crash, a hang or a write. Each input is written to a file and read
// through every reader of the layout file; then the document opens it as the program
// does, on the sample device database, and the panel it makes is drawn, so that the
// values a layout gives the panel are as hostile as its bytes.
#include "LayoutReading.h"
#include "OffscreenApp.h"
#include "SampleDeviceDatabase.h"

#include "platform/fonts/ApplicationFonts.h"
#include "platform/painting/PaintContext.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/drawing/PanelRender.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The program's fonts, its families and the sample device database, once for the process.
void PrepareProgram()
{
    UseOffscreenApp();
    static const QTemporaryDir registry;
    static const bool prepared = [] {
        RegisterApplicationFonts(DefaultFontFolder());
        RegisterAllPanelFamilies();
        UseSampleDeviceDatabase(registry);
        return true;
    }();
    (void)prepared;
}

// A file the open refuses is a correct answer; one it takes is drawn small, at the
// panel's own scale, as the window draws it.
void OpenAndDraw(const QString &path)
{
    PrepareProgram();
    CVirevevoDoc doc;
    doc.m_strProgramFolder = programDir() + QLatin1Char('/');
    if (!doc.OnOpenDocument(path) || !doc.m_pPanel)
        return;
    QImage canvas(64, 64, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
    RenderPanel(*doc.m_pPanel, doc,
                RenderTarget::of(RenderTarget::Kind::Window, dc, {0, 0, canvas.width(), canvas.height()}, doc));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.egr"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ReadWholeLayout(path);
    OpenAndDraw(path);
    return 0;
}
