/*
 * Makes the shipping label in two steps that share m_ShippingLabel.Label: DrawShippingLabel
 * renders the order and panel into it, and CreateShippingLabelMetafile writes those bytes to a
 * file. Later changes to the order or panel reach the file only after the label is drawn again.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/files/FileReplacement.h"
#include "platform/pictures/EmfFile.h"
#include "virevevo/document/snapshot/OffscreenPanelCapture.h"
#include "virevevo/document/order/ShippingLabelDrawing.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QGuiApplication>
#include <QScreen>

bool CVirevevoDoc::DrawShippingLabel()
{
    if (!m_pPanel)
        return false;
    ShippingLabelContent content;
    const SOrderInfo &order = m_OrderInfo;
    // Matched to the captions by position alone, so this order must follow the rows of kLabelRows.
    content.Values = {order.ProjectName, order.ProjectLocation, order.ProjectDescription, order.TalvorinOrderNumber,
                      order.DealerOrderNumber};
    // Without a screen the content keeps its default of 96 dots per inch.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        content.ScreenDpi = screen->logicalDotsPerInchY();
    content.Panel = DrawPanelPicture(*m_pPanel, *this);
    content.PanelWidth = m_PanelInfo.PanelWidth;
    content.PanelHeight = m_PanelInfo.PanelHeight;
    m_ShippingLabel.Label = DrawShippingLabelMetafile(m_ShippingLabel, content);
    return true;
}

bool CVirevevoDoc::CreateShippingLabelMetafile(const QString &path, QString *error) const
{
    // An empty label means DrawShippingLabel has not succeeded yet, so nothing is written.
    if (m_ShippingLabel.Label.isEmpty()) {
        *error = tr("The shipping label has not been drawn.");
        return false;
    }
    const QByteArray label = Emf::withDescription(m_ShippingLabel.Label, QStringLiteral("Shipping Label"));
    return FileReplacement::Replace(path, label, error);
}
