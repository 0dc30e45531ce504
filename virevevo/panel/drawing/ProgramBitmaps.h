#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>

#include <functional>

class QPainter;

// The program's own bitmaps by id, and the ways the panel paints a bitmap.
namespace ProgramBitmaps {

// The layout chooser's button: two chevrons down while the chooser is hidden, up while shown.
constexpr int ChooserHidden = 565;
constexpr int ChooserShown = 566;
constexpr int ChooserSize = 16;

// The bitmap of that id; null when the program has none.
QImage byId(int id);

// The model families bring the pictures of their models: each registers, with its
// classes, a drawing for each id it owns. Registering an id again replaces its drawing
// and is kept in IdsRegisteredTwice: a family must not take another family's id.
void registerBitmap(int id, std::function<QImage()> draw);
QList<int> IdsRegisteredTwice();

// The bitmap stretched into `target` with every pixel of colour `transparent` left unpainted.
void paintTransparent(QPainter &painter, const QImage &bitmap, const QRectF &target, const QColor &transparent);

} // namespace ProgramBitmaps
