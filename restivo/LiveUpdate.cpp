/*
 * Decides whether the catalogue holds something newer than the host application, which is
 * described either by numbers or by texts, kept in separate fields. The constructors read the
 * download folder from the registry; the catalogue is fetched later, by Init, on the first check
 * that needs it. Both IsUpdateable overloads first take over what the caller gave, then run Init,
 * then look up the application id and compare version before build. A 0 means no update, but also
 * no catalogue or no entry for the id.
 */
#include "restivo/LiveUpdate.h"

#include "platform/Registry.h"
#include "restivo/core/LiveUpdateSettings.h"
#include "restivo/core/InstalledProduct.h"
#include "restivo/core/RegistryPath.h"
#include "restivo/core/VersionNumbers.h"

namespace {

const QString kDownloadValue = QStringLiteral("Download");

// How many numbers of the catalogue's and the host's texts are compared.
constexpr int kVersionNumbers = 8;
constexpr int kBuildNumbers = 4;

// The catalogue's text against the host's, over as many numbers as the catalogue has.
int compareTexts(const QString &catalogue, const QString &host, int capacity)
{
    // The catalogue's text sets the count: "2.1" against a host's "2.1.7" compares two numbers,
    // finds them equal and offers no update.
    const std::vector<long> numbers = VersionStringToVersionArray(catalogue, capacity);
    return CompareVersion(numbers, VersionStringToVersionArray(host, capacity), static_cast<int>(numbers.size()));
}

} // namespace

CLiveUpdate::CLiveUpdate()
{
    GetRegistryInfo();
}

CLiveUpdate::CLiveUpdate(int appId, long version, long build)
    : m_nAppId(appId), m_lAppVersion(version), m_lAppBuild(build)
{
    GetRegistryInfo();
}

CLiveUpdate::CLiveUpdate(int appId, const QString &version, const QString &build)
    : m_nAppId(appId), m_strAppVersion(version), m_strAppBuild(build)
{
    GetRegistryInfo();
}

CLiveUpdate::~CLiveUpdate() = default;

long CLiveUpdate::OnUpdate(unsigned, unsigned, long)
{
    return 0;
}

void CLiveUpdate::SetHelp(const QString &path, long id, bool htmlHelp)
{
    m_strHelpPath = path;
    m_lHelpId = id;
    m_bHtmlHelp = htmlHelp;
}

bool CLiveUpdate::GetRegistryInfo()
{
    // Reading leaves the settings as they are: a missing key is not created.
    const auto folder = RegistryKey::open(RegistryHive::LocalMachine, kLiveUpdateKey).stringValue(kDownloadValue);
    if (!folder)
        return false;
    m_strDownloadPath = folder->left(kRegistryValueCapacity);
    return true;
}

bool CLiveUpdate::SetRegistryInfo()
{
    return RegistryKey::create(RegistryHive::LocalMachine, kLiveUpdateKey).setValue(kDownloadValue, m_strDownloadPath);
}

int CLiveUpdate::Init()
{
    // A failed fetch is not remembered, so the next check tries again; after a success the list in
    // memory is used without another fetch.
    if (m_bInitialized)
        return 1;
    if (CreateInstance() && GetXMLFile())
        m_bInitialized = true;
    return m_bInitialized ? 1 : 0;
}

// The pointer leads into m_vecProducts and dies when GetXMLFile clears the list. With duplicate
// ids the first entry wins.
const CProductInfo *CLiveUpdate::FindCatalogueEntry(int appId) const
{
    for (const CProductInfo &info : m_vecProducts) {
        if (info.GetId() == appId)
            return &info;
    }
    return nullptr;
}

int CLiveUpdate::IsUpdateable(int appId, long version, long build)
{
    // Zero means "not given" and keeps the value set earlier.
    if (appId)
        m_nAppId = appId;
    if (version)
        m_lAppVersion = version;
    if (build)
        m_lAppBuild = build;
    if (!Init())
        return 0;
    const CProductInfo *entry = FindCatalogueEntry(m_nAppId);
    if (!entry)
        return 0;
    const long catalogueVersion = VersionStringToVersionLong(entry->GetVersion());
    const long catalogueBuild = VersionStringToVersionLong(entry->GetBuild());
    // The build counts only on equal versions: host 5 build 10 is behind 5 build 12, but not
    // behind 4 build 99.
    return m_lAppVersion < catalogueVersion || (m_lAppVersion == catalogueVersion && m_lAppBuild < catalogueBuild);
}

int CLiveUpdate::IsUpdateable(int appId, const QString &version, const QString &build)
{
    if (appId)
        m_nAppId = appId;
    // A null text keeps the earlier value; an empty one that is not null replaces it.
    if (!version.isNull())
        m_strAppVersion = version;
    if (!build.isNull())
        m_strAppBuild = build;
    if (!Init())
        return 0;
    const CProductInfo *entry = FindCatalogueEntry(m_nAppId);
    if (!entry)
        return 0;
    const int byVersion = compareTexts(entry->GetVersion(), m_strAppVersion, kVersionNumbers);
    if (byVersion != 0)
        return byVersion > 0;
    return compareTexts(entry->GetBuild(), m_strAppBuild, kBuildNumbers) > 0;
}

int CLiveUpdate::IsProductNew(const CProductInfo *info)
{
    if (!Init() || !info)
        return 0;
    return info->IsVersionModuleRegistry() ? IsProductNewBasedOnRegistry(*info) : IsProductNewBasedOnFile(*info);
}
