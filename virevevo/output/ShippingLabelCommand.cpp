/*
 * Takes the shipping label from drawing to file: the document draws it, the dialog shows it and
 * asks for a path, and the document writes it there. Each step runs only when the one before it
 * succeeded; a cancelled step ends quietly with false.
 */
#include "virevevo/output/ShippingLabelCommand.h"

#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/output/ShippingLabelDialog.h"

#include <QObject>

ShippingLabelCommand::ShippingLabelCommand(CVirevevoDoc &doc, IShippingLabelDialog &dialog)
    : m_doc(doc)
    , m_dialog(dialog)
{
}

bool ShippingLabelCommand::IsAvailable() const
{
    return m_doc.m_ShippingLabel.Enabled;
}

bool ShippingLabelCommand::Run()
{
    if (!m_doc.DrawShippingLabel() || !m_dialog.showLabel(m_doc.m_ShippingLabel.Label))
        return false;
    const QString path = m_dialog.promptSavePath(m_doc.m_PanelInfo.PanelName + QStringLiteral(".emf"));
    if (path.isEmpty())
        return false;
    QString error;
    if (m_doc.CreateShippingLabelMetafile(path, &error))
        return true;
    ShowMessageBox(m_doc.Messages(), QObject::tr("The shipping label could not be saved as %1:\n%2").arg(path, error),
                   true, MessageIcon::Warning);
    return false;
}
