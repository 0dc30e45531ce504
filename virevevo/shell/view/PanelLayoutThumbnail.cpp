/*
 * Paints a framed thumbnail and turns a left-button release on it into a signal, unless it is
 * already selected. The constructor parses the selection colour and a separate call loads the
 * picture. Loading and selecting only store state that the next paint reads; neither asks for a
 * repaint.
 */
#include "virevevo/shell/view/PanelLayoutThumbnail.h"

#include "platform/pictures/PictureLoader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

CPanelLayout::CPanelLayout(const SPanelLayoutInfo &info, const SLayoutControlSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_info(info)
    , m_nInnerMargin(settings.PanelLayoutInnerMargin)
    , m_selectedBackground(SelectedBackground(settings.PanelLayoutSelectedBackgroundColor))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("layout%1").arg(info.LayoutId));
}

void CPanelLayout::LoadMetafile(const QString &path)
{
    // The flag is set even after a failed read, so a later call, also with another path, does not
    // try again.
    if (m_bLoaded)
        return;
    m_picture = loadPicture(path);
    m_bLoaded = true;
}

QColor CPanelLayout::SelectedBackground(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Empty pieces are already dropped, so "255,,0,0" counts as three numbers, while "255,0" gives
    // white.
    if (pieces.size() != 3)
        return Qt::white;
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = pieces[i].trimmed().toInt(&ok);
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return Qt::white;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void CPanelLayout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_bSelected ? m_selectedBackground : QColor(Qt::white));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int margin = m_nInnerMargin;
    const QRect inner = rect().adjusted(margin, margin, -margin, -margin);
    if (!m_picture.isNull() && inner.isValid()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_picture.draw(painter, inner);
    }
}

void CPanelLayout::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_bSelected)
        emit released(event->globalPosition().toPoint());
}
