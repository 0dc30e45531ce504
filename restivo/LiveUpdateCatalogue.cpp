/*
 * Fetches the update catalogue and turns it into m_vecProducts. The address comes from the
 * registry, or is a default when none is stored; a dialog runs over the fetch, and the text is
 * then parsed and read into product entries. A 0 from GetXMLFile makes Init fail, so a later check
 * starts over.
 */
#include "restivo/LiveUpdate.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/CatalogueFetch.h"
#include "restivo/LiveUpdateUi.h"
#include "restivo/core/CatalogueReader.h"
#include "restivo/dialogs/DlgConnect.h"

#include <pugixml.hpp>

namespace {

// The catalogue's address is a setting beside the download folder.
const QString kCatalogueValue = QStringLiteral("CatalogueUrl");
const QString kDefaultCatalogue = QStringLiteral("http://update.talvorin.com/liveupdate/update.xml");

QString catalogueAddress()
{
    return RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey)
        .stringValue(kCatalogueValue)
        .value_or(kDefaultCatalogue);
}

} // namespace

ILiveUpdateUi &CLiveUpdate::GetUserInterface() const
{
    return m_pUi ? *m_pUi : DefaultLiveUpdateUi();
}

int CLiveUpdate::CreateInstance()
{
    m_pXmlDoc = std::make_shared<pugi::xml_document>();
    return 1;
}

int CLiveUpdate::GetXMLFile()
{
    // Emptied first, so that a failed attempt leaves no entries of an older catalogue.
    m_vecProducts.clear();
    ILiveUpdateUi &ui = GetUserInterface();

    CatalogueFetch fetch(catalogueAddress());
    CDlgConnect connecting(fetch);
    const bool read = ui.RunModal(connecting) == QDialog::Accepted;
    // However the dialog was closed, error and text are read only after this wait.
    fetch.Wait();
    if (!fetch.GetError().isEmpty())
        ui.Messages().show(fetch.GetError(), kLiveUpdateCaption, MessageIcon::Error,
                           MessageButtons::Ok);
    if (!read)
        return 0;

    const QByteArray &text = fetch.GetText();
    if (!m_pXmlDoc->load_buffer(text.constData(), static_cast<size_t>(text.size())))
        return 0;
    const pugi::xml_node root = m_pXmlDoc->document_element();
    if (!root)
        return 0;
    m_vecProducts = CatalogueReader(root).GetProductInfo();
    return 1;
}
