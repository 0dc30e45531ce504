/*
 * Flattens products and their dependencies, depth first, into one list of updates, and packs such
 * a list into the byte block for the downloader.
 */
#include "restivo/DownloadList.h"

#include "restivo/Archive.h"

#include <QtEndian>

#include <set>
#include <utility>

namespace {

using Taken = std::set<std::pair<int, QString>>;

void collect(const CProductInfo &info, Taken &taken, std::vector<CProductInfo> &downloads)
{
    // A product that is no update is left out, and its dependencies are not followed from here.
    // The insert both tests and marks, by Id and Version without the Build, which also ends
    // circular dependencies.
    if (!info.IsUpdate() || !taken.insert({info.GetId(), info.GetVersion()}).second)
        return;
    downloads.push_back(info);
    for (int i = 0; i < info.GetDependencyCount(); ++i) {
        if (const CProductInfo *dependency = info.GetDependency(i))
            collect(*dependency, taken, downloads);
    }
}

} // namespace

std::vector<CProductInfo> BuildDownloadList(const std::vector<CProductInfo> &catalogue)
{
    Taken taken;
    std::vector<CProductInfo> downloads;
    for (const CProductInfo &info : catalogue)
        collect(info, taken, downloads);
    return downloads;
}

QByteArray BuildHandOffBlock(const QString &folder, const std::vector<CProductInfo> &downloads)
{
    QByteArray block;
    CArchive ar(&block);
    ar << std::int32_t(0) << folder << std::int32_t(downloads.size());
    for (CProductInfo info : downloads) {
        // Dependencies to be downloaded are entries of their own, so the loop's copy goes out
        // without them.
        info.SetDependencyCount(0);
        ar << info;
    }
    // The size is known only now; it replaces the leading 0 and counts the whole block, itself
    // included.
    qToLittleEndian(static_cast<std::int32_t>(block.size()), block.data());
    return block;
}
