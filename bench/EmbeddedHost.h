#pragma once

// A host that holds the document as an embedded one: a save asks for no order
// information, and every event is answered at once.
#include "virevevo/document/DocumentHost.h"

#include <QVariantList>

class EmbeddedHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(PanelEvent, const QVariantList &) override { return true; }
};
