// dovizero-drawfaceplate FILE
// Writes the sample faceplate picture as an enhanced metafile, so that the sample data
// has a faceplate in the format real device databases ship.
#include "data/pictures/SampleFaceplate.h"
#include "platform/pictures/EmfWriter.h"

#include <QPolygon>

#include <cstdio>

namespace {

// Turns the shapes and colours declared in SampleFaceplate into metafile records and saves them to
// the path given. The shapes are drawn from back to front, bezel, inlay, divider and then caps,
// because later ones cover earlier ones. Pen and brush stay set in the writer until replaced, so
// each must be set before the shapes that use it.
QPolygon octagon(const QRect &r)
{
    // A cap 1000 wide gives a cut of 290. The same cut is used for the height, so the corners look
    // regular only on a square cap.
    const int cut = r.width() * 29 / 100; // close to a regular octagon's corner
    return QPolygon({QPoint(r.left() + cut, r.top()), QPoint(r.right() - cut, r.top()),
                     QPoint(r.right(), r.top() + cut), QPoint(r.right(), r.bottom() - cut),
                     QPoint(r.right() - cut, r.bottom()), QPoint(r.left() + cut, r.bottom()),
                     QPoint(r.left(), r.bottom() - cut), QPoint(r.left(), r.top() + cut)});
}

EmfWriter faceplate()
{
    using namespace SampleFaceplate;
    EmfWriter emf(extent);
    emf.setPen(QColor(outlineColor), 30);
    emf.setBrush(QColor(bezelColor));
    emf.drawRoundedRectangle(bezel, bezelCorner);

    emf.setPen(QColor(outlineColor), 10);
    emf.setBrush(QColor(inlayColor));
    emf.drawRectangle(inlay);

    emf.setPen(QColor(dividerColor), 20);
    // At y 1500 the line runs between the inlay, which ends at 1299, and the caps, which start at
    // 1750.
    emf.drawPolyline(QPolygon({QPoint(inlay.left(), dividerY), QPoint(inlay.right(), dividerY)}));

    emf.setPen(QColor(outlineColor), 20);
    // The outline pen is shared by the caps; only the brush changes from one to the next.
    for (const Cap &cap : caps) {
        emf.setBrush(QColor(cap.color));
        switch (cap.shape) {
        case Cap::Shape::Square:
            emf.drawRoundedRectangle(cap.rect, capCorner);
            break;
        case Cap::Shape::Round:
            emf.drawEllipse(cap.rect);
            break;
        case Cap::Shape::Octagon:
            emf.drawPolygon(octagon(cap.rect));
            break;
        }
    }
    return emf;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QString error;
    if (!faceplate().save(path, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    return 0;
}
