/*
 * Builds the engraving request as a mailto: link and hands it to the desktop to open. Send takes
 * the order numbers and the file path from the active document, Link fills the subject and body
 * templates with them and percent-encodes each part, and the opener gets the result. The recipient
 * is read from the registry, with a built-in fallback. CanSend is a separate rule, and Send does
 * not consult it.
 */
#include "virevevo/shell/frame/EngravingRequest.h"

#include "platform/Registry.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/frame/FrameHost.h"
#include "virevevo/shell/frame/UrlOpener.h"

#include <QUrl>

namespace EngravingRequest {

namespace {

const QString kDefaultAddress = QStringLiteral("engraving@talvorin.example");

// The characters a mailto: header value may hold as they are; everything else,
// spaces, "#" and "&" among them, is percent-encoded.
const QByteArray kLeftAsTheyAre = QByteArrayLiteral("!$'()*,;:@/?");

QString Encoded(const QString &text)
{
    // The encoded result is plain ASCII, so the Latin-1 conversion loses nothing: "A&B #1" becomes
    // "A%26B%20%231".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kLeftAsTheyAre));
}

// Link fills both markers in one arg() call, so a "%2" typed into the first order number stays as
// text.
const QString kSubject = QStringLiteral("Talvorin Engraving Request (Talvorin #: %1, Purchase Order #: %2)");
const QString kBody = QStringLiteral(
    "Thank you for using our engraving software.\r\n***NOTE*** If this Purchase Order # has not been previously "
    "sent to Talvorin,\r\nthis layout will be used as your Purchase Order. Please refer to the Talvorin price list "
    "for pricing.\r\n\r\n***NOTE*** This Dovizero project file MUST BE ATTACHED:\r\n%1\r\n\r\nCreated with "
    "Talvorin Dovizero %2");

} // namespace

QString OrderAddress()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::OrderInfo);
    const QString address = key.isOpen() ? key.stringValue(QStringLiteral("EngravingRequestAddress")).value_or(QString())
                                         : QString();
    // A value made of blanks alone counts as not set.
    return address.trimmed().isEmpty() ? kDefaultAddress : address.trimmed();
}

QString Link(const QString &orderAddress, const SOrderInfo &order, const QString &layoutPath,
             const QString &programVersion)
{
    // The line breaks come out as "%0D%0A", as the mail programs expect them.
    return QStringLiteral("mailto:") + Encoded(orderAddress) + QStringLiteral("?subject=")
           + Encoded(kSubject.arg(order.TalvorinOrderNumber, order.DealerOrderNumber)) + QStringLiteral("&body=")
           + Encoded(kBody.arg(layoutPath, programVersion));
}

bool CanSend(bool initialized, const CPanelDocument *doc)
{
    return !initialized || (doc && !doc->IsPaperCutFinish());
}

void Send(IFrameHost &app, IUrlOpener &opener)
{
    const CVirevevoDoc *doc = app.GetActiveDocument();
    if (!doc || !app.GetMainFrame())
        return;
    const QString link = Link(OrderAddress(), doc->m_OrderInfo, doc->GetPathName(), ProgramVersionText());
    // The link is already encoded, so it is parsed as such; encoding it again would turn "%0D"
    // into "%250D".
    if (!opener.open(QUrl::fromEncoded(link.toUtf8(), QUrl::TolerantMode)))
        app.ShowMessageBox(QStringLiteral("No e-mail program could be opened for the engraving request. Please "
                                          "send the layout file to %1.")
                               .arg(OrderAddress()),
                           true);
}

} // namespace EngravingRequest
