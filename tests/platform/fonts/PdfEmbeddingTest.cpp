/*
 * Prints one line in each face to a PDF, then checks by PostScript name that every one of those
 * fonts is embedded.
 */
#include "Faces.h"
#include "PdfFonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(PdfEmbedding, APrintedPageEmbedsTheFourFaces)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("faces.pdf"));
    {
        // The inner scope destroys painter and writer, so the file is complete before it is read.
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        int baseline = 0;
        for (const Face &face : faces) {
            QFont font(face.requested);
            font.setPointSize(24);
            painter.setFont(font);
            // drawText takes a baseline, so stepping down first keeps the first line on the page.
            baseline += painter.fontMetrics().height();
            painter.drawText(0, baseline, face.sample);
        }
        ASSERT_TRUE(painter.end());
    }

    const QMap<QString, QString> fonts = embeddedFonts(pdf);
    // A font absent from the map gives an empty string and fails as well.
    for (const Face &face : faces)
        EXPECT_EQ(fonts.value(face.postscript), QStringLiteral("yes")) << face.postscript.toStdString();
}

} // namespace
