#pragma once

#include "DocumentFixture.h"
#include "ScriptedPrinterDialogs.h"
#include "TestEnvironment.h"

#include "virevevo/models/PanelFamilies.h"

#include <QPrinter>
#include <QTemporaryDir>

// The document on the sample device database holding the bundled sample layout, made
// by the program's own panel classes.
class OutputTest : public DocumentTest
{
protected:
    OutputTest()
    {
        RegisterAllPanelFamilies();
        open();
        doc->m_strProgramFolder = programDir() + QLatin1Char('/');
        dialogs.previewFile = dir.filePath(QStringLiteral("preview.pdf"));
    }

    void openSample()
    {
        ASSERT_TRUE(doc->OpenLayoutFile(sampleLayout()));
        messages.shown.clear();
    }

    // The application's printer, printing to a PDF file at 600 DPI.
    QString printToPdf(QPrinter &printer, const QString &name)
    {
        const QString pdf = dir.filePath(name);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
        return pdf;
    }

    ScriptedPrinterDialogs dialogs;
    QTemporaryDir dir;
};
