#include "virevevo/document/layoutfile/NewerLayout.h"

#include "platform/dao/DaoException.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/ProgramVersion.h"
#include "virevevo/document/layoutfile/LayoutFileReader.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"

#include <algorithm>

namespace {

// A file from outside may name thousands of tables, or give one a name of any length:
// the box names a few, each cut to a readable length, and counts the rest.
constexpr qsizetype kMostNamed = 10;
constexpr qsizetype kLongestName = 64;

QString shortName(const QString &name)
{
    return name.size() > kLongestName ? name.left(kLongestName) + QChar(0x2026) : name;
}

QString namedItems(const QStringList &items)
{
    QStringList named = items.first(std::min(items.size(), kMostNamed));
    if (items.size() > kMostNamed)
        named << QStringLiteral("%1 more").arg(items.size() - kMostNamed);
    return named.join(QStringLiteral("; "));
}

QString versionText(const QString &version)
{
    return version.isEmpty() ? QStringLiteral("(none)") : version;
}

QString versionsText(const SLayoutVersions &versions)
{
    return QStringLiteral("version %1, layout format %2, template %3")
        .arg(versionText(versions.program))
        .arg(versions.format)
        .arg(versionText(versions.layoutTemplate));
}

// The tables and columns of `file` that `ours` lacks. Names compare without regard to
// case, as the engine compares them.
void findUnknown(LayoutFileReader &file, LayoutFileReader &ours, SNewerLayout *newer)
{
    const QStringList known = ours.TableNames();
    for (const QString &table : file.TableNames()) {
        if (!known.contains(table, Qt::CaseInsensitive)) {
            newer->unknownTables << table;
            continue;
        }
        // A table the open does not read may not read at all: it is no reason to refuse
        // the layout, and names no column here.
        try {
            const QStringList knownColumns = ours.ReadColumns(table);
            for (const QString &column : file.ReadColumns(table)) {
                if (!knownColumns.contains(column, Qt::CaseInsensitive))
                    newer->unknownColumns.emplace_back(table, column);
            }
        } catch (const CDaoException &) {
        }
    }
}

} // namespace

QString SNewerLayout::Notice(const QString &path) const
{
    QStringList dropped;
    for (const QString &table : unknownTables)
        dropped << QStringLiteral("the table \"%1\"").arg(shortName(table));
    for (const auto &[table, column] : unknownColumns)
        dropped << QStringLiteral("the column \"%1\" of the table \"%2\"").arg(shortName(column), shortName(table));
    const QString kept = QStringLiteral("A save here writes it as a layout of this version (%1). It keeps the panel, "
                                        "its areas with their texts and fonts, the order and the group titles as they "
                                        "are open now")
                             .arg(versionsText(ours));
    return QStringLiteral("%1 was saved by a newer version of Dovizero than this one (%2).").arg(path, versionsText(file))
           + QStringLiteral("\n\n") + kept
           + (dropped.isEmpty() ? QStringLiteral(".")
                                : QStringLiteral(", and drops what only the newer version knows: %1.")
                                      .arg(namedItems(dropped)))
           + QStringLiteral("\n\nTo keep the file as the newer version wrote it, save under another name with "
                            "Save As.");
}

std::optional<SNewerLayout> FindNewerLayout(LayoutFileReader &file, const SLayoutVersions &versions,
                                            const QString &templatePath)
{
    SNewerLayout newer{versions, {ProgramVersionText(), QString(), LayoutFileWriter::FormatVersion}, {}, {}};
    // This version's template version is the one its template holds; without a template
    // nothing is saved here, and only the other versions tell a newer file.
    std::optional<LayoutFileReader> ours;
    try {
        ours.emplace(templatePath);
        QString program;
        ours->ReadVersionRows(&newer.ours.layoutTemplate, &program);
    } catch (const CDaoException &) {
        ours.reset();
    }
    const bool newerTemplate = ours && CompareVersionStrings(versions.layoutTemplate, newer.ours.layoutTemplate) > 0;
    if (versions.format <= newer.ours.format && CompareVersionStrings(versions.program, newer.ours.program) <= 0
        && !newerTemplate)
        return std::nullopt;
    if (ours)
        findUnknown(file, *ours, &newer);
    return newer;
}
