#pragma once

#include "platform/Registry.h"
#include "platform/dao/DaoDatabase.h"
#include "taskel/BaseDbObj.h"
#include "PanelFixture.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelFactory.h"
#include "taskel/RecordAccess.h"

#include "ScriptedMessageService.h"
#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <QFileInfo>

#include <memory>

// The touch panel drawn from its picture, the model most document tests open: these tests
// link no family, so a panel of the test's own stands in for its class under this name.
inline const QString kKorvanClass = QStringLiteral("KorvanStandIn");

template <class Panel>
void standInForKorvan()
{
    PanelFactory::RegisterPanelClass(PanelClass::VirevevoPlus, kKorvanClass,
                                     [](const PanelContext &context) { return std::make_unique<Panel>(context); });
}

// A document on a device database registered in a private registry, with scripted
// message boxes and a host whose embedded state the test sets.
class DocumentTest : public ::testing::Test
{
protected:
    DocumentTest() { host.embedded = false; }

    static QString sampleFolder() { return QFileInfo(sampleDeviceDatabase()).path(); }

    static void registerDeviceDatabase(const QString &folder, const QString &version = QStringLiteral("20.00.000"))
    {
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), folder);
        key.setValue(QStringLiteral("Version"), version);
    }

    // The document on the sample device database, or on `folder`'s.
    CVirevevoDoc &open(const QString &folder = sampleFolder())
    {
        registerDeviceDatabase(folder);
        doc = std::make_unique<CVirevevoDoc>(&host, &messages);
        return *doc;
    }

    // A writable copy of the sample device database whose latest version row is `version`.
    std::unique_ptr<ScratchCopy> deviceCopy(const char *versionRows = nullptr)
    {
        auto copy = std::make_unique<ScratchCopy>(sampleDeviceDatabase(), QStringLiteral("ZizadiviRed.mdb"));
        if (versionRows) {
            execute(copy->path(), "DELETE FROM \"Database Versions\"");
            execute(copy->path(), versionRows);
        }
        return copy;
    }

    // Gives the document a panel whose areas carry the button ids given.
    void makePanel(std::initializer_list<int> buttonIds)
    {
        doc->m_PanelInfo.NumButtons = int(buttonIds.size());
        doc->m_pPanel = std::make_unique<PlainPanel>(PanelContext{.document = doc.get(), .deviceRows = doc.get()});
        int i = 1;
        for (const int id : buttonIds)
            doc->m_pPanel->Area(i++)->ButtonId = id;
    }

    QStringList shownTexts() const { return messages.texts(); }

    TemporaryRegistry registry;
    ScriptedMessageService messages;
    RecordingHost host;
    std::unique_ptr<CVirevevoDoc> doc;
};
