#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Font name (without the subset tag) -> the "emb" column of poppler's pdffonts.
inline QMap<QString, QString> embeddedFonts(const QString &pdf)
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
