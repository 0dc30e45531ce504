#include "AutomationFixture.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/panel/text/ButtonTextFit.h"
#include "virevevo/panel/text/TextFaces.h"

#include <QStringList>

#include <ostream>

namespace {

// The dialog's reports go nowhere: only what it keeps counts here.
class SilentFeedback : public IButtonTextFeedback
{
public:
    void ShowWarning(const QString &) override {}
    void AskQuestion(const QString &) override {}
    void PlayErrorSound() override {}
};

struct LegendCase
{
    const char *newPanel;
    int area;
    // Typed letter by letter; the area is full before its end.
    QString typed;
    // What the dealer is left with, where it matters.
    QString kept = {};
};

void PrintTo(const LegendCase &c, std::ostream *os)
{
    *os << c.newPanel << " typed " << c.typed.toStdString();
}

// A legend the dealer can type is one the host can set, and the other way round: the
// button-text dialog's fit and the host's fitting take the same letters into an area,
// to the last one that fits.
class LegendWidth : public AutomationTest, public ::testing::WithParamInterface<LegendCase>
{
protected:
    // The text the dialog keeps of `typed`, typed letter by letter at the end of the
    // area's first line, in Arial, as the dialog opened on the area measures it.
    QString typeInDialog(int area, const QString &typed)
    {
        const CPanelVirevevo &panel = *doc->m_pPanel;
        doc->m_nEditedArea = area;
        PanelTextMeasure measure(panel);
        SilentFeedback feedback;
        CButtonTextFit fit(measure, feedback, area, 96);
        fit.m_area = *panel.Area(area);
        fit.m_strFont1 = TextFaces::Arial;
        fit.m_strFont2 = TextFaces::Arial;
        for (const QChar letter : typed) {
            fit.m_strLine1 += letter;
            fit.UpdateLine(1);
            fit.ProcessLineChange(1);
        }
        doc->m_nEditedArea = 0;
        return fit.m_strLine1;
    }
};

TEST_P(LegendWidth, TheDialogAndTheHostTakeTheSameLetters)
{
    const LegendCase &c = GetParam();
    serve(false);
    CAutomationMethods &m = server->Methods();
    ASSERT_TRUE(m.ProjectNew(QString::fromLatin1(c.newPanel)));

    const QString kept = typeInDialog(c.area, c.typed);
    ASSERT_GT(kept.size(), 1);
    ASSERT_LT(kept.size(), c.typed.size()) << "the area is full before the text's end";
    if (!c.kept.isEmpty()) {
        EXPECT_EQ(kept, c.kept);
    }

    // The host's check accepts what the dialog kept, and not one letter more.
    EXPECT_EQ(m.SetAreaTextLong(c.area, kept, QString(), 1, false, 0, 0), 0) << kept.toStdString();
    EXPECT_EQ(m.GetAreaText(c.area, 1), kept);
    const QString oneMore = c.typed.left(kept.size() + 1);
    EXPECT_NE(m.SetAreaTextLong(c.area, oneMore, QString(), 1, false, 0, 0), 0) << oneMore.toStdString();
    EXPECT_EQ(m.GetAreaText(c.area, 1), kept) << "a refused text leaves the area as it was";

    // The host's shortening keeps the same letters.
    QString line1 = c.typed;
    QString line2;
    EXPECT_EQ(m.SetAreaTextLines(c.area, &line1, 0, &line2, 0, false), 1);
    EXPECT_EQ(line1, kept);
    EXPECT_EQ(m.GetAreaText(c.area, 1), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Families, LegendWidth,
    ::testing::Values(LegendCase{"TOBRIN-1 Remote", 1, QStringLiteral("HALLWAY"), QStringLiteral("HALL")},
                      LegendCase{"TOBRIN-1 Remote", 1, QStringLiteral("LIGHTS")},
                      LegendCase{"QUAVIN-1 Bezel", 1, QStringLiteral("LIGHTS ON")},
                      LegendCase{"HULVAN-9 Keypad", 1, QStringLiteral("PATHWAY LIGHTS")},
                      LegendCase{"BEXOL-1 Keypad", 1, QStringLiteral("KITCHEN LIGHTS")},
                      LegendCase{"BEXOL-10 Keypad", 1, QStringLiteral("KITCHEN LIGHTS ON")},
                      LegendCase{"KORVAN-1 Touch", 1, QStringLiteral("KITCHEN LIGHTS ON AND OFF")}));

} // namespace
