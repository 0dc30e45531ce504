#pragma once

#include "SqliteFile.h"

#include <QString>

// Makes a layout this program saved into one a newer version saved: its program, template
// and format versions raised above this version's, and a table and a column this
// version's template lacks, each holding data.
namespace NewerLayoutFile {

inline constexpr const char *kProgramVersion = "6.00.000";
inline constexpr const char *kTemplateVersion = "2.2.0";
inline constexpr int kFormatVersion = 5;

inline void Raise(const QString &path)
{
    execute(path, "UPDATE ApplicationVersion SET \"Version Number\" = '6.00.000' "
                  "WHERE \"Version Name\" = 'Dovizero Version';"
                  "UPDATE ApplicationVersion SET \"Version Number\" = '2.2.0' "
                  "WHERE \"Version Name\" = 'EngravedPanel Version';"
                  "DELETE FROM Version; INSERT INTO Version VALUES (5);"
                  "CREATE TABLE Accessories (PanelButtonNumber INTEGER, Part TEXT);"
                  "INSERT INTO Accessories VALUES (1, 'Bracket');"
                  "ALTER TABLE PanelInfo ADD COLUMN EngraveDepth REAL; UPDATE PanelInfo SET EngraveDepth = 0.3");
}

// What the dealer is told first on opening it.
inline QString Headline(const QString &path)
{
    return QStringLiteral("%1 was saved by a newer version of Dovizero than this one").arg(path);
}

} // namespace NewerLayoutFile
