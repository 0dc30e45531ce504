#pragma once

#include "DocumentFixture.h"
#include "TestEnvironment.h"

#include "virevevo/models/PanelFamilies.h"
#include "virevevo/output/PrinterDialogs.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>

// The printer windows, answered from queues (accepted when empty); the preview prints
// what it would show into a PDF file.
class ScriptedPrinterDialogs : public IPrinterDialogs
{
public:
    bool PrintSetup(QPrinter &) override { return answer(setupAnswers, setups); }
    bool PrintDialog(QPrinter &) override { return answer(printAnswers, prints); }
    void Preview(QPrinter &printer, const std::function<void(QPrinter &)> &paint) override
    {
        ++previews;
        previewOrientation = printer.pageLayout().orientation();
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(previewFile);
        paint(pdf);
    }

    std::deque<bool> setupAnswers;
    std::deque<bool> printAnswers;
    int setups = 0;
    int prints = 0;
    int previews = 0;
    QPageLayout::Orientation previewOrientation = QPageLayout::Portrait;
    QString previewFile;

private:
    static bool answer(std::deque<bool> &answers, int &count)
    {
        ++count;
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString &pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    return info.mid(info.indexOf(QStringLiteral("Pages:")) + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

inline QString pdfText(const QString &pdf)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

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
