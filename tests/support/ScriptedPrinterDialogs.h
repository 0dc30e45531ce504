#pragma once

#include "PdfTools.h"
#include "virevevo/output/PrinterDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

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
        // The platform's preview names the printer's document in its caption.
        previewDocName = printer.docName();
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
    QString previewDocName;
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
