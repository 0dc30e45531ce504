/*
 * Maps each query id to a fixed SQL text through one switch. The query holder fetches the text by
 * id and passes it on with the request; a :Name in it has to match the parameter name that the
 * live recordset binds.
 */
#include "mervoq/QueryTexts.h"

namespace QueryTexts {

QString text(Id id)
{
    switch (id) {
    // Both sides are reduced to "not zero" before they are compared, so different encodings of
    // true still match: a stored -1 and a parameter of 1 both give true, and the row is kept.
    case EngravablePanels:
        return QStringLiteral(
            "SELECT [Panel Definitions].Panel_Name, [Panel Definitions].BezelFinishGroupId, "
            "[Panel Definitions].PanelWidth, [Panel Definitions].PanelHeight, [Panel Definitions].Description\n"
            "FROM [Panel Definitions]\n"
            "WHERE ((([Panel Definitions].IsEngravable <> 0) = (:IsEngravableParam <> 0)));\n");
    case BezelFinishes:
        return QStringLiteral("SELECT BezelFinishes.*\nFROM BezelFinishes\n"
                              "WHERE (((BezelFinishes.BezelFinishGroupId)=:BezelFinishGroupIdParam));\n");
    case Buttons:
        return QStringLiteral("SELECT *\nFROM qryButtons\nWHERE ButtonGroupId=:ButtonGroupIdParam;\n");
    case ColorGroup:
        return QStringLiteral("SELECT ColorGroups.*\nFROM ColorGroups\n"
                              "WHERE (((ColorGroups.ColorGroupId)=:ColorGroupIdParam));\n");
    case Colors:
        return QStringLiteral("SELECT Colors.*\nFROM Colors\nWHERE (((Colors.ColorId)=:ColorId));\n");
    case ProgrammableButtons:
        return QStringLiteral("SELECT NewProgrammableButtons.*\nFROM NewProgrammableButtons\n"
                              "WHERE (((NewProgrammableButtons.PanelId)=:iPanelIdParam));\n");
    // The brackets are needed because the hyphen in the table name would otherwise be read as a
    // minus.
    case VistrelAreas:
        return QStringLiteral("SELECT [VISTREL2-Buttons].*\nFROM [VISTREL2-Buttons];\n");
    case LayoutVersion:
        // The last row is the newest version; rowid keeps the order the rows were added in.
        return QStringLiteral("SELECT Version.*\nFROM Version\nORDER BY Version.rowid;\n");
    case OrbelAreas:
        return QStringLiteral("SELECT [Buttons] .* \nFROM [Buttons];\n");
    }
    // Reached only by a value outside the enum, such as 0 cast to Id; the result is a null string.
    return QString();
}

} // namespace QueryTexts
