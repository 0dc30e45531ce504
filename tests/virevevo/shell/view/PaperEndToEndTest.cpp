/*
 * Saves two paper inserts through the running application and checks what is left after further
 * files are opened in the same document. Each save runs in an application of its own, which is
 * gone before the next one starts, so what passes between the steps is the files in a shared
 * temporary folder and a small record of strings. A last application then starts on the first
 * file, opens the second over it and is refused a third.
 */
#include "../AppFixture.h"
#include "../dialogs/DialogFixture.h"
#include "ModelClassName.h"

#include "virevevo/models/paper/PaperModels.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelFactory.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString Printable = QStringLiteral("PRINTABLE");

QStringList legends(const CVirevevoDoc &doc)
{
    QStringList lines;
    for (const CAreaVirevevo &area : doc.m_pPanel->ButtonAreas())
        lines << area.TextLine1;
    return lines;
}

} // namespace

// Paper inserts chosen in the new-panel dialog, given their legends and saved: one opened
// over another, or a file that is no layout, leaves the kind right.
class PaperEndToEnd : public ShellTest
{
protected:
    // The application keeps using the fixture's message, file and dialog objects, so it must not
    // outlive the test. They are set before InitInstance because saveNew expects a panel as soon
    // as this returns.
    std::unique_ptr<CVirevevoApp> startApp(const QString &model, const QStringList &arguments = {})
    {
        auto app = std::make_unique<CVirevevoApp>();
        app->SetMessageService(&messages);
        app->SetFileChooser(&files);
        app->SetNewPanelDialog(&newPanel);
        newPanel.app = app.get();
        newPanel.model = model;
        EXPECT_TRUE(app->InitInstance(QStringList{QStringLiteral("dovizero")} + arguments));
        return app;
    }

    // A new layout of the model with a legend on each label, saved as `name`.
    struct Saved
    {
        QString path;
        QString className;
        QStringList legends;
    };
    Saved saveNew(const QString &model, const QString &name)
    {
        Saved saved{folder.filePath(name), {}, {}};
        std::unique_ptr<CVirevevoApp> app = startApp(model);
        CVirevevoDoc &doc = *app->GetActiveDocument();
        // EXPECT and an early return stand in for ASSERT, which GoogleTest allows only in
        // functions returning void; without a panel the record carries just its path.
        EXPECT_TRUE(doc.m_pPanel) << model.toStdString();
        if (!doc.m_pPanel)
            return saved;
        EXPECT_EQ(doc.m_strPanelKind, Printable);
        int i = 0;
        // Numbering starts at 1, so the first three labels read P1, P2 and P3 and no two are
        // alike.
        for (CAreaVirevevo &area : doc.m_pPanel->ButtonAreas())
            area.TextLine1 = QStringLiteral("P%1").arg(++i);
        doc.m_OrderInfo = completeOrder();
        files.saveAnswer = saved.path;
        doc.OnFileSave();
        EXPECT_TRUE(QFileInfo::exists(saved.path)) << shownTexts().join('|').toStdString();
        saved.className = PanelFactory::RegisteredClassName(*doc.m_pPanel);
        saved.legends = legends(doc);
        return saved;
    }

    QTemporaryDir folder;
    DrivenNewPanelDialog newPanel;
};

TEST_F(PaperEndToEnd, InsertsComeBackFromTheirFilesAndKeepTheKind)
{
    const Saved grid = saveNew(QStringLiteral("HULVAN-4 Insert"), QStringLiteral("grid.egr"));
    const Saved tarnel = saveNew(QStringLiteral("TARNEL-1 Insert"), QStringLiteral("tarnel.egr"));
    EXPECT_EQ(grid.className, classNameOf<CPanel4X2>());
    EXPECT_EQ(tarnel.className, classNameOf<CPanelTarnel1>());
    EXPECT_EQ(tarnel.legends.size(), 21);

    // One insert opened over the other, then a file that is no layout over it.
    std::unique_ptr<CVirevevoApp> app = startApp(QString(), {grid.path});
    CVirevevoDoc &doc = *app->GetActiveDocument();
    ASSERT_TRUE(doc.OnOpenDocument(tarnel.path));
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), tarnel.className);
    EXPECT_EQ(doc.m_strPanelKind, Printable);

    const QString hostile = folder.filePath(QStringLiteral("hostile.egr"));
    QFile file(hostile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte: 15 characters, the zero and 32 more
    // make 48, where a plain string write would stop after 15.
    file.write("SQLite format 3\0 and then nothing a layout holds", 48);
    file.close();
    // Emptied so that the final check counts just the messages of the refused open.
    messages.shown.clear();
    EXPECT_FALSE(doc.OnOpenDocument(hostile));
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(PanelFactory::RegisteredClassName(*doc.m_pPanel), tarnel.className);
    EXPECT_EQ(doc.m_strPanelKind, Printable);
    EXPECT_FALSE(messages.shown.empty());
}
