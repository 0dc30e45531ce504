#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

struct SShippingLabelLayout;

// What a shipping label shows besides its form.
struct ShippingLabelContent
{
    // The values of the form's rows, in their order.
    std::array<QString, 5> Values;
    // The resolution the point sizes of the label's fonts are converted at: the
    // screen's, in dots per inch.
    qreal ScreenDpi = 96;
    // The panel's picture and its size in thousandths of an inch.
    QImage Panel;
    int PanelWidth = 0;
    int PanelHeight = 0;
};

// The 4 x 2 inch label as an enhanced metafile in thousandths of an inch: the empty form
// (card, border, title, rules and value boxes), the captions and values in the
// rectangles of `layout`, and the panel's picture fitted into its rectangle.
QByteArray DrawShippingLabelMetafile(const SShippingLabelLayout &layout, const ShippingLabelContent &content);

// Where the panel's picture goes in the picture rectangle (left, top, right, bottom,
// y upwards): scaled by the smaller of the panel's and the rectangle's size on the
// panel's longer side over the larger, then centred. Answers left, top, right, bottom.
std::array<int, 4> FitLabelPicture(const std::array<int, 4> &pictureRect, int panelWidth, int panelHeight);
