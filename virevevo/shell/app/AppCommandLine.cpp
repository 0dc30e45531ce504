/*
 * Turns the program's arguments into one plain struct in a single pass. Switches are matched
 * first, and the first argument left over becomes the layout path.
 */
#include "virevevo/shell/app/AppCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

SAppCommandLine SAppCommandLine::Parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Without this mode Qt would read "-Embedding" as a row of one-letter switches.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt matches option names by case, so both spellings are listed.
    const QCommandLineOption embedding(QStringList{QStringLiteral("embedding"), QStringLiteral("Embedding")});
    const QCommandLineOption automation(QStringList{QStringLiteral("automation"), QStringLiteral("Automation")});
    const QCommandLineOption dbusName(QStringLiteral("dbus-name"), QString(), QStringLiteral("name"));
    parser.addOptions({embedding, automation, dbusName});
    parser.addPositionalArgument(QStringLiteral("file"), QString());
    // Switches of other programs (a desktop's launcher may add some) are no reason to
    // refuse the layout the user asked for.
    parser.parse(arguments);

    SAppCommandLine line;
    line.embedding = parser.isSet(embedding);
    line.automation = parser.isSet(automation);
    line.dbusName = parser.value(dbusName);
    const QStringList files = parser.positionalArguments();
    // Made absolute against the current folder: "a.egr" started in /work becomes /work/a.egr.
    // Without a file the path stays empty.
    if (!files.isEmpty())
        line.file = QFileInfo(files.first()).absoluteFilePath();
    return line;
}
