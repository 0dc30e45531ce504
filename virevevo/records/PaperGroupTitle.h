#pragma once

#include <QString>

#include <list>

class CAreaVirevevo;

// One group title of a paper-insert panel.
struct SPaperGroupTitle
{
    // The saved GroupTitleID, or -1 for a title made since the layout was opened.
    int m_nId = -1;
    QString m_strText;
    // The title's own area; the group-title panel creates and frees it.
    CAreaVirevevo *m_pArea = nullptr;
    // Button ids of the members, in the order in which they joined.
    std::list<int> m_areaIds;
};
