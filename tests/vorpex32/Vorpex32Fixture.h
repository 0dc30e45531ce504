#pragma once

#include "SqliteFile.h"
#include "TestEnvironment.h"

#include "platform/Registry.h"
#include "vorpex32/Vorpex32.h"
#include "vorpex32/Vorpex32App.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The sample panel-definition databases the build makes, one folder for each format.
inline QString newFormatFolder()
{
    return sampleDir() + QStringLiteral("/PanelDefinitions/New");
}

inline QString oldFormatFolder()
{
    return sampleDir() + QStringLiteral("/PanelDefinitions/Old");
}

// What a text getter answered and what its buffer then held. The buffer starts filled
// with '#', so a getter that wrote nothing leaves "#...".
struct TextResult
{
    int result;
    std::string text;
};

inline TextResult callText(const std::function<int(char *, int)> &getter, int len = 199)
{
    std::string buffer(size_t(len) + 8, '#');
    buffer.back() = '\0';
    const int result = getter(buffer.data(), len);
    return {result, std::string(buffer.c_str())};
}

// The texts of an enumeration by index: First, then Next with the index 1, 2, ...,
// up to the first call that writes nothing.
inline std::vector<std::string> indexedTexts(int (*first)(char *, int), int (*next)(char *, int, int))
{
    std::vector<std::string> texts;
    TextResult step = callText(first);
    for (int index = 1; step.result == 1; ++index) {
        texts.push_back(step.text);
        step = callText([next, index](char *b, int l) { return next(b, l, index); });
    }
    return texts;
}

// Every test starts with the library as just loaded, and a registry of its own.
class Vorpex32Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVorpex32App::ResetForTests();
        CVorpex32App::SetProgramFolder(QString());
    }
    void TearDown() override { CVorpex32App::ResetForTests(); }

    static void setDatabaseFolder(const QString &folder)
    {
        RegistryKey::create(RegistryHive::LocalMachine,
                            QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Talvorin Database"))
            .setValue(QStringLiteral("TalvorinDBPath"), folder);
    }

    // Loads the folder's database the way a host does: through the registry, which the
    // per-panel reads use as well.
    static int loadFrom(const QString &folder)
    {
        setDatabaseFolder(folder);
        return pnlGetLoadPanels();
    }

    static int loadNewFormat() { return loadFrom(newFormatFolder()); }

    TemporaryRegistry m_registry;
};

// A writable copy of a sample database in a folder of its own, to change or remove,
// with copies of the other files of the folder that are named.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &sourceFolder, const QStringList &besides = {})
        : m_copy(sourceFolder + QStringLiteral("/PanelDef.mdb"), QStringLiteral("PanelDef.mdb"))
    {
        for (const QString &file : besides) {
            const QString copy = filePath(file);
            EXPECT_TRUE(QFile::copy(sourceFolder + QLatin1Char('/') + file, copy)) << file.toStdString();
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    QString folder() const { return m_copy.folder(); }
    QString path() const { return m_copy.path(); }
    QString filePath(const QString &file) const { return folder() + QLatin1Char('/') + file; }

private:
    ScratchCopy m_copy;
};

// A copy of the fallback file the build puts beside the program, in a program folder
// of the test's own, which can be taken away and put back.
class ScratchProgramFolder
{
public:
    ScratchProgramFolder() : m_copy(programDir() + QStringLiteral("/Kelvo-e.mdb"), QStringLiteral("Kelvo-e.mdb"))
    {
        CVorpex32App::SetProgramFolder(m_copy.folder());
    }
    ~ScratchProgramFolder() { CVorpex32App::SetProgramFolder(QString()); }
    void takeAway() { ASSERT_TRUE(QFile::rename(m_copy.path(), m_copy.path() + QStringLiteral(".away"))); }
    void putBack() { ASSERT_TRUE(QFile::rename(m_copy.path() + QStringLiteral(".away"), m_copy.path())); }
    const QString &path() const { return m_copy.path(); }

private:
    ScratchCopy m_copy;
};

// Folders whose "PanelDef.mdb" cannot be loaded, each with the load state it gives: a
// database without "Panel Definitions", no file at all, and an Access file.
class FailingDatabaseFolders
{
public:
    struct Folder
    {
        QString path;
        int state;
    };

    FailingDatabaseFolders()
    {
        execute(m_noPanels.filePath(QStringLiteral("PanelDef.mdb")), "CREATE TABLE \"Other\" (x INTEGER)");
        QFile jet(m_jet.filePath(QStringLiteral("PanelDef.mdb")));
        if (jet.open(QIODevice::WriteOnly))
            jet.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2028, '\0'));
    }

    std::vector<Folder> all() const { return {{m_noPanels.path(), 1}, {m_empty.path(), 2}, {m_jet.path(), 5}}; }

private:
    QTemporaryDir m_noPanels;
    QTemporaryDir m_empty;
    QTemporaryDir m_jet;
};
