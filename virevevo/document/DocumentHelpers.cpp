#include "virevevo/document/DocumentHelpers.h"

#include "virevevo/document/DocumentHost.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <cstdlib>

namespace {

const QString kCaption = QStringLiteral("Dovizero");

// Splits a version into its four parts. A part ends at the next "." that is not the
// first character of what is left; without such a dot the rest is the last part read.
std::array<int, 4> versionParts(const QString &version)
{
    // Read in place: a number ends before the dot that ends its part, and the panels
    // compare versions for every area they draw.
    std::array<int, 4> parts{};
    const QByteArray latin1 = version.toLatin1();
    QByteArrayView rest = latin1.isNull() ? QByteArrayView("") : QByteArrayView(latin1);
    for (int &part : parts) {
        part = std::atoi(rest.data());
        const qsizetype dot = rest.indexOf('.');
        rest = dot > 0 ? rest.sliced(dot + 1) : QByteArrayView("0");
    }
    return parts;
}

} // namespace

int ShowMessageBox(const MessageSink &sink, const QString &text, bool showWhenEmbedded,
                   MessageIcon icon, MessageButtons buttons)
{
    IMessageService *service = sink.service;
    if (!service)
        return 0;
    const bool embedded = sink.host && sink.host->isEmbedded();
    if (!embedded)
        return PresentMessage(*service, text, kCaption, icon, buttons);
    return showWhenEmbedded ? PresentMessage(*service, text, QString(), icon, buttons) : 0;
}

int WarningMessageBox(const MessageSink &sink, const QString &text, bool showWhenEmbedded)
{
    return ShowMessageBox(sink, text, showWhenEmbedded, MessageIcon::Warning, MessageButtons::Ok);
}

QString DateSavedText()
{
    return QLocale::c().toString(QDate::currentDate(), QStringLiteral("dddd, MMMM dd, yyyy"));
}

int ShowPlainMessageBox(const MessageSink &sink, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    return sink.service ? PresentMessage(*sink.service, text, kCaption, icon, buttons) : 0;
}

int CompareVersionStrings(const QString &a, const QString &b)
{
    const std::array<int, 4> first = versionParts(a);
    const std::array<int, 4> second = versionParts(b);
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i])
            return first[i] > second[i] ? 1 : -1;
    }
    return 0;
}

void BuildDisplayName(const QString &name, const QString &detail, QString *out)
{
    *out = name + QStringLiteral(" (") + detail + QLatin1Char(')');
}
