#pragma once

#include "virevevo/records/DocumentModes.h"

#include <QPrinter>

class CVirevevoDoc;
class IPrinterDialogs;
class QPainter;

// The print path of the panel view: one print mode saying what the next job produces
// (the panel with its order form, or one of the laser engraver's outputs), the one
// printer of the application whose settings carry from job to job, and the jobs
// themselves. Every job, finished, failed or cancelled, leaves the mode at plain print.
class PanelPrintController
{
public:
    PanelPrintController(CVirevevoDoc &doc, IPrinterDialogs &dialogs);

    // The application's printer: the system's default queue until Print Setup picks another.
    // Each job is laid out at its queue's resolution.
    QPrinter &Printer() { return m_printer; }

    // The mode the panel's drawing reads while a job prints; the document answers it.
    int GetPrintMode() const;
    void SetPrintMode(int mode);

    // ---- The commands ----
    // File Print: the panel and its order form. False when nothing was printed (the user
    // has been told why).
    bool PrintPanel();
    // The laser engraver's job in its mode, on the application's printer; false when the
    // job failed, or the panel has no rasters, refused them or has no text in them to
    // engrave (nothing is then sent). The rasters are preceded by Print Setup, whose
    // answer changes nothing but the printer chosen.
    bool SendRastersToLaser();
    bool SendVectorsToLaser();
    bool SendBothToLaser();
    // Ctrl+P: a job in the current mode.
    bool Print();
    // The current mode's job in the print preview.
    void Preview();
    bool PrintSetup();

    // ---- The steps of a job ----
    // The printer's orientation for the current panel, and the panel's landscape flag.
    void SetPrintOrientation();
    // The pages of the job: the panel and its order form may take two; a laser job one.
    int PageCount(const QPrinter &printer) const;
    // One page on a painter open on a printer (or its likeness) of `resolution` DPI.
    void PrintPage(QPainter &painter, int resolution, int page, int pageCount);

private:
    // The name, the orientation and the resolution of the job about to print.
    void PrepareJob();
    bool SendToLaser(int mode);
    // Prints the current mode's job on the application's printer and reports a failure.
    bool RunJob();
    // Whether the panel draws the current laser job as it stands (any other job it does); a
    // panel that draws none of it, or refuses it, has told the user why.
    bool AcceptsLaserJob();
    // Whether the job leaves a mark on its page, drawn once small in memory; a raster
    // that would reach the engraver blank has told the user why.
    bool MarksItsPage();
    // False when the job could not be started (the user has been told).
    bool PaintJob(QPrinter &printer);
    void ReportFailure(const QString &text) const;

    CVirevevoDoc &m_doc;
    IPrinterDialogs &m_dialogs;
    QPrinter m_printer{QPrinter::HighResolution};
};
