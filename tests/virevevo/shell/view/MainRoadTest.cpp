#include "../MenuProbes.h"
#include "LayoutRoad.h"
#include "UserFileSave.h"

#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/capabilities/ConfigurablePositions.h"
#include "virevevo/panel/capabilities/ModePanel.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/textdialogs/PaperAreaTextDlg.h"
#include "virevevo/shell/view/ViewContextMenu.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace LayoutRoad;

namespace {

template <class T>
T *named(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The models with a push-button on the view when the program runs on its own; the
// run/set wall box shows its button only in a host. Each switches a mode or a page, but
// the touch panel of one set of zones, whose button only repaints.
const QString OneModeTouchPanel = QStringLiteral("LORVEX-1 Two Mode");
const QStringList ModeButtonModels{
    QStringLiteral("LORVEX-1 Two Mode"),  QStringLiteral("PELLAN-1 Two Page"),  QStringLiteral("DORNIX-1 Wall Box"),
    QStringLiteral("DORNIX-21 Wall Box"), QStringLiteral("DORNIX-22 Wall Box"), QStringLiteral("DORNIX-23 Wall Box"),
    QStringLiteral("DORNIX-24 Wall Box"), QStringLiteral("DORNIX-27 Wall Box"), QStringLiteral("DORNIX-28 Wall Box"),
    QStringLiteral("DORNIX-17 Wall Box"), QStringLiteral("DORNIX-18 Wall Box"),
};

// The program's main road for every model the new-panel dialog offers: the model chosen
// in the dialog, its mode or page switched with the view's push-button where it has one,
// a text typed on every area in the layout, the first cap excluded from the order and,
// where the model keeps each cap's colour, the last cap coloured; saved with File Save
// through the order dialog; then opened by starting the program on the file, by File >
// Open and by the dialog's "Open an existing Dovizero file", each time the same layout,
// and saved again as the first save wrote it. A family whose dealer types in a dialog of
// its own, or changes the caps from its menus, does so first.
class MainRoad : public ShellTest, public ::testing::WithParamInterface<QString>
{
protected:
    ~MainRoad() override { app.reset(); }

    void startApp(const QStringList &arguments = {})
    {
        app.reset();
        app = std::make_unique<CVirevevoApp>();
        app->SetMessageService(&messages);
        app->SetFileChooser(&files);
        app->SetNewPanelDialog(&dialog);
        app->SetDialogRunner(&prompts);
        dialog.app = app.get();
        ASSERT_TRUE(app->InitInstance(QStringList{QStringLiteral("dovizero")} + arguments))
            << shownTexts().join('|').toStdString();
        ASSERT_TRUE(app->GetActiveDocument()->m_pPanel);
        view().resize(700, 500);
        view().Input().SetDialogServices(textRunner, sound);
    }

    CVirevevoDoc &doc() { return *app->GetActiveDocument(); }
    CPanelVirevevo &panel() { return *doc().m_pPanel; }
    CVirevevoView &view() { return app->GetMainFrame()->GetActiveView(); }

    // The push-button on show; null when there is none.
    QPushButton *modeButton()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QPushButton *> buttons = view().findChildren<QPushButton *>(QStringLiteral("ModeButton"));
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }

    // Types a text on every area in the layout the family's own step left blank, the
    // first of them on two lines with a larger first line, excludes the first cap from
    // the order and, where the model keeps each cap's colour, colours the last cap blue.
    void typeOn()
    {
        CPanelVirevevo &p = panel();
        int firstCap = 0, lastCap = 0;
        bool first = true;
        for (int i = 1; i <= p.LastAreaIndex(); ++i) {
            CAreaVirevevo &area = *p.Area(i);
            if (!area.IsVisible)
                continue;
            if (area.TextLine1.isEmpty()) {
                area.TextLine1 = QStringLiteral("K%1").arg(i);
                area.NumTextLines = 1;
                if (std::exchange(first, false)) {
                    area.TextLine2 = QStringLiteral("TWO");
                    area.NumTextLines = 2;
                    area.LogFont1.lfHeight += 20;
                }
            }
            if (area.IsButton) {
                firstCap = firstCap ? firstCap : i;
                lastCap = i;
            }
        }
        if (firstCap)
            p.SetAreaState(firstCap, 1);
        if (lastCap && As<ISavedCapColumns>(&p))
            p.Area(lastCap)->CapColor = RgbColor{0, 0, 255};
        p.SetTextEvent.raise();
        doc().SetModifiedFlag(true);
    }

    // The layout as it was saved, once opened by `how`. A two-mode panel opens in adjust
    // mode with its first picture, and its button takes it to the mode it was saved in; a
    // paged panel opens on the page it was saved on.
    void expectKept(const char *how)
    {
        SCOPED_TRACE(how);
        ASSERT_TRUE(doc().m_pPanel);
        EXPECT_EQ(doc().m_PanelInfo.FilePath, path);
        if (!savedCaption.isEmpty()) {
            ASSERT_TRUE(modeButton());
            if (dynamic_cast<CTwoModePanel *>(&panel())) {
                EXPECT_EQ(modeButton()->text(), CTwoModePanel::ModeButtonCaption(CTwoModePanel::AdjustMode));
                EXPECT_EQ(doc().m_PanelInfo.PanelImageResId, newPicture);
                modeButton()->click();
            }
            EXPECT_EQ(modeButton()->text(), savedCaption);
        }
        EXPECT_EQ(keptPanel(panel(), doc()), made.front());
        EXPECT_EQ(differences(keptAreas(panel()), made.mid(1)), QStringList());
        const SOrderInfo &order = doc().m_OrderInfo;
        EXPECT_EQ(QStringList({order.DealerName, order.DealerOrderNumber, QString::number(order.Quantity)}),
                  QStringList({completeOrder().DealerName, completeOrder().DealerOrderNumber,
                               QString::number(completeOrder().Quantity)}));
        doc().SetModifiedFlag(false);
    }

    // The touch panel's first cap: a double click opens its text dialog, in which the
    // dealer types two lines, the second in the last face the cap offers.
    void typeInTheCapsDialog()
    {
        textRunner.user = [](QDialog &d) {
            QLineEdit *line1 = named<QLineEdit>(d, "line1");
            line1->setFocus();
            QTest::keyClicks(line1, QStringLiteral("hall"));
            named<QCheckBox>(d, "fieldTwo")->click();
            named<QRadioButton>(d, "twoLines")->click();
            QComboBox *font2 = named<QComboBox>(d, "font2");
            font2->setCurrentIndex(font2->count() - 1);
            Q_EMIT font2->activated(font2->count() - 1);
            QLineEdit *line2 = named<QLineEdit>(d, "line2");
            line2->setFocus();
            QTest::keyClicks(line2, QStringLiteral("ab"));
            d.accept();
        };
        QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, QPoint(155, 110));
        ASSERT_EQ(textRunner.runs, 1) << "a double click on a cap opens its text";
        const CAreaVirevevo &edited = *panel().Area(1);
        EXPECT_EQ(QStringList({edited.TextLine1, edited.TextLine2, QString::number(edited.NumTextLines)}),
                  QStringList({"HALL", "AB", "2"}));
        EXPECT_NE(edited.LogFont2.lfFaceName, edited.LogFont1.lfFaceName);
        EXPECT_TRUE(doc().IsModified());
    }

    // The module's first area takes its text in the area text dialog.
    void typeInTheAreaTextDialog()
    {
        textRunner.user = [](QDialog &d) {
            if (auto *text = qobject_cast<CPaperAreaTextDialog *>(&d)) {
                text->Edit()->setText(QStringLiteral("LOBBY"));
                d.accept();
            }
        };
        panel().EditAreaText(1);
        EXPECT_EQ(textRunner.runs, 1);
        EXPECT_EQ(panel().Area(1)->TextLine1, QStringLiteral("LOBBY"));
    }

    // The areas in the layout, of the first `last`.
    QList<int> shown(int last)
    {
        QList<int> inLayout;
        for (int i = 1; i <= last; ++i) {
            if (panel().Area(i)->IsVisible)
                inLayout << i;
        }
        return inLayout;
    }

    // The combining keypad's third position shows its two small caps: Control-clicked on
    // the view and combined from the Options menu, they become its long cap.
    void combineFromTheOptionsMenu()
    {
        CMainFrame &frame = *app->GetMainFrame();
        frame.resize(1400, 1000);
        frame.show();
        ASSERT_FALSE(view().IsScaleToFit());
        for (const int i : {8, 9}) {
            RECT r = panel().Area(i)->Rect;
            panel().ScaleRectForDisplay(&r);
            const QRect client = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
            QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ControlModifier, client.center());
        }
        ASSERT_EQ(doc().m_nSelectedArea, 9);
        QMenu *options = menuOf(frame.menuBar(), QStringLiteral("&Options"));
        ASSERT_NE(options, nullptr);
        emit options->aboutToShow();
        QAction *combine = menuEntry(*options, {QStringLiteral("Combine &Button Caps")});
        ASSERT_NE(combine, nullptr);
        ASSERT_TRUE(combine->isEnabled());
        combine->trigger();
        EXPECT_EQ(shown(9), QList<int>({1, 4, 7}));
        EXPECT_TRUE(doc().IsModified());
    }

    // The two-column keypad's parts switched, and a column excluded and taken back, from
    // the menu a right click on the selected cap opens.
    void switchPartsFromTheViewsMenu()
    {
        CMainFrame &frame = *app->GetMainFrame();
        const auto run = [&](const QStringList &entry) {
            const std::unique_ptr<QMenu> menu =
                ViewContextMenu::Build({false, true}, {&view().Input().Commands(), &frame.Commands()}, &frame);
            QAction *action = menuEntry(*menu, entry);
            ASSERT_NE(action, nullptr) << entry.join('>').toStdString();
            EXPECT_TRUE(action->isEnabled()) << entry.join('>').toStdString();
            action->trigger();
        };
        const auto positions = [&] {
            QList<int> numbers;
            for (const CAreaVirevevo &area : panel().ButtonAreas())
                numbers << area.PanelButtonNumber;
            return numbers;
        };
        doc().m_nSelectedArea = 1;
        run({"Switch Part(s)", "Left Column", "3-button"});
        EXPECT_EQ(positions(), QList<int>({13, 14, 15, 7, 8, 9, 10, 11, 12}));
        // Excluding a cap of the right column excludes the column.
        doc().m_nSelectedArea = 5;
        run({"&Exclude button from order"});
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(panel().Area(i)->IsHidden, i >= 4 ? 1 : 0) << i;
        run({"&Exclude button from order"});
        EXPECT_EQ(panel().CountOrderedButtons(), 9);
        run({"Switch Part(s)", "Right Column", "2-button"});
        EXPECT_EQ(positions(), QList<int>({13, 14, 15, 21, 22}));
        EXPECT_EQ(panel().GetConfigurationCode(), 32);
    }

    // A new configurable keypad has six single buttons.
    void expectSixSingleButtons()
    {
        const auto *keypad = As<IConfigurablePositions>(&panel());
        ASSERT_NE(keypad, nullptr);
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(keypad->GetPositionHeight(p), 1) << p;
    }

    // What the dealer does on the new layout with the family's own dialogs and menus.
    void familyStep(const QString &model)
    {
        using Step = void (MainRoad::*)();
        const std::pair<const char *, Step> steps[] = {
            {"KORVAN-1 Touch", &MainRoad::typeInTheCapsDialog},
            {"JARVEL-1 Module", &MainRoad::typeInTheAreaTextDialog},
            {"HULVAN-9 Keypad", &MainRoad::combineFromTheOptionsMenu},
            {"BEXOL-10 Keypad", &MainRoad::switchPartsFromTheViewsMenu},
            {"BEXOL-7 Keypad", &MainRoad::expectSixSingleButtons},
        };
        for (const auto &[name, step] : steps) {
            if (model == QLatin1String(name))
                (this->*step)();
        }
    }

    std::unique_ptr<CVirevevoApp> app;
    DrivenNewPanelDialog dialog;
    UserFileSave saveAsUser;
    ScriptedDialogRunner prompts;
    ScriptedDialogRunner textRunner;
    CountingErrorSound sound;
    QTemporaryDir folder;
    QString path;
    // The layout as saved: the panel's line, then one line an area.
    QStringList made;
    int newPicture = 0;
    QString savedCaption;
};

TEST_P(MainRoad, TheModelIsChosenTypedOnSavedAndComesBackThroughEveryOpen)
{
    const QString model = GetParam();
    dialog.model = model;
    ASSERT_NO_FATAL_FAILURE(startApp());
    EXPECT_EQ(doc().m_PanelInfo.FilePath, QLatin1String("Untitled"));
    EXPECT_EQ(doc().m_PanelInfo.PanelName, modelListedAs(model));
    // Made as its class id says, or by its name where it has no id of its own.
    const SPanelInfo &info = doc().m_PanelInfo;
    const QString className = info.ClassID > 0 ? PanelFactory::ClassNameForId(info.ClassID)
                                               : PanelFactory::ClassNameForModelName(info.PanelName);
    EXPECT_FALSE(className.isEmpty());
    EXPECT_EQ(PanelFactory::RegisteredClassName(panel()), className);
    newPicture = doc().m_PanelInfo.PanelImageResId;
    EXPECT_EQ(modeButton() != nullptr, ModeButtonModels.contains(model));
    if (QPushButton *button = modeButton()) {
        const QString first = button->text();
        button->click();
        ASSERT_TRUE(modeButton());
        savedCaption = modeButton()->text();
        EXPECT_EQ(savedCaption == first, model == OneModeTouchPanel);
    }
    familyStep(model);
    typeOn();

    path = folder.filePath(QStringLiteral("%1.egr").arg(model));
    saveAsUser(*app, files, path);
    ASSERT_EQ(doc().m_PanelInfo.FilePath, path) << shownTexts().join('\n').toStdString();
    // As saved: the save sets the font height of the models whose height is fixed.
    made = QStringList(keptPanel(panel(), doc())) + keptAreas(panel());
    EXPECT_EQ(saveAsUser.orderRunner.runs, 1);
    EXPECT_FALSE(doc().IsModified());
    const QStringList written = savedAreaRows(path);

    ASSERT_NO_FATAL_FAILURE(startApp({path}));
    expectKept("the program started on the file");

    files.openAnswer = path;
    app->OnFileOpen();
    expectKept("File > Open");

    dialog.openPath = path;
    app->OnFileNew();
    // The dialog opens the file, whatever template its model starts new layouts from.
    expectKept("the dialog's open");
    EXPECT_TRUE(app->GetMainFrame()->windowTitle().contains(path));
    saveAsUser(*app, files, path);
    EXPECT_EQ(differences(savedAreaRows(path), written), QStringList()) << "the second save";
    EXPECT_EQ(sound.plays, 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, MainRoad, ::testing::ValuesIn(offeredModels()),
                         [](const ::testing::TestParamInfo<QString> &row) { return testName(row.param); });

using MainRoadModels = ShellTest;

// The road takes every model the dialog offers, as the dialog names them.
TEST_F(MainRoadModels, TheRoadTakesEveryModelTheDialogOffers)
{
    CVirevevoApp app;
    app.SetMessageService(&messages);
    DrivenNewPanelDialog dialog;
    dialog.app = &app;
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    app.SetNewPanelDialog(&dialog);
    ASSERT_TRUE(app.InitInstance({QStringLiteral("dovizero")}));
    CNewFaceDlg chooser(*app.GetActiveDocument(), false, app.FileChooser());
    chooser.m_nMode = CNewFaceDlg::NewLayoutMode;
    ASSERT_TRUE(chooser.OnInitDialog());
    QStringList listed;
    for (int i = 0; i < chooser.ModelCombo()->count(); ++i)
        listed << chooser.ModelCombo()->itemText(i);
    const std::vector<QString> road = offeredModels();
    EXPECT_EQ(listed, QStringList(road.begin(), road.end()));
    EXPECT_GT(listed.size(), 70);
}

} // namespace
