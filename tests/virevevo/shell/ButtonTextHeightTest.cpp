#include "AppFixture.h"

#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/ButtonTextFit.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/ViewInput.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Model, finish, dealer, order number, the default font line, the letter size and a blank.
constexpr qsizetype HeaderLines = 7;

struct HeightCase
{
    const char *model;
    // A height the area may carry from a layout saved with another size.
    int saved;
};

// A cap's legend is drawn, printed and measured at the height the device database gives
// the area: a size the dealer picked would change only the engraving. So the button-text
// dialog offers none, and the text it hands back has the panel's own height, the one the
// macro file engraves, whatever height the area came with.
class ButtonTextHeight : public AppTest, public ::testing::WithParamInterface<HeightCase>
{
protected:
    // The first area whose text the dealer may edit.
    static int editableArea(const CPanelVirevevo &panel)
    {
        for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
            if (panel.CanEditAreaText(i) && panel.Area(i)->IsButton)
                return i;
        }
        return 0;
    }

    CountingErrorSound sound;
    ScriptedDialogRunner textRunner;
};

TEST_P(ButtonTextHeight, IsThePanelsOwnAndNoSizeIsOffered)
{
    const HeightCase &c = GetParam();
    dialog.model = QString::fromLatin1(c.model);
    ASSERT_TRUE(start()) << shownTexts().join('|').toStdString();
    CVirevevoDoc &doc = *app.GetActiveDocument();
    ASSERT_TRUE(doc.m_pPanel);
    CPanelVirevevo &panel = *doc.m_pPanel;
    app.GetMainFrame()->GetActiveView().Input().SetDialogServices(textRunner, sound);
    const int index = editableArea(panel);
    ASSERT_NE(index, 0);
    panel.Area(index)->LogFont1.lfHeight = c.saved;

    QStringList offered;
    textRunner.user = [&](QDialog &d) {
        for (const QComboBox *combo : d.findChildren<QComboBox *>()) {
            if (combo->isVisible() && combo->findText(QString::number(c.saved / 10)) >= 0)
                offered << combo->objectName();
        }
        for (const QLabel *label : d.findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("Size:"))
                offered << label->text();
        }
        auto *line = d.findChild<QLineEdit *>(QStringLiteral("line1"));
        line->setText(QStringLiteral("ON"));
        Q_EMIT line->textEdited(line->text());
        d.accept();
    };
    panel.EditAreaText(index);
    ASSERT_EQ(textRunner.runs, 1);
    EXPECT_TRUE(offered.isEmpty()) << offered.join('|').toStdString();
    const int height = panel.GetMaxTextHeight(index);
    EXPECT_EQ(panel.Area(index)->LogFont1.lfHeight, height);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Heights.xem"));
    QString error;
    ASSERT_TRUE(panel.WriteMacroFile(PanelTextMeasure(panel), true, path, &error)) << error.toStdString();
    QFile macro(path);
    ASSERT_TRUE(macro.open(QIODevice::ReadOnly));
    // The font lines of the legend, after the file's header and its own font line.
    const QStringList lines = QString::fromLatin1(macro.readAll()).split(QStringLiteral("\r\n")).mid(HeaderLines);
    const QStringList fontLines = lines.filter(QRegularExpression(QStringLiteral("^;;")));
    ASSERT_FALSE(fontLines.isEmpty()) << lines.join('|').toStdString();
    for (const QString &font : fontLines)
        EXPECT_TRUE(font.endsWith(QString::number(height / 10))) << font.toStdString() << " for " << height;
}

INSTANTIATE_TEST_SUITE_P(Sample, ButtonTextHeight,
                         ::testing::Values(HeightCase{"BEXOL-2 Keypad", 60}, HeightCase{"VOSKAR-1 Bezel", 100},
                                           HeightCase{"KIPPEL-1 Keypad", 120}),
                         [](const auto &param) {
                             return QString::fromLatin1(param.param.model).section(QLatin1Char(' '), 0, 0)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
