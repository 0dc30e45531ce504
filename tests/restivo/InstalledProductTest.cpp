/*
 * Checks how a catalogue product is compared with what is installed, either through version and
 * build values in the registry or through the version carried by a module file on disk. Products
 * are built from small XML snippets, so the catalogue reader takes part in each comparison. A copy
 * of one of the project's own libraries serves as the installed module. Whatever cannot be found
 * counts as not installed, which makes the catalogue's product new.
 */
#include "platform/Registry.h"
#include "restivo/core/CatalogueReader.h"
#include "restivo/core/InstalledProduct.h"
#include "restivo/core/VersionNumbers.h"

#include "RestivoTestPaths.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace {

// One catalogue product read from `children`, the way the catalogue states it.
CProductInfo product(const QString &version, const QString &build, const QString &children)
{
    const QByteArray xml = QStringLiteral("<c><p Id=\"7\" Version=\"%1\" Build=\"%2\">%3</p></c>")
                               .arg(version, build, children)
                               .toUtf8();
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.constData()));
    // Throws when the snippet gave no product, so a malformed one ends the test here.
    return CatalogueReader(document.document_element()).GetProductInfo().at(0);
}

const QString kKelvoKey = QStringLiteral("SOFTWARE\\Talvorin Electronics Inc.\\Kelvo");
const QString kVersionAt = QStringLiteral("<versionmodule registry=\"yes\">HKEY_LOCAL_MACHINE\\") + kKelvoKey
                           + QStringLiteral("\\Version</versionmodule>");
// The hive is in lower case here and in upper case above, so both spellings have to resolve.
const QString kBuildAt = QStringLiteral("<versionbuild registry=\"yes\">hkey_local_machine\\") + kKelvoKey
                         + QStringLiteral("\\Build</versionbuild>");

// A library of ours, which carries the project version.
QString stampedLibrary()
{
    // dladdr names the file that the function's address was loaded from, here the library that
    // holds it.
    Dl_info library{};
    dladdr(reinterpret_cast<void *>(&VersionStringToVersionLong), &library);
    return QString::fromLocal8Bit(library.dli_fname);
}

} // namespace

TEST(InstalledProduct, VersionAndBuildFromTheRegistry)
{
    TemporaryRegistry registry;
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kKelvoKey);
    key.setValue("Version", "5.4.20");
    key.setValue("Build", "16");

    const struct
    {
        const char *version;
        const char *build;
        QString where;
        bool newer;
    } cases[] = {
        {"5.4.21", "", kVersionAt, true},
        {"5.4.20", "", kVersionAt, false},
        {"5.4.19", "99", kVersionAt + kBuildAt, false},
        {"5.4.20", "17", kVersionAt + kBuildAt, true},
        {"5.4.20", "16", kVersionAt + kBuildAt, false},
        {"5.4.20", "17", kVersionAt, false}, // no build to compare with
        {"5.4.20.1", "", kVersionAt, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsProductNewBasedOnRegistry(product(c.version, c.build, c.where)), c.newer)
            << c.version << " build " << c.build;

    // A version missing from the registry counts as nothing installed.
    key.removeValue("Version");
    EXPECT_TRUE(IsProductNewBasedOnRegistry(product("0.1", "", kVersionAt)));
}

TEST(InstalledProduct, TheModuleInItsFolderOrBelow)
{
    TemporaryRegistry registry;
    QTemporaryDir root;
    const QString deep = root.filePath("Talvorin/bin/plugins");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QFile::copy(stampedLibrary(), deep + "/libkelvo.so"));
    const QString module = QStringLiteral("<versionmodule registry=\"no\">LibKelvo.SO</versionmodule>");
    // Without registry="yes" the text is the folder itself, not a place to look it up.
    const QString inRoot = QStringLiteral("<versionpath x=\"\">%1</versionpath>").arg(root.path());
    const QString project = RESTIVO_PROJECT_VERSION;

    // Two folders down, named in another case, carrying the project version.
    EXPECT_EQ(FindProduct(product(project, "", module), root.path()), deep + "/libkelvo.so");
    EXPECT_FALSE(IsProductNewBasedOnFile(product(project, "", module + inRoot)));
    EXPECT_TRUE(IsProductNewBasedOnFile(product(project + ".1", "", module + inRoot)));

    // The folder may come from the registry.
    RegistryKey::create(RegistryHive::CurrentUser, "Software\\Talvorin").setValue("Folder", deep);
    const QString fromRegistry
        = QStringLiteral("<versionpath registry=\"YES\">HKEY_CURRENT_USER\\Software\\Talvorin\\Folder</versionpath>");
    EXPECT_FALSE(IsProductNewBasedOnFile(product(project, "", module + fromRegistry)));

    // No folder, no module, or a module without a version: nothing installed.
    EXPECT_TRUE(IsProductNewBasedOnFile(product("0.1", "", module)));
    const QString other = QStringLiteral("<versionmodule registry=\"no\">other.so</versionmodule>");
    EXPECT_TRUE(IsProductNewBasedOnFile(product("0.1", "", other + inRoot)));
    QFile plain(root.filePath("Talvorin/readme.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Differs from the file's name in case only, which the search ignores; the empty file then has
    // no version to give.
    const QString readme = QStringLiteral("<versionmodule registry=\"no\">README.txt</versionmodule>");
    EXPECT_TRUE(IsProductNewBasedOnFile(product("0.1", "", readme + inRoot)));
}

TEST(InstalledProduct, TheSearchEndsInALoopOfFolderLinks)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir().mkpath(root.filePath("a/b")));
    // One link leads from the bottom back to the root, the other from a folder to itself, giving
    // paths such as a/b/up/a/b/up and a/again/again. A search that simply followed them would keep
    // going round instead of returning the empty path.
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("a/b/up")));
    ASSERT_TRUE(QFile::link(root.filePath("a"), root.filePath("a/again")));
    const CProductInfo missing = product("1.0", "", "<versionmodule registry=\"no\">kelvo.so</versionmodule>");
    EXPECT_EQ(FindProduct(missing, root.path()), "");
}
