#include "restivo/core/FtpListing.h"

#include <QList>
#include <QRegularExpression>

namespace {

// Owner and group are free text and some servers leave the group out, so the entry is
// found from its date: the size stands before the month, the name after the time or year.
const QRegularExpression kUnixEntry(QStringLiteral(
    R"(^[-a-zA-Z][-rwxXsStTlL+.@]{9}\S*\s.*?(\S+)\s+(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\s+\d{1,2}\s+(?:\d{1,2}:\d{2}|\d{4}) (.*)$)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kDosEntry(
    QStringLiteral(R"(^\d{2}-\d{2}-\d{2,4}\s+\d{1,2}:\d{2}\s*(?:[AP]M)?\s+(<DIR>|\S+)\s(.*)$)"),
    QRegularExpression::CaseInsensitiveOption);

std::optional<qint64> parseSize(const QString &text)
{
    bool ok = false;
    const qint64 size = text.toLongLong(&ok);
    if (!ok || size < 0)
        return std::nullopt;
    return size;
}

bool isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

std::optional<ListedFile> ParseListedFile(const QByteArray &listing)
{
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1String("total "), Qt::CaseInsensitive))
            continue;

        ListedFile file;
        if (const QRegularExpressionMatch unix = kUnixEntry.match(text); unix.hasMatch()) {
            file.size = parseSize(unix.captured(1));
            file.name = unix.captured(2);
            // A link is listed as "name -> target".
            if (text.startsWith(QLatin1Char('l')))
                file.name = file.name.section(QStringLiteral(" -> "), 0, 0);
        } else if (const QRegularExpressionMatch dos = kDosEntry.match(text); dos.hasMatch()) {
            file.size = parseSize(dos.captured(1));
            file.name = dos.captured(2);
        } else {
            return std::nullopt;
        }
        if (!isSafeName(file.name))
            return std::nullopt;
        return file;
    }
    return std::nullopt;
}
