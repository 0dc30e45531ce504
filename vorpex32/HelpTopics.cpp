// The current panel's help topics, from "Help ID" of the fallback file.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/DefinitionRecordset.h"
#include "vorpex32/FieldValues.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

// The names must stand in the order of the Topic enum, which indexes them. A topic added there
// without a name here compiles, but leaves an empty column name at the end.
const std::array<QString, CHelpID::TopicCount> &CHelpID::ColumnNames()
{
    static const std::array<QString, TopicCount> names = {
        QStringLiteral("Project"),
        QStringLiteral("Project Properties"),
        QStringLiteral("Page Properties"),
        QStringLiteral("Popup Window Properties"),
        QStringLiteral("Subpage Properties"),
        QStringLiteral("Objects"),
        QStringLiteral("System Bar Properties"),
        QStringLiteral("Hard Buttons Manager"),
    };
    return names;
}

// A failed open is reported to the user, unlike in LoadFontList; an error while reading the table
// just gives 0.
int CVorpex32App::LoadHelpIds()
{
    const std::unique_ptr<CDaoDatabase> database = OpenFallbackDatabase(1);
    if (!database || !TableExists(*database, QStringLiteral("Help ID")))
        return 0;
    try {
        CDefinitionRecordset table(database.get());
        table.Open(CDaoRecordset::dbOpenTable, DaoName("Help ID"));
        return ReadHelpIds(table);
    } catch (const CDaoException &) {
        return 0;
    }
}

// Adds to the map without clearing it, so panels read earlier stay available. The result is 1 even
// when no row matched.
int CVorpex32App::ReadHelpIds(CDefinitionRecordset &table)
{
    if (!m_pHelpIdMap)
        m_pHelpIdMap = std::make_unique<HelpIdMap>();
    const int name = table.FieldIndex(QStringLiteral("Panel_Name"));
    for (; !table.IsEOF(); table.MoveNext()) {
        if (table.GetFieldValue(name).toString() != m_strCurrentPanel)
            continue;
        auto topics = std::make_unique<CHelpID>();
        topics->m_strPanel = m_strCurrentPanel;
        // Topic numbers keep 16 bits with a sign, so a stored 40000 would read as -25536.
        for (int topic = 0; topic < CHelpID::TopicCount; ++topic)
            topics->m_anTopics[size_t(topic)] = ShortValue(table.FieldValue(CHelpID::ColumnNames()[size_t(topic)]));
        (*m_pHelpIdMap)[m_strCurrentPanel] = std::move(topics);
        // The first matching row wins; later duplicates are not looked at.
        break;
    }
    return 1;
}

int CVorpex32App::GetHelpId(int topic)
{
    // A panel without a row is never stored, so each question reads the file again.
    if (!HasMapEntry(m_pHelpIdMap, m_strCurrentPanel))
        LoadHelpIds();
    if (!m_pHelpIdMap)
        return 0;
    const auto found = m_pHelpIdMap->find(m_strCurrentPanel);
    // For a stored panel, at() throws std::out_of_range if the topic lies outside the enum's
    // range.
    return found == m_pHelpIdMap->end() ? 0 : found->second->m_anTopics.at(size_t(topic));
}
