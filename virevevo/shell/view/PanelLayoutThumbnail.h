#pragma once

#include "platform/pictures/Picture.h"
#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelLayoutInfo.h"

#include <QColor>
#include <QWidget>

// One thumbnail of the panel-layout chooser: the layout's picture in a framed box,
// filled with the settings' selection colour while it is the current layout. It never
// looks pressed; a release over a thumbnail that is not selected is the chooser's click.
class CPanelLayout : public QWidget
{
    Q_OBJECT

public:
    CPanelLayout(const SPanelLayoutInfo &info, const SLayoutControlSettings &settings, QWidget *parent);

    // Reads the thumbnail's picture once; a picture that cannot be read leaves only the
    // frame and the background.
    void LoadMetafile(const QString &path);
    bool IsLoaded() const { return m_bLoaded; }

    void SetSelected(bool selected) { m_bSelected = selected; }
    bool IsSelected() const { return m_bSelected; }
    const SPanelLayoutInfo &GetLayoutInfo() const { return m_info; }
    void SetZoom(double zoom) { m_dZoom = zoom; }
    double Zoom() const { return m_dZoom; }

    // The settings' "red,green,blue" text as a colour; white unless it holds exactly
    // three numbers from 0 to 255.
    static QColor SelectedBackground(const QString &text);

signals:
    // The button was released over the thumbnail, at `globalPos`.
    void released(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SPanelLayoutInfo m_info;
    int m_nInnerMargin;
    // Read from the settings' text once, not at every repaint.
    QColor m_selectedBackground;
    Picture m_picture;
    bool m_bLoaded = false;
    bool m_bSelected = false;
    double m_dZoom = 1.0;
};
