/*
 * Checks a registry kept in an ini file, with keys named by hive and backslash-separated path.
 * Creating a key also makes its parents, opening one only looks for it, and the typed readers
 * return an empty optional when there is nothing of that kind to read. Tests that store keys first
 * make a TemporaryRegistry, which has to live as long as they use them.
 */
#include "platform/Registry.h"

#include "TestEnvironment.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kKey = QStringLiteral("SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\Paths");
}

TEST(Registry, KeyPathsAndValueNamesIgnoreCase)
{
    TemporaryRegistry registry;
    RegistryKey::create(RegistryHive::LocalMachine, kKey).setValue("LastUsedPath", "/home/dealer/Projects/");

    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine,
                                              "software\\TALVORIN ELECTRONICS INC.\\talvorin dovizero\\paths");
    ASSERT_TRUE(key.isOpen());
    EXPECT_EQ(key.stringValue("lastusedpath").value_or(QString()), "/home/dealer/Projects/");
    // The hives are separate: a key made under one is not found under the other.
    EXPECT_FALSE(RegistryKey::open(RegistryHive::CurrentUser, kKey).isOpen());
}

TEST(Registry, ReadingNeverCreatesAKey)
{
    TemporaryRegistry registry;
    const RegistryKey missing = RegistryKey::open(RegistryHive::LocalMachine, kKey);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.stringValue("LastUsedPath").has_value());
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, kKey));
    // The topmost parent is checked too, since opening a deep path must not leave part of it
    // behind.
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, "SOFTWARE"));
}

TEST(Registry, CreatedKeysExistWithoutValuesAndListTheirChildren)
{
    TemporaryRegistry registry;
    RegistryKey::create(RegistryHive::LocalMachine, kKey);
    RegistryKey::create(RegistryHive::LocalMachine, "SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero\\OrderInfo");

    const RegistryKey program = RegistryKey::open(RegistryHive::LocalMachine,
                                                  "SOFTWARE\\Talvorin Electronics inc.\\Talvorin Dovizero");
    ASSERT_TRUE(program.isOpen());
    // The names come sorted, as Paths was created first. The program key was never created by
    // itself and exists as the parent of both.
    EXPECT_EQ(program.subKeyNames(), QStringList({"OrderInfo", "Paths"}));
    EXPECT_TRUE(program.valueNames().isEmpty());

    EXPECT_TRUE(RegistryKey::deleteKey(RegistryHive::LocalMachine, kKey));
    EXPECT_FALSE(RegistryKey::exists(RegistryHive::LocalMachine, kKey));
}

TEST(Registry, ValuesOfEachKindAndTheirRemoval)
{
    TemporaryRegistry registry;
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kKey);
    key.setValue("Count", 42u);
    key.setValue("Name", "Northwind");
    EXPECT_EQ(key.dwordValue("Count").value_or(0), 42u);
    // A string is not converted to a number: asked for as the wrong kind, it reads as absent.
    EXPECT_FALSE(key.dwordValue("Name").has_value());
    EXPECT_TRUE(key.removeValue("name"));
    EXPECT_FALSE(key.stringValue("Name").has_value());
    // The answer tells whether something was removed, so the second removal gives false.
    EXPECT_FALSE(key.removeValue("Name"));
}

TEST(Registry, LivesInTheFolderTheEnvironmentNames)
{
    TemporaryRegistry registry;
    RegistryKey::create(RegistryHive::LocalMachine, kKey).setValue("LastUsedPath", "x");
    EXPECT_TRUE(QFileInfo::exists(RegistryKey::rootFolder() + "/registry.ini"));
}

TEST(Registry, TestsNeverTouchTheSettingsOfTheUserRunningThem)
{
    // No TemporaryRegistry is made here, so this checks the folder that the test program uses by
    // default.
    const QString users = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Dovizero";
    EXPECT_NE(RegistryKey::rootFolder(), users);
    EXPECT_FALSE(RegistryKey::rootFolder().isEmpty());
}
