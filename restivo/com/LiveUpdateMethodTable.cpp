/*
 * Maps the names of ILiveUpdate's methods to D-Bus signatures and to small functions that unpack
 * the arguments, call the object and pack the reply. The table is built once, on first use, and
 * its order also gives the dispatch ids. The functions rely on their caller having matched the
 * arguments against inSignature, and they drop the HRESULT, so a reply carries out values alone.
 */
#include "restivo/com/LiveUpdateMethodTable.h"

#include "restivo/ILiveUpdate.h"

namespace {

constexpr int kFirstDispatchId = 0x60020000;

using Args = const QVariantList &;

QVariantList none()
{
    return {};
}

// The explicit short makes the value travel as "n"; a plain bool would become "b".
QVariantList flag(VARIANT_BOOL value)
{
    return {QVariant::fromValue<short>(value)};
}

VARIANT_BOOL boolArg(const QVariant &value)
{
    return static_cast<VARIANT_BOOL>(value.toInt());
}

// D-Bus "i" has 32 bits, while long has 64 on many platforms, so the value is read as int and then
// widened.
long longArg(const QVariant &value)
{
    return static_cast<long>(value.toInt());
}

std::vector<LiveUpdateMethod> buildTable()
{
    using L = ILiveUpdate;
    // Places are part of the interface: SetAppId has 0x60020000 and DoUpdate, tenth in the list,
    // 0x60020009. A new method goes at the end, since an insertion would shift the ids after it.
    return {
        {"SetAppId", "i", "", [](L &o, Args a) { o.SetAppId(a[0].toInt()); return none(); }},
        {"SetAppVersion", "i", "", [](L &o, Args a) { o.SetAppVersion(longArg(a[0])); return none(); }},
        {"SetDisplayAtStartup", "n", "", [](L &o, Args a) { o.SetDisplayAtStartup(boolArg(a[0])); return none(); }},
        {"IsDisplayAtStartup", "", "n", [](L &o, Args) {
             // Starts at 0, so the reply has a value even if the call writes none.
             VARIANT_BOOL result = 0;
             o.IsDisplayAtStartup(&result);
             return flag(result);
         }},
        {"SetHelp", "sin", "", [](L &o, Args a) {
             o.SetHelp(a[0].toString(), longArg(a[1]), boolArg(a[2]));
             return none();
         }},
        {"SetDownloadPath", "s", "", [](L &o, Args a) { o.SetDownloadPath(a[0].toString()); return none(); }},
        {"GetDownloadPath", "", "s", [](L &o, Args) {
             QString path;
             o.GetDownloadPath(&path);
             return QVariantList{path};
         }},
        {"IsUpdateable", "ii", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.IsUpdateable(a[0].toInt(), longArg(a[1]), &result);
             return flag(result);
         }},
        {"AskUpdate", "is", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.AskUpdate(longArg(a[0]), a[1].toString(), &result);
             return flag(result);
         }},
        {"DoUpdate", "isni", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.DoUpdate(longArg(a[0]), a[1].toString(), boolArg(a[2]), longArg(a[3]), &result);
             return flag(result);
         }},
        {"IsUpdateableEx", "iii", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.IsUpdateableEx(a[0].toInt(), longArg(a[1]), longArg(a[2]), &result);
             return flag(result);
         }},
        {"IsUpdateableStr", "is", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.IsUpdateableStr(a[0].toInt(), a[1].toString(), &result);
             return flag(result);
         }},
        {"IsUpdateableStrEx", "iss", "n", [](L &o, Args a) {
             VARIANT_BOOL result = 0;
             o.IsUpdateableStrEx(a[0].toInt(), a[1].toString(), a[2].toString(), &result);
             return flag(result);
         }},
        {"SetAppVersionStr", "s", "", [](L &o, Args a) { o.SetAppVersionStr(a[0].toString()); return none(); }},
        {"SetAppBuild", "i", "", [](L &o, Args a) { o.SetAppBuild(longArg(a[0])); return none(); }},
        {"SetAppBuildStr", "s", "", [](L &o, Args a) { o.SetAppBuildStr(a[0].toString()); return none(); }},
    };
}

} // namespace

const std::vector<LiveUpdateMethod> &LiveUpdateMethodTable()
{
    static const std::vector<LiveUpdateMethod> table = buildTable();
    return table;
}

int LiveUpdateDispatchId(const QString &name)
{
    const std::vector<LiveUpdateMethod> &table = LiveUpdateMethodTable();
    // "doupdate" and "DoUpdate" both give 0x60020009, though a call over the bus needs the exact
    // case.
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return kFirstDispatchId + static_cast<int>(k);
    }
    return -1;
}
