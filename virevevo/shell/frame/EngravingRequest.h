#pragma once

#include <QString>

class CPanelDocument;
class IFrameHost;
class IUrlOpener;
struct SOrderInfo;

// The e-mail engraving request: a new message in the user's mail program, addressed to
// the maker's order desk, naming the order and the layout file the user attaches.
namespace EngravingRequest {

// The order desk's address: the program's "OrderInfo" value "EngravingRequestAddress",
// else the maker's desk.
QString OrderAddress();
// The mailto: link: the subject naming both order numbers, the body naming the layout
// file and the program's version. Subject and body are percent-encoded whole, so that a
// "&" or "#" in an order number, a path or the fixed text stays inside the message;
// line breaks come out as "%0D%0A".
QString Link(const QString &orderAddress, const SOrderInfo &order, const QString &layoutPath,
             const QString &programVersion);
// The command is enabled until start-up has ended; afterwards not for a paper-cut finish.
bool CanSend(bool initialized, const CPanelDocument *doc);
// Opens the message for the application's document; tells the user when no mail program
// could be started. Nothing happens without a document.
void Send(IFrameHost &app, IUrlOpener &opener);

} // namespace EngravingRequest
