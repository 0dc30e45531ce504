#pragma once

// A host that embeds the document and takes every event: a save asks for no order
// information and no host answer waits.
#include "virevevo/document/DocumentHost.h"

class EmbeddedHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(PanelEvent, const SVirevevoEventInfo &) override { return true; }
};
