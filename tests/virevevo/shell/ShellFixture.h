#pragma once

#include "PanelFixture.h"
#include "ScriptedMessageService.h"
#include "TestEnvironment.h"

#include "platform/FileChooser.h"
#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/models/PanelFamilies.h"

#include <QFileInfo>
#include <QStringList>

#include <ostream>

// Readable failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Answers the file dialogs from its members and records the folders they started in and
// the filters of the save dialogs.
class ScriptedFileChooser : public IFileChooser
{
public:
    QString openFile(const QString &, const QString &folder, const QString &) override
    {
        openFolders << folder;
        return openAnswer;
    }
    QString saveFile(const QString &, const QString &folder, const QString &filter, const QString &) override
    {
        saveFolders << folder;
        saveFilters << filter;
        return saveAnswer;
    }

    QString openAnswer;
    QString saveAnswer;
    QStringList openFolders;
    QStringList saveFolders;
    QStringList saveFilters;
};

// The sample device database in a private registry, the program's model families, and
// message boxes and file dialogs that answer from a script.
class ShellTest : public ::testing::Test
{
protected:
    ShellTest()
    {
        static const bool registered = (RegisterAllPanelFamilies(), true);
        (void)registered;
        useDeviceDatabaseIn(QFileInfo(sampleDeviceDatabase()).path());
    }

    static void useDeviceDatabaseIn(const QString &folder)
    {
        RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
        key.setValue(QStringLiteral("TalvorinDBPath"), folder);
        key.setValue(QStringLiteral("Version"), QStringLiteral("20.00.000"));
    }

    QStringList shownTexts() const { return messages.texts(); }

    TemporaryRegistry registry;
    ScriptedMessageService messages;
    ScriptedFileChooser files;
};
