#pragma once

// What the road of a layout (chosen, typed on, saved, opened again) compares, for the
// tests that walk it over the models: the lines a dealer's work leaves in memory and in
// the file, and the models the sample's new-panel dialog offers.

#include "BuildFolders.h"
#include "SqliteFile.h"

#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/capabilities/PanelCapability.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/capabilities/SavedCapColumns.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace LayoutRoad {

// The models the sample's new-panel dialog lists, by the names it lists them under, in
// its order: read straight from the file, so that a test can be made for each before
// any program object exists.
inline std::vector<QString> offeredModels()
{
    const QStringList names = column(sampleDeviceDatabase(), "SELECT New_Panel_Name FROM \"Dovizero Definitions\" "
                                                             "WHERE NOT IsDiscontinued AND IsEngravable ORDER BY rowid");
    return {names.begin(), names.end()};
}

// The model the dialog lists as `listed`.
inline QString modelListedAs(const QString &listed)
{
    return queryRows(sampleDeviceDatabase(),
                     QStringLiteral("SELECT Panel_Name FROM \"Dovizero Definitions\" WHERE New_Panel_Name = '%1'")
                         .arg(listed))
        .value(0);
}

// A model's listed name as a test's name: its letters and digits.
inline std::string testName(const QString &listed)
{
    std::string name;
    for (const QChar c : listed) {
        if (c.isLetterOrNumber())
            name += char(c.toLatin1());
    }
    return name;
}

// What a dealer made of the areas, one line an area: what must come back however the
// layout is opened. The cap colour only where the model keeps each cap's own, the texts
// of areas out of the layout only where the model keeps those.
inline QStringList keptAreas(const CPanelVirevevo &p)
{
    const bool caps = As<ISavedCapColumns>(&p) != nullptr;
    const bool textsOutOfLayout = ModelTests::KeepsTextsOutOfLayout(p.Doc().m_PanelInfo);
    QStringList areas;
    for (int i = 1; i <= p.LastAreaIndex(); ++i) {
        const CAreaVirevevo &a = *p.Area(i);
        const bool texts = a.IsVisible || textsOutOfLayout;
        QString line = QStringLiteral("%1 (#%2): \"%3\"/\"%4\" visible %5 hidden %6")
                           .arg(i)
                           .arg(a.PanelButtonNumber)
                           .arg(texts ? a.TextLine1 : QString(), texts ? a.TextLine2 : QString())
                           .arg(a.IsVisible ? 1 : 0)
                           .arg(a.IsHidden ? 1 : 0);
        if (texts && !a.TextLine1.isEmpty()) {
            line += QStringLiteral(" lines %1 %2 %3, %4 %5")
                        .arg(a.NumTextLines)
                        .arg(a.LogFont1.lfFaceName)
                        .arg(a.LogFont1.lfHeight)
                        .arg(a.LogFont2.lfFaceName)
                        .arg(a.LogFont2.lfHeight);
        }
        if (caps)
            line += QStringLiteral(" cap %1,%2,%3").arg(a.CapColor.red).arg(a.CapColor.green).arg(a.CapColor.blue);
        areas << line;
    }
    return areas;
}

// What the layout is as a whole: its model, class, kind, picture and configuration.
inline QString keptPanel(const CPanelVirevevo &p, const CPanelDocument &doc)
{
    return QStringLiteral("%1 as %2, kind \"%3\", picture %4, configuration %5")
        .arg(doc.m_PanelInfo.PanelName, PanelFactory::RegisteredClassName(p), doc.m_strPanelKind)
        .arg(doc.m_PanelInfo.PanelImageResId)
        .arg(p.GetConfigurationCode());
}

// The lines of `got` that differ from `want`'s, for a readable failure.
inline QStringList differences(const QStringList &got, const QStringList &want)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString g = got.value(i, QStringLiteral("(none)"));
        const QString w = want.value(i, QStringLiteral("(none)"));
        if (g != w)
            lines << QStringLiteral("got  %1\nwant %2").arg(g, w);
    }
    return lines;
}

// The rows a layout file keeps of its areas and fonts.
inline QStringList savedAreaRows(const QString &path)
{
    QStringList rows;
    for (const char *table : {"RequestedButton", "Logfont"})
        rows << tableRows(path, QString::fromLatin1(table));
    return rows;
}

} // namespace LayoutRoad
