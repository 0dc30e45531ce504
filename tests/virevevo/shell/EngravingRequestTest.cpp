/*
 * Checks how an engraving request becomes a mailto link, how a file version text becomes a number,
 * and when the request may be sent. The link test compares the encoded text and then parses it
 * back with QUrl, so an escaping mistake shows in one of the two. The command tests start the
 * application first, because the request is built from its active document, and a recording opener
 * takes the link in place of a mail program. The opener's answer decides whether a message
 * follows.
 */
#include "AppFixture.h"
#include "RecordingUrlOpener.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/shell/app/VersionInfo.h"
#include "virevevo/shell/frame/EngravingRequest.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Written already percent-encoded and compared as it stands: %0D%0A is a line break and %23 a
// number sign. The file path follows directly after the last break.
const QString kBody = QStringLiteral(
    "&body=Thank%20you%20for%20using%20our%20engraving%20software.%0D%0A***NOTE***%20If%20this%20Purchase%20Order%20%23"
    "%20has%20not%20been%20previously%20sent%20to%20Talvorin,%0D%0Athis%20layout%20will%20be%20used%20as%20your%20"
    "Purchase%20Order.%20Please%20refer%20to%20the%20Talvorin%20price%20list%20for%20pricing.%0D%0A%0D%0A***NOTE***%20"
    "This%20Dovizero%20project%20file%20MUST%20BE%20ATTACHED:%0D%0A");

} // namespace

TEST(EngravingRequestLink, EveryValueIsPercentEncodedAndTheFixedTextsStay)
{
    SOrderInfo order;
    order.TalvorinOrderNumber = QStringLiteral("T-17");
    // The ampersand and the number sign both have a meaning in a URL, so this name would break the
    // link if it were put in raw.
    order.DealerOrderNumber = QStringLiteral("Smith & Sons #4");
    const QString link = EngravingRequest::Link(QStringLiteral("orders@talvorin.example"), order,
                                                QStringLiteral("/home/ann/Panels/Lobby & Bar.egr"),
                                                QStringLiteral("5.04.021"));
    EXPECT_EQ(link, QStringLiteral("mailto:orders@talvorin.example?subject=Talvorin%20Engraving%20Request%20(Talvorin"
                                   "%20%23:%20T-17,%20Purchase%20Order%20%23:%20Smith%20%26%20Sons%20%234)")
                        + kBody
                        + QStringLiteral("/home/ann/Panels/Lobby%20%26%20Bar.egr%0D%0A%0D%0ACreated%20with%20"
                                         "Talvorin%20Dovizero%205.04.021"));

    // What the mail program is handed keeps the name whole: one body, one subject.
    const QUrl url = QUrl::fromEncoded(link.toUtf8(), QUrl::TolerantMode);
    EXPECT_EQ(url.scheme(), "mailto");
    // A raw number sign would start a fragment and cut off the rest of the mail.
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded),
              "Talvorin Engraving Request (Talvorin #: T-17, Purchase Order #: Smith & Sons #4)");
    EXPECT_TRUE(query.queryItemValue("body", QUrl::FullyDecoded).contains("\r\n/home/ann/Panels/Lobby & Bar.egr\r\n"));
}

TEST(VersionInfo, FileVersionDigitsReadAsOneNumber)
{
    // The digits are joined without the dots and inner zeros count: 5, 04 and 021 give 504021.
    EXPECT_EQ(CVersionInfo::FileVersionNumber("5.04.021"), 504021);
    // The blank is dropped like the dots, so 5, 4 and 2 give 542.
    EXPECT_EQ(CVersionInfo::FileVersionNumber("5. 4.2"), 542);
    EXPECT_EQ(CVersionInfo::FileVersionNumber("?.?.?"), 0);
    EXPECT_EQ(CVersionInfo::FileVersionNumber(""), 0);
}

class EngravingRequestCommand : public AppTest
{
};

TEST_F(EngravingRequestCommand, OpensTheMailProgramOrSaysWhyNot)
{
    RecordingUrlOpener opener;
    // No document and no frame before start-up: nothing happens.
    EngravingRequest::Send(app, opener);
    EXPECT_TRUE(opener.opened.empty());

    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    // Written after start-up, so the address has to be looked up no earlier than this.
    RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::OrderInfo)
        .setValue(QStringLiteral("EngravingRequestAddress"), QStringLiteral("desk@dealer.example"));
    EngravingRequest::Send(app, opener);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].path(), "desk@dealer.example");
    EXPECT_TRUE(shownTexts().isEmpty());

    opener.answer = false;
    EngravingRequest::Send(app, opener);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith("No e-mail program could be opened")) << shownTexts()[0].toStdString();
}

TEST_F(EngravingRequestCommand, DisabledForAPaperCutFinishOnlyAfterStartUp)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    CVirevevoDoc *doc = app.GetActiveDocument();
    EXPECT_TRUE(EngravingRequest::CanSend(true, doc));
    // The sample's paper finish, as the paper-insert model uses it.
    doc->m_PanelInfo.BezelFinishId = 4001;
    // The assert below proves that the new finish counts as paper-cut before the rule is asked.
    doc->ReloadDeviceFacts();
    ASSERT_TRUE(doc->IsPaperCutFinish());
    EXPECT_TRUE(EngravingRequest::CanSend(false, doc));
    EXPECT_FALSE(EngravingRequest::CanSend(true, doc));
}
