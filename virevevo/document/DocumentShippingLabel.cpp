/*
 * Draws the shipping label into memory and, in a separate call, writes the drawn bytes to a file.
 * The two steps share m_ShippingLabel.Label, so DrawShippingLabel has to succeed before
 * CreateShippingLabelMetafile has anything to write.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "virevevo/document/OffscreenPanelCapture.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/ShippingLabelDrawing.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QSaveFile>

bool CVirevevoDoc::DrawShippingLabel()
{
    if (!m_pPanel)
        return false;
    ShippingLabelContent content;
    const SOrderInfo &order = m_OrderInfo;
    content.Values = {order.ProjectName, order.ProjectLocation, order.ProjectDescription, order.TalvorinOrderNumber,
                      order.DealerOrderNumber};
    content.ProgramVersion = ProgramVersionText();
    content.Panel = CapturePanelOffscreen(*m_pPanel, *this);
    content.PanelWidth = m_PanelInfo.PanelWidth;
    content.PanelHeight = m_PanelInfo.PanelHeight;
    m_ShippingLabel.Label = DrawShippingLabelMetafile(m_ShippingLabel, content);
    return true;
}

bool CVirevevoDoc::CreateShippingLabelMetafile(const QString &path, QString *error) const
{
    if (m_ShippingLabel.Label.isEmpty()) {
        *error = tr("The shipping label has not been drawn.");
        return false;
    }
    QSaveFile file(path);
    const QByteArray &label = m_ShippingLabel.Label;
    // The order matters: a short write counts as a failure, and only commit() moves the finished
    // data to `path`. When a step fails, a file already at `path` keeps its old content.
    if (file.open(QIODevice::WriteOnly) && file.write(label) == label.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
