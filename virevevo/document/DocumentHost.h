#pragma once

#include "virevevo/panel/PanelEventInfo.h"

enum class PanelEvent : int;

// What the document needs of an embedding host: whether the program runs embedded, and
// the automation events sent to the host's sinks. A document without a host is not
// embedded and fires nothing.
class IDocumentHost
{
public:
    virtual ~IDocumentHost() = default;

    virtual bool isEmbedded() const = 0;

    // Calls every connected sink with the event's arguments, taken from the fields of
    // `info` that event reads; false when a sink refused (for the events that ask for the
    // host's consent).
    virtual bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) = 0;
};
