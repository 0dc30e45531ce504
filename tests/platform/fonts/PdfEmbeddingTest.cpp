#include "Faces.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Font name (without the subset tag) -> the "emb" column of poppler's pdffonts.
QMap<QString, QString> embeddedFonts(const QString &pdf)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    if (!pdffonts.waitForFinished() || pdffonts.exitCode() != 0) {
        ADD_FAILURE() << "pdffonts: " << pdffonts.errorString().toStdString()
                      << pdffonts.readAllStandardError().toStdString();
        return {};
    }
    QMap<QString, QString> fonts;
    // name, type (may hold spaces), encoding, emb, sub, uni, object number, generation
    const QStringList lines = QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        if (columns.size() >= 7)
            fonts.insert(columns.front().section('+', -1), columns.at(columns.size() - 5));
    }
    return fonts;
}

TEST(PdfEmbedding, APrintedPageEmbedsTheFourFaces)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("faces.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        int baseline = 0;
        for (const Face &face : faces) {
            QFont font(face.requested);
            font.setPointSize(24);
            painter.setFont(font);
            baseline += painter.fontMetrics().height();
            painter.drawText(0, baseline, face.sample);
        }
        ASSERT_TRUE(painter.end());
    }

    const QMap<QString, QString> fonts = embeddedFonts(pdf);
    for (const Face &face : faces)
        EXPECT_EQ(fonts.value(face.postscript), QStringLiteral("yes")) << face.postscript.toStdString();
}

} // namespace
