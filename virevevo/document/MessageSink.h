#pragma once

class IDocumentHost;
class IMessageService;

// Where the document's messages go: the message service the document was given, and
// the host whose embedded state decides whether and how they are shown.
struct MessageSink
{
    IMessageService *service = nullptr;
    const IDocumentHost *host = nullptr;
};
