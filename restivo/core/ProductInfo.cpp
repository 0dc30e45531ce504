/*
 * Holds a catalogue entry with its dependencies and moves it through an archive. The two stream
 * operators must handle the same fields in the same order and widths, since nothing they write
 * names a field. Of the dependencies only the number travels, so whoever loads an entry has to
 * supply the dependencies themselves through SetDependencies.
 */
#include "restivo/ProductInfo.h"

#include "restivo/Archive.h"

CProductInfo::CProductInfo(int id, const QString &version, const QString &build)
    : m_Id(id), m_Version(version), m_Build(build)
{
}

CProductInfo *CProductInfo::GetDependency(int i)
{
    // Checked against both the count and the vector, because loading sets the count without
    // filling the vector; an index the vector does not reach gives null.
    return i >= 0 && i < m_DependencyCount && i < static_cast<int>(m_Dependency.size())
               ? &m_Dependency[static_cast<size_t>(i)]
               : nullptr;
}

const CProductInfo *CProductInfo::GetDependency(int i) const
{
    return const_cast<CProductInfo *>(this)->GetDependency(i);
}

void CProductInfo::SetDependencies(std::vector<CProductInfo> dependencies)
{
    m_Dependency = std::move(dependencies);
    m_DependencyCount = static_cast<int>(m_Dependency.size());
}

CArchive &operator<<(CArchive &ar, const CProductInfo &info)
{
    ar << std::int32_t(info.m_Id);
    for (const QString *text : {&info.m_Version, &info.m_Build, &info.m_VersionBuild, &info.m_VersionModule,
                                &info.m_VersionPath, &info.m_Date, &info.m_Download, &info.m_Name, &info.m_Notes})
        ar << *text;
    ar << info.m_Size;
    // Flags travel as a 32-bit 0 or 1; the reader takes any non-zero number as true.
    for (const bool flag : {info.m_VersionModuleRegistry, info.m_VersionPathRegistry, info.m_VersionBuildRegistry,
                            info.m_Update})
        ar << std::int32_t(flag ? 1 : 0);
    return ar << std::int32_t(info.m_DependencyCount);
}

CArchive &operator>>(CArchive &ar, CProductInfo &info)
{
    std::int32_t number = 0;
    ar >> number;
    info.m_Id = number;
    for (QString *text : {&info.m_Version, &info.m_Build, &info.m_VersionBuild, &info.m_VersionModule,
                          &info.m_VersionPath, &info.m_Date, &info.m_Download, &info.m_Name, &info.m_Notes})
        ar >> *text;
    ar >> info.m_Size;
    for (bool *flag : {&info.m_VersionModuleRegistry, &info.m_VersionPathRegistry, &info.m_VersionBuildRegistry,
                       &info.m_Update}) {
        ar >> number;
        *flag = number != 0;
    }
    ar >> number;
    info.m_DependencyCount = number;
    return ar;
}
