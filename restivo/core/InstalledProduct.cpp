/*
 * Decides whether a catalogue entry counts as newer than what is installed, taking the installed
 * version from a registry value or from a module file. Both ways turn the version texts into lists
 * of numbers and end in isCatalogueNewer, which looks at the build only when the versions tie. The
 * file way tries the exact path first and falls back on a recursive search.
 */
#include "restivo/core/InstalledProduct.h"

#include "restivo/ProductInfo.h"
#include "restivo/ProductVersion.h"
#include "restivo/core/RegistryPath.h"
#include "restivo/core/VersionNumbers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How many numbers each text contributes to the comparison.
constexpr int kCatalogueVersionNumbers = 4;
constexpr int kCatalogueBuildNumbers = 8;
constexpr int kInstalledNumbers = 4;

std::vector<long> registryNumbers(const QString &field)
{
    return VersionStringToVersionArray(GetPathFromRegistry(SplitRegistryField(field)), kInstalledNumbers);
}

// The catalogue's version against the installed one, then its build against the build
// the registry holds (when the catalogue says where).
bool isCatalogueNewer(const CProductInfo &info, const std::vector<long> &installedVersion)
{
    const std::vector<long> version = VersionStringToVersionArray(info.GetVersion(), kCatalogueVersionNumbers);
    const int byVersion = CompareVersion(version, installedVersion, static_cast<int>(version.size()));
    if (byVersion != 0)
        return byVersion > 0;
    // Equal versions with no place to read an installed build from count as not newer.
    if (info.GetVersionBuild().isEmpty())
        return false;
    const std::vector<long> build = VersionStringToVersionArray(info.GetBuild(), kCatalogueBuildNumbers);
    return CompareVersion(build, registryNumbers(info.GetVersionBuild()), static_cast<int>(build.size())) > 0;
}

} // namespace

bool IsProductNewBasedOnRegistry(const CProductInfo &info)
{
    return isCatalogueNewer(info, registryNumbers(info.GetVersionModule()));
}

bool IsProductNewBasedOnFile(const CProductInfo &info)
{
    QString folder = info.IsVersionPathRegistry() ? GetPathFromRegistry(SplitRegistryField(info.GetVersionPath()))
                                                  : info.GetVersionPath();
    if (folder.isEmpty())
        return true;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    CProductVersion module;
    QString installed = module.GetProductVersion(folder + info.GetVersionModule());
    // An empty version means the module is not at the expected path or yields no version there;
    // the search also reaches subfolders and names in another case.
    if (installed.isEmpty()) {
        const QString found = FindProduct(info, folder);
        if (!found.isEmpty())
            installed = module.GetProductVersion(found);
    }
    if (installed.isEmpty())
        return true;
    return isCatalogueNewer(info, VersionStringToVersionArray(installed, kInstalledNumbers));
}

QString FindProduct(const CProductInfo &info, const QString &folder)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QFileInfoList entries = QDir(base).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Goes depth first, in the order the directory gives its entries: with several matches the
    // first one reached wins, and one in a subfolder may come before one in this folder.
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // Only links to folders are passed over; a link to a file can still match by its name.
            if (entry.isSymLink())
                continue;
            const QString found = FindProduct(info, base + entry.fileName());
            if (!found.isEmpty())
                return found;
        } else if (entry.fileName().compare(info.GetVersionModule(), Qt::CaseInsensitive) == 0) {
            return base + entry.fileName();
        }
    }
    return QString();
}
