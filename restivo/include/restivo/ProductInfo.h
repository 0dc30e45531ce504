#pragma once

#include <QString>

#include <vector>

class CArchive;
class CatalogueReader;

// One product of the live-update catalogue: what the catalogue says of it, how to find
// the installed copy, whether the user selected it, and the products it depends on
// (owned, deep-copied with the record).
class CProductInfo
{
public:
    CProductInfo() = default;
    CProductInfo(int id, const QString &version, const QString &build);

    int GetId() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    QString GetVersion() const { return m_Version; }
    void SetVersion(const QString &version) { m_Version = version; }
    QString GetBuild() const { return m_Build; }
    void SetBuild(const QString &build) { m_Build = build; }
    QString GetDate() const { return m_Date; }
    void SetDate(const QString &date) { m_Date = date; }
    QString GetDownload() const { return m_Download; }
    void SetDownload(const QString &download) { m_Download = download; }
    QString GetName() const { return m_Name; }
    void SetName(const QString &name) { m_Name = name; }
    QString GetNotes() const { return m_Notes; }
    void SetNotes(const QString &notes) { m_Notes = notes; }
    float GetSize() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }
    bool IsUpdate() const { return m_Update; }
    void SetUpdate(bool update) { m_Update = update; }

    int GetDependencyCount() const { return m_DependencyCount; }
    // Sets the number only. A record read from an archive has a count but no records.
    void SetDependencyCount(int count) { m_DependencyCount = count; }
    // The i-th dependency, or null when the record holds no such entry.
    CProductInfo *GetDependency(int i);
    const CProductInfo *GetDependency(int i) const;

    QString GetVersionModule() const { return m_VersionModule; }
    QString GetVersionPath() const { return m_VersionPath; }
    QString GetVersionBuild() const { return m_VersionBuild; }
    bool IsVersionModuleRegistry() const { return m_VersionModuleRegistry; }
    bool IsVersionPathRegistry() const { return m_VersionPathRegistry; }
    bool IsVersionBuildRegistry() const { return m_VersionBuildRegistry; }

protected:
    // Only the catalogue says where an installed copy is found.
    friend class CatalogueReader;
    void SetVersionModule(const QString &module) { m_VersionModule = module; }
    void SetVersionPath(const QString &path) { m_VersionPath = path; }
    void SetVersionBuild(const QString &build) { m_VersionBuild = build; }
    void SetVersionModuleRegistry(bool registry) { m_VersionModuleRegistry = registry; }
    void SetVersionPathRegistry(bool registry) { m_VersionPathRegistry = registry; }
    void SetVersionBuildRegistry(bool registry) { m_VersionBuildRegistry = registry; }
    void SetDependencies(std::vector<CProductInfo> dependencies);

private:
    friend CArchive &operator<<(CArchive &ar, const CProductInfo &info);
    friend CArchive &operator>>(CArchive &ar, CProductInfo &info);

    int m_Id = 0;
    QString m_Version;
    QString m_Build;
    QString m_VersionBuild;
    QString m_VersionModule;
    QString m_VersionPath;
    QString m_Date;
    QString m_Download;
    QString m_Name;
    QString m_Notes;
    float m_Size = 0;
    bool m_VersionModuleRegistry = false;
    bool m_VersionPathRegistry = false;
    bool m_VersionBuildRegistry = false;
    bool m_Update = true;
    std::vector<CProductInfo> m_Dependency;
    int m_DependencyCount = 0;
};

// The record's own fields in the downloader's form; its dependency records are not
// written, and reading leaves the record's dependency records as they were.
CArchive &operator<<(CArchive &ar, const CProductInfo &info);
CArchive &operator>>(CArchive &ar, CProductInfo &info);
