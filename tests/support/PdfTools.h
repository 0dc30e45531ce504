#pragma once

#include "platform/painting/PaintContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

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

// A word of a PDF's text and its box, in pixels of the page at some resolution.
struct PrintedWord
{
    QString text;
    QRectF box;
};

// The words of the PDF's first page, with their boxes in pixels of a `pageDpi` page.
inline std::vector<PrintedWord> printedWords(const QString &pdf, int pageDpi)
{
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PrintedWord> words;
    constexpr double PointsPerInch = 72.0;
    const double scale = pageDpi / PointsPerInch;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble() * scale, m.captured(2).toDouble() * scale);
        const QPointF bottomRight(m.captured(3).toDouble() * scale, m.captured(4).toDouble() * scale);
        words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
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
