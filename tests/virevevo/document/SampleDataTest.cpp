#include "SqliteFile.h"
#include "TestEnvironment.h"

#include <QFileInfo>

namespace {

// Every picture file a finish of the sample device database names, beside its layouts'
// and parts' pictures, is in its images folder: a finish without its picture shows
// "Panel Image Not Found!" at every draw.
TEST(SampleData, EveryPictureAFinishNamesExists)
{
    const QString images = QFileInfo(sampleDeviceDatabase()).path() + QStringLiteral("/Images/Dovizero/");
    const QStringList named = queryRows(sampleDeviceDatabase(), QStringLiteral(
        "SELECT BezelFinishId, BezelImageFileName FROM BezelFinishes WHERE BezelImageFileName IS NOT NULL"
        " UNION SELECT BezelFinishId, BezelPrintImageFileName FROM BezelFinishes"
        "  WHERE BezelPrintImageFileName IS NOT NULL"
        " UNION SELECT BezelFinishId, LayoutImageFileName FROM ButtonLayout"
        " UNION SELECT BezelFinishId, LayoutPrintImageFileName FROM ButtonLayout"
        " UNION SELECT BezelFinishId, ThumbnailLayoutImageFileName FROM ButtonLayout"));
    ASSERT_GT(named.size(), 20);
    for (const QString &row : named) {
        const QString file = row.section(QLatin1Char('|'), 1);
        EXPECT_TRUE(QFileInfo::exists(images + file)) << "finish " << row.toStdString();
    }
    // The engraved finish a COMBO-100 layout with text moves to has its pictures too.
    EXPECT_EQ(queryRows(sampleDeviceDatabase(), QStringLiteral("SELECT BezelFinishId FROM BezelFinishes"
                                                               " WHERE BezelFinishGroupId = 50"
                                                               " AND (BezelImageFileName IS NULL"
                                                               "  OR BezelPrintImageFileName IS NULL)")),
              QStringList());
}

// A legend in its cap's own colour cannot be seen: every finish gives its legends a
// colour of their own on the screen.
TEST(SampleData, EveryFinishsTextColourDiffersFromItsCapColour)
{
    EXPECT_EQ(queryRows(sampleDeviceDatabase(), QStringLiteral(
                  "SELECT f.BezelFinishId FROM BezelFinishes f"
                  " JOIN Colors t ON t.ColorId = f.TextColorId JOIN Colors c ON c.ColorId = f.CapColorId"
                  " WHERE t.Red = c.Red AND t.Green = c.Green AND t.Blue = c.Blue")),
              QStringList());
}

} // namespace
