#include "../AppFixture.h"
#include "../dialogs/DialogFixture.h"

#include "virevevo/panel/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/dialogs/ExcludeWarningDlg.h"
#include "virevevo/shell/dialogs/OrderInfoDlg.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct SSavedLegend
{
    QString line1;
    QString line2;
    int lines = 0;
    QString face1;
    QString face2;
    int height1 = 0;
    int height2 = 0;
};

SSavedLegend legendOf(const CAreaVirevevo &area)
{
    return {area.TextLine1, area.TextLine2, area.NumTextLines, area.LogFont1.lfFaceName, area.LogFont2.lfFaceName,
            area.LogFont1.lfHeight, area.LogFont2.lfHeight};
}

bool operator==(const SSavedLegend &a, const SSavedLegend &b)
{
    return a.line1 == b.line1 && a.line2 == b.line2 && a.lines == b.lines && a.face1 == b.face1
           && a.face2 == b.face2 && a.height1 == b.height1 && a.height2 == b.height2;
}

void PrintTo(const SSavedLegend &l, std::ostream *os)
{
    *os << l.line1.toStdString() << '/' << l.line2.toStdString() << " lines " << l.lines << ' '
        << l.face1.toStdString() << ' ' << l.height1 << ", " << l.face2.toStdString() << ' ' << l.height2;
}

template <class T>
T *named(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

const CAreaVirevevo *withFirstLine(const CVirevevoDoc &doc, const QString &text)
{
    for (const CAreaVirevevo &area : doc.m_pPanel->ButtonAreas()) {
        if (area.TextLine1 == text)
            return &area;
    }
    return nullptr;
}

// The first cap of the sample touch panel, in the window's pixels.
const QPoint kFirstCapCentre(155, 110);

} // namespace

// The main road of the program: a new layout on the sample database, the text of a cap
// typed in its dialog, the order entered, the layout saved and opened again.
class MainRoadTest : public ShellTest
{
protected:
    std::unique_ptr<CVirevevoApp> startApp(const QStringList &arguments)
    {
        auto app = std::make_unique<CVirevevoApp>();
        app->SetMessageService(&messages);
        app->SetFileChooser(&files);
        app->SetNewPanelDialog(&newPanel);
        newPanel.app = app.get();
        EXPECT_TRUE(app->InitInstance(QStringList{QStringLiteral("dovizero")} + arguments));
        return app;
    }

    DrivenNewPanelDialog newPanel;
    ScriptedDialogRunner textRunner;
    ScriptedDialogRunner orderRunner;
    ScriptedDialogRunner warningRunner;
    CountingErrorSound sound;
};

TEST_F(MainRoadTest, ATypedLegendAndTheOrderComeBackFromTheSavedLayout)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Main road.egr"));
    SSavedLegend typed;
    QString model;
    {
        newPanel.model = QStringLiteral("KORVAN-1 Touch");
        std::unique_ptr<CVirevevoApp> app = startApp({});
        CVirevevoDoc &doc = *app->GetActiveDocument();
        ASSERT_TRUE(doc.m_pPanel);
        model = doc.m_PanelInfo.PanelName;
        CVirevevoView &view = app->GetMainFrame()->GetActiveView();
        view.resize(700, 500);
        view.Input().SetDialogServices(textRunner, sound);
        COrderInfoPrompt orderPrompt(doc, orderRunner, app->GetMainFrame());
        doc.SetOrderInfoDialog(&orderPrompt);
        // The other caps stay blank: saving warns that blank caps are charged too.
        CExcludeWarningPrompt warningPrompt(doc, warningRunner, app->GetMainFrame());
        doc.SetExcludeWarningDialog(&warningPrompt);
        warningRunner.user = [](QDialog &dialog) { dialog.accept(); };

        textRunner.user = [](QDialog &dialog) {
            QLineEdit *line1 = named<QLineEdit>(dialog, "line1");
            line1->setFocus();
            QTest::keyClicks(line1, QStringLiteral("hall"));
            named<QCheckBox>(dialog, "fieldTwo")->click();
            named<QRadioButton>(dialog, "twoLines")->click();
            // The second line in the last face the cap offers.
            QComboBox *font2 = named<QComboBox>(dialog, "font2");
            font2->setCurrentIndex(font2->count() - 1);
            Q_EMIT font2->activated(font2->count() - 1);
            QLineEdit *line2 = named<QLineEdit>(dialog, "line2");
            line2->setFocus();
            QTest::keyClicks(line2, QStringLiteral("ab"));
            dialog.accept();
        };
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, kFirstCapCentre);
        ASSERT_EQ(textRunner.runs, 1) << "a double click on a cap opens its text";
        const CAreaVirevevo *edited = withFirstLine(doc, QStringLiteral("HALL"));
        ASSERT_NE(edited, nullptr);
        typed = legendOf(*edited);
        EXPECT_EQ(typed.line2, QStringLiteral("AB"));
        EXPECT_EQ(typed.lines, 2);
        EXPECT_TRUE(doc.IsModified());

        orderRunner.user = enterCompleteOrder;
        files.saveAnswer = path;
        doc.OnFileSave();
        EXPECT_EQ(orderRunner.runs, 1);
        EXPECT_EQ(warningRunner.runs, 1);
        ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts().join('|').toStdString();
        EXPECT_FALSE(doc.IsModified());
    }

    std::unique_ptr<CVirevevoApp> app = startApp({path});
    CVirevevoDoc &doc = *app->GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    EXPECT_EQ(doc.m_PanelInfo.PanelName, model);
    const CAreaVirevevo *reopened = withFirstLine(doc, typed.line1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(legendOf(*reopened), typed);
    EXPECT_EQ(doc.m_OrderInfo.DealerOrderNumber, completeOrder().DealerOrderNumber);
    EXPECT_EQ(doc.m_OrderInfo.DealerName, completeOrder().DealerName);
    EXPECT_EQ(doc.m_OrderInfo.Quantity, completeOrder().Quantity);
    EXPECT_EQ(sound.plays, 0);
}
