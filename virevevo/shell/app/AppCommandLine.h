#pragma once

#include <QString>
#include <QStringList>

// How a run was started: with a layout to open, or by a host for embedding or for
// automation ("--embedding", "--automation"; the older "-Embedding" and "-Automation"
// too). The first argument that is not a switch names the layout.
struct SAppCommandLine
{
    QString file;
    bool embedding = false;
    bool automation = false;
    // The bus name an embedding or automating host asked for.
    QString dbusName;

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static SAppCommandLine Parse(const QStringList &arguments);
};
