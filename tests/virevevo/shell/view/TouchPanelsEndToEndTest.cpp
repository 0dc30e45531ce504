#include "UserFileSave.h"

#include "virevevo/panel/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// The texts of the first three areas, as a layout file keeps them.
QStringList textsOf(const CPanelVirevevo &panel)
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << panel.Area(i)->TextLine1 + QLatin1Char('/') + panel.Area(i)->TextLine2;
    return texts;
}

// A touch-panel bezel on the program's main road: chosen in the new-panel dialog, given
// texts, saved, and opened again as the same class with the same texts.
class TouchPanelsEndToEnd : public AppTest, public ::testing::WithParamInterface<const char *>
{
protected:
    UserFileSave saveAsUser;
};

TEST_P(TouchPanelsEndToEnd, TheBezelIsSavedAndReopenedAsItsClassWithItsTexts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bezel.egr"));
    dialog.model = QString::fromLatin1(GetParam());
    ASSERT_TRUE(start());
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    const QString className = PanelFactory::RegisteredClassName(*doc.m_pPanel);
    EXPECT_FALSE(className.isEmpty());
    for (int i = 1; i <= 3; ++i) {
        CAreaVirevevo &area = *doc.m_pPanel->Area(i);
        area.TextLine1 = QStringLiteral("AREA %1").arg(i);
        area.TextLine2 = i == 2 ? QStringLiteral("TWO") : QString();
        area.NumTextLines = i == 2 ? 2 : 1;
    }
    const QStringList texts = textsOf(*doc.m_pPanel);
    doc.SetModifiedFlag(true);

    // The other buttons stay blank: saving warns that blank buttons are charged too.
    saveAsUser(app, files, path);
    ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString() << " order dialogs "
                                         << saveAsUser.orderRunner.runs << " warnings "
                                         << saveAsUser.warningRunner.runs;
    EXPECT_FALSE(doc.IsModified());

    doc.m_pPanel->Area(1)->TextLine1.clear();
    ASSERT_TRUE(app.OpenDocumentFile(path)) << shownTexts().join('|').toStdString();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), className);
    EXPECT_EQ(textsOf(*doc.m_pPanel), texts);
}

INSTANTIATE_TEST_SUITE_P(Bezels, TouchPanelsEndToEnd,
                         ::testing::Values("QUAVIN-1 Bezel", "MERIN-11 Touch", "MERIN-3 Bezel", "LORVEX-6 Remote",
                                           "VOSKAR-1 Bezel"));

} // namespace
