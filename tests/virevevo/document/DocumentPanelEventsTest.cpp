/*
 * Checks that an event fired through the panel's view of the document returns the embedding host's
 * answer, and that the answer is yes when the host is not embedding. The test host records each
 * event name before it returns its preset consent.
 */
#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelEvents.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// An embedding host that answers every event as told.
class ConsentingHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return embedded; }
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &) override
    {
        const QString name = PanelEvents::Name(event);
        events << name;
        return consent;
    }

    bool embedded = true;
    bool consent = true;
    QStringList events;
};

TEST(DocumentPanelEvents, TheHostsAnswerReachesThePanel)
{
    ConsentingHost host;
    CVirevevoDoc doc(&host);
    CPanelDocument &asPanelSees = doc;
    EXPECT_TRUE(asPanelSees.FirePanelEvent(PanelEvent::TextChanged, {}));
    host.consent = false;
    EXPECT_FALSE(asPanelSees.FirePanelEvent(PanelEvent::TextChanged, {}));
    host.embedded = false;
    EXPECT_TRUE(asPanelSees.FirePanelEvent(PanelEvent::TextChanged, {})) << "nobody to refuse";
    // Three calls leave two names: the last was answered without asking the host.
    EXPECT_EQ(host.events, (QStringList{"OnTextChanged", "OnTextChanged"}));
}

} // namespace
