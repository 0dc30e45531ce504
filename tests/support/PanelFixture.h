#pragma once

#include "PlainPanel.h"

#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelEvents.h"

#include <gtest/gtest.h>

#include <QStringList>

// An embedding host that records the events it is sent.
class RecordingHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return embedded; }
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &) override
    {
        const QString name = PanelEvents::Name(event);
        events << name;
        return true;
    }

    bool embedded = true;
    QStringList events;
};

// A document whose current panel has `buttonCount` plain areas.
class PanelFixture : public ::testing::Test
{
protected:
    void makePanel(int buttonCount)
    {
        doc.m_PanelInfo.NumButtons = buttonCount;
        doc.m_pPanel = std::make_unique<PlainPanel>(PanelContext{&doc});
    }

    CPanelVirevevo &panel() { return *doc.m_pPanel; }
    CAreaVirevevo &area(int i) { return *panel().Area(i); }

    CVirevevoDoc doc;
};
