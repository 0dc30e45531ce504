#pragma once

#include <QString>
#include <QStringList>

#include <array>

// What the fallback file "Kelvo-e.mdb" beside the program holds for the panel families:
// the fonts a family can show and each panel's help topics.

// The fonts of one family column of "Font List", in the table's order.
class CSystemFont
{
public:
    QStringList m_astrNames;
};

// A panel's row of "Help ID".
class CHelpID
{
public:
    // The help topics in the order of the library's help exports.
    enum Topic { Project, ProjectProperties, PageProperties, PopupWindowProperties, SubpageProperties, Objects,
                 SystemBarProperties, HardButtonsManager, TopicCount };
    // The column of "Help ID" each topic is read from.
    static const std::array<QString, TopicCount> &ColumnNames();

    QString m_strPanel;
    std::array<int, TopicCount> m_anTopics{};
};
