/*
 * Joins a folder and a name into a path once the name has passed a test of its characters; whether
 * the file exists is not looked at.
 */
#include "platform/pictures/PlainFileName.h"

#include <QDir>

#include <algorithm>

namespace {

bool isPlainFileName(const QString &name)
{
    const auto forbidden = [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull();
    };
    const auto dot = [](QChar c) { return c == QLatin1Char('.'); };
    // Dots fail only when nothing else is there: ".." is refused, "a..b.svg" passes.
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), forbidden)
           && !std::all_of(name.begin(), name.end(), dot);
}

} // namespace

std::optional<QString> plainFileInFolder(const QString &folder, const QString &name, QString *error)
{
    if (!isPlainFileName(name)) {
        if (error)
            *error = QStringLiteral("\"%1\" is not the name of a file in the folder %2")
                         .arg(name, QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    return QDir(folder).filePath(name);
}
