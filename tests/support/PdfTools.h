#pragma once

#include "platform/painting/PaintContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>

// What poppler's tools read from a PDF the test made; a tool that fails fails the test.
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

// One page printed into `pdf` as the print routine prints: a 1200 DPI printer (or
// `dpi`), Letter without margins, thousandths of an inch from the page's corner; `print`
// draws it.
template <class Print>
void printPdfPage(const QString &pdf, Print print, int dpi = 1200)
{
    QPdfWriter writer(pdf);
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    PaintContext dc(painter, PaintContext::Device::Printer, dpi, dpi);
    dc.setMapping(PaintContext::Mapping::HiEnglish);
    print(dc);
}

// The PDF's first page, or `page`, at `dpi` dots per inch (100: a pixel a display unit).
inline QImage rasterisePdf(const QString &pdf, int dpi = 100, int page = 1)
{
    const QString base = pdf + QStringLiteral("-page");
    const QString number = QString::number(page);
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                     QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}
