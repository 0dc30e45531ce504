#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CDaoDatabase;

// The panel picture as JPEG bytes, encoded in memory; empty for a null image.
QByteArray EncodeSnapshotJpeg(const QImage &image);

// The picture stored under `reportId` in the layout's IMAGE table; empty when none.
// Pictures stored by older versions carry a count in front of the picture's bytes with
// the first two bytes of the JPEG taken for it; they are given back as the JPEG again.
// Throws CDaoException.
QByteArray ReadSnapshot(CDaoDatabase &db, const QString &reportId);
// Stores `jpeg` under `reportId` in the layout's IMAGE table, in place of any picture
// stored there under that name. Throws CDaoException.
void StoreSnapshot(CDaoDatabase &db, const QString &reportId, const QByteArray &jpeg);
