/*
 * Turns the document's print mode into a print job or a preview. A job passes its gates in order:
 * a panel, one that takes the laser job, a valid printer, the settings for this job and, for
 * rasters, a trial drawing that must leave a mark; only then is a painter opened on the printer.
 * Trial, preview and print draw through the same page routine, which reads the mode from the
 * document, so the mode has to hold until the drawing has ended.
 */
#include "virevevo/output/PanelPrintController.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/output/PrintLayoutRules.h"
#include "virevevo/output/PrinterDialogs.h"
#include "virevevo/output/QueueResolution.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/ColouredCaps.h"
#include "virevevo/panel/capabilities/LaserRasters.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The resolution a raster is drawn at in memory to learn whether it leaves any mark:
// enough for the smallest legend's strokes to grey some pixel.
constexpr int MarkProbeDpi = 96;

// Reads each scan line as 32-bit pixels, so the page must be an RGB32 image. There an untouched
// pixel has the same value as `white`, opaque alpha included, and the search stops at the first
// line holding another.
bool hasInk(const QImage &page)
{
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        if (std::any_of(line, line + page.width(), [white](QRgb pixel) { return pixel != white; }))
            return true;
    }
    return false;
}

bool isLaserMode(int mode)
{
    return mode == PrintMode::LaserRasters || mode == PrintMode::LaserVectors || mode == PrintMode::LaserBoth;
}

// Sets the mode back to plain print however the job ends.
class PlainAfterJob
{
public:
    explicit PlainAfterJob(PanelPrintController &controller) : m_controller(controller) {}
    ~PlainAfterJob() { m_controller.SetPrintMode(PrintMode::Plain); }
    // A copy would reset the mode at the end of its own life, possibly in the middle of a job.
    PlainAfterJob(const PlainAfterJob &) = delete;
    PlainAfterJob &operator=(const PlainAfterJob &) = delete;

private:
    PanelPrintController &m_controller;
};

} // namespace

PanelPrintController::PanelPrintController(CVirevevoDoc &doc, IPrinterDialogs &dialogs)
    : m_doc(doc)
    , m_dialogs(dialogs)
{
}

int PanelPrintController::GetPrintMode() const
{
    return m_doc.m_nPrintMode;
}

void PanelPrintController::SetPrintMode(int mode)
{
    m_doc.m_nPrintMode = mode;
}

bool PanelPrintController::PrintPanel()
{
    // Set here because a mode left by an earlier SetPrintMode call would otherwise decide what is
    // printed.
    SetPrintMode(PrintMode::Plain);
    return RunJob();
}

bool PanelPrintController::SendRastersToLaser()
{
    // The rasters go to whichever printer Print Setup leaves chosen, OK or Cancel.
    m_dialogs.PrintSetup(m_printer);
    return SendToLaser(PrintMode::LaserRasters);
}

bool PanelPrintController::SendVectorsToLaser()
{
    return SendToLaser(PrintMode::LaserVectors);
}

bool PanelPrintController::SendBothToLaser()
{
    return SendToLaser(PrintMode::LaserBoth);
}

bool PanelPrintController::SendToLaser(int mode)
{
    SetPrintMode(mode);
    return RunJob();
}

bool PanelPrintController::Print()
{
    return RunJob();
}

void PanelPrintController::Preview()
{
    // Declared before the panel is checked, so that the early return resets the mode too. The
    // painting callback reads the mode when it runs, so it has to run before this function
    // returns.
    const PlainAfterJob plainAfterwards(*this);
    if (!m_doc.m_pPanel)
        return;
    PrepareJob();
    m_dialogs.Preview(m_printer, [this](QPrinter &printer) { PaintJob(printer); });
}

bool PanelPrintController::PrintSetup()
{
    return m_dialogs.PrintSetup(m_printer);
}

void PanelPrintController::SetPrintOrientation()
{
    CPanelVirevevo *panel = m_doc.m_pPanel.get();
    if (!panel)
        return;
    const bool cuttable = m_doc.m_bProjectReady && panel->IsPrintableModel();
    const std::optional<QPageLayout::Orientation> orientation = PrintLayoutRules::Orientation(
        m_doc.m_PanelInfo, m_doc.DeviceDbHasTable(QStringLiteral("PanelPrintOptions")), cuttable,
        m_doc.IsPaperCutFinish());
    // Without an answer, the printer's orientation and the panel's width flag both stay as the
    // last job left them; otherwise the two change together.
    if (!orientation)
        return;
    m_printer.setPageOrientation(*orientation);
    panel->SetFitWidth(*orientation == QPageLayout::Landscape);
}

void PanelPrintController::PrepareJob()
{
    // The job and the preview's caption name the model on show.
    m_printer.setDocName(m_doc.m_PanelInfo.PanelName);
    SetPrintOrientation();
    // The queue or its options may have changed since the last job.
    UseQueueResolution(m_printer);
}

int PanelPrintController::PageCount(const QPrinter &printer) const
{
    if (isLaserMode(GetPrintMode()) || !m_doc.m_pPanel)
        return 1;
    // The height and the resolution are read from the printer as it is now, so PrepareJob has to
    // come before the count.
    return m_doc.m_pPanel->PanelPageCount(printer.height(), printer.resolution());
}

// Needs a panel, which the callers check. A laser mode draws straight on the context and returns,
// without the page origin or the mapping used for the plain print; a panel lacking the capability
// draws nothing.
void PanelPrintController::PrintPage(QPainter &painter, int resolution, int page, int pageCount)
{
    CPanelVirevevo &panel = *m_doc.m_pPanel;
    PaintContext dc(painter, PaintContext::Device::Printer, resolution, resolution);
    switch (GetPrintMode()) {
    case PrintMode::LaserRasters:
        if (auto *rasters = As<ILaserRasters>(&panel))
            rasters->PrintLaserRasters(dc);
        return;
    case PrintMode::LaserVectors:
        if (auto *caps = As<IColouredCaps>(&panel))
            caps->PrintLaserVectors(dc);
        return;
    case PrintMode::LaserBoth:
        if (auto *caps = As<IColouredCaps>(&panel))
            caps->PrintLaserBoth(dc);
        return;
    default:
        break;
    }
    const bool cuttable = m_doc.m_bProjectReady && panel.IsPrintableModel();
    // One painter serves all pages of a job. Without the save and restore, the second page would
    // be shifted by the origin twice.
    painter.save();
    painter.translate(PrintLayoutRules::PageOrigin(m_doc.m_PanelInfo, cuttable, dc.dpiX(), dc.dpiY()));
    dc.setMapping(PaintContext::Mapping::HiEnglish);
    panel.DrawPanelPrint(dc, page, pageCount);
    painter.restore();
}

bool PanelPrintController::RunJob()
{
    const PlainAfterJob plainAfterwards(*this);
    if (!m_doc.m_pPanel)
        return false;
    // A refusal is said before the job begins, so that no blank page reaches the engraver.
    if (!AcceptsLaserJob())
        return false;
    if (!m_printer.isValid()) {
        ReportFailure(QObject::tr("No printer is installed. Add a printer to the system, then choose it in Print "
                                  "Setup."));
        return false;
    }
    // Comes before the trial drawing and the painting, since both take the page size and
    // resolution from the printer.
    PrepareJob();
    if (!MarksItsPage())
        return false;
    if (!PaintJob(m_printer))
        return false;
    // Asked only after the painter has ended, because a queue can fail while the job is being
    // finished.
    if (m_printer.printerState() == QPrinter::Error || m_printer.printerState() == QPrinter::Aborted) {
        ReportFailure(QObject::tr("The print job failed: nothing was printed."));
        return false;
    }
    return true;
}

bool PanelPrintController::AcceptsLaserJob()
{
    CPanelVirevevo *panel = m_doc.m_pPanel.get();
    // Reports the missing capability and returns false, so that it can stand as the last operand
    // of the conditions below.
    const auto sendsNo = [this](const char *what) {
        ReportFailure(QObject::tr("The %1 panel sends no %2 to the laser engraver: nothing was sent.")
                          .arg(m_doc.m_PanelInfo.PanelName, QLatin1String(what)));
        return false;
    };
    switch (GetPrintMode()) {
    case PrintMode::LaserRasters: {
        ILaserRasters *rasters = As<ILaserRasters>(panel);
        // A panel that draws rasters may still refuse this job; its own answer is passed on
        // without a second message.
        return rasters ? rasters->AcceptsLaserRasters() : sendsNo("rasters");
    }
    // The engraver's popup is offered for the rasters; a panel that draws them need not
    // draw the vectors the other two jobs are made of.
    case PrintMode::LaserVectors:
    case PrintMode::LaserBoth:
        return As<IColouredCaps>(panel) || sendsNo("vectors");
    default:
        return true;
    }
}

bool PanelPrintController::MarksItsPage()
{
    // Only the rasters hang on what the layout holds: texts hidden by View > Show Text or
    // never typed leave their page white.
    if (GetPrintMode() != PrintMode::LaserRasters)
        return true;
    // Shrinks the printer's page to the trial resolution. At 600 DPI the scale is 96 / 600 = 0.16,
    // so a page 4961 dots wide gives 793.76, rounded up to 794 pixels so that the last strip is
    // kept.
    const double scale = static_cast<double>(MarkProbeDpi) / m_printer.resolution();
    QImage page(static_cast<int>(std::ceil(m_printer.width() * scale)),
                static_cast<int>(std::ceil(m_printer.height() * scale)), QImage::Format_RGB32);
    // 96 / 0.0254 is about 3779.5, rounded to 3780 dots per metre. The image needs this density
    // because fonts sized in points are scaled by the device's DPI.
    const int dotsPerMeter = static_cast<int>(std::lround(MarkProbeDpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The same routine as the real job, so the trial shows what the engraver would get; a
        // laser job has one page, hence page 1 of 1. The block ends the painter before the pixels
        // are read.
        PrintPage(painter, MarkProbeDpi, 1, 1);
    }
    if (hasInk(page))
        return true;
    // Said with the state of Show Text: the texts it hides are left out of most rasters.
    ReportFailure((m_doc.GetShowText()
                       ? QObject::tr("The %1 panel has no text to engrave: nothing was sent to the laser engraver.")
                       : QObject::tr("The %1 panel has no text to engrave while View > Show Text is off: nothing "
                                     "was sent to the laser engraver."))
                      .arg(m_doc.m_PanelInfo.PanelName));
    return false;
}

bool PanelPrintController::PaintJob(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportFailure(QObject::tr("The print job could not be started: nothing was printed."));
        return false;
    }
    const int pages = PageCount(printer);
    for (int page = 1; page <= pages; ++page) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second on; asking earlier would put out a blank sheet.
        if (page > 1 && !printer.newPage())
            break;
        PrintPage(painter, printer.resolution(), page, pages);
    }
    return painter.end();
}

void PanelPrintController::ReportFailure(const QString &text) const
{
    ShowMessageBox(m_doc.Messages(), text, false, MessageIcon::Warning);
}
