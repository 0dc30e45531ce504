#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class LayoutFileReader;

// The versions a layout file names of what wrote it: the program, the layout template it
// was filled from and the format of its tables.
struct SLayoutVersions
{
    QString program;
    QString layoutTemplate;
    int format = 1;
};

// A layout written by a newer version of the program than this one. A save here fills
// this version's template, so it writes the layout as this version's and leaves out the
// tables and columns only the newer version knows.
struct SNewerLayout
{
    SLayoutVersions file;
    SLayoutVersions ours;
    // The file's tables that this version's template lacks, and the columns it lacks of
    // the tables both hold, each as its table and its own name.
    QStringList unknownTables;
    std::vector<std::pair<QString, QString>> unknownColumns;

    // What the dealer is told on opening the layout at `path`.
    QString Notice(const QString &path) const;
};

// The layout `file` reads, which names `versions`, when one of them is above this
// version's; `templatePath` is the template a save here fills. Nothing when the file is of
// this version or an older one.
std::optional<SNewerLayout> FindNewerLayout(LayoutFileReader &file, const SLayoutVersions &versions,
                                            const QString &templatePath);
