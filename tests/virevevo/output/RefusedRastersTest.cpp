#include "ModelFamilyFixture.h"
#include "PrintQueues.h"
#include "ScriptedPrinterDialogs.h"
#include "ScriptedViewOptions.h"

#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/output/PanelPrintController.h"

namespace {

using RefusedRastersTest = ModelFamilyFixture;

// Send Rasters on a finish the model refuses, on a model that draws none, or on a layout
// whose raster would be blank (its texts hidden by View > Show Text, or none typed), says
// why before the job begins: the engraver's queue receives no blank page. What the others
// draw is sent to the same queue.
TEST_F(RefusedRastersTest, ARefusedRasterReachesNoQueue)
{
    const QString notEngraveable = QStringLiteral("This is not an engraveable bezel!");
    const QString noRasters = QStringLiteral("The %1 panel sends no rasters to the laser engraver: nothing was sent.");
    const QString noText = QStringLiteral("The %1 panel has no text to engrave: nothing was sent to the laser engraver.");
    const QString textHidden = QStringLiteral("The %1 panel has no text to engrave while View > Show Text is off: "
                                              "nothing was sent to the laser engraver.");
    const QString legend = QStringLiteral("LOAD");
    const struct
    {
        const char *model;
        int finish;
        bool markedEngraveable; // as the finish's definition says, or forced
        QString text;           // area 1's
        bool showText;
        QString refusal; // empty where the rasters are sent
    } cases[] = {
        {"HULVAN-4", 3301, false, legend, true, notEngraveable},
        {"HULVAN-4", 3301, true, legend, true, notEngraveable}, // marked engraveable with no label row
        {"DORNIX-2", 6452, false, legend, true, CPanelDornixFaceplate::BlackOnlyMessage},
        // The plus family carries no engraved label, whatever the finish says.
        {"MERIN-13", 554, true, legend, true, noRasters.arg(QStringLiteral("MERIN-13"))},
        {"HULVAN-4", 3303, true, legend, true, {}},
        {"DORNIX-2", 6451, false, legend, true, {}},
        {"LORVEX-6", 0, false, legend, true, {}},
        // Rasters of the texts alone: blank without them.
        {"HULVAN-4", 3303, true, {}, true, noText.arg(QStringLiteral("HULVAN-4"))},
        {"HULVAN-4", 3303, true, legend, false, textHidden.arg(QStringLiteral("HULVAN-4"))},
        {"DORNIX-2", 6451, false, QStringLiteral("   "), true, noText.arg(QStringLiteral("DORNIX-2"))},
        {"DORNIX-2", 6451, false, legend, false, textHidden.arg(QStringLiteral("DORNIX-2"))},
        {"LORVEX-6", 0, false, legend, false, textHidden.arg(QStringLiteral("LORVEX-6"))},
        // The coloured-cap keypad engraves its texts whatever is shown, and has none to
        // engrave in a new layout.
        {"VISTREL-1", 0, false, legend, false, {}},
        {"VISTREL-1", 0, false, {}, true, noText.arg(QStringLiteral("VISTREL-1"))},
    };
    const PrintQueues queues({QStringLiteral("Engraver=300")});
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.finish << " '" << c.text.toStdString() << "' show text "
                                        << c.showText);
        load(QString::fromLatin1(c.model), c.finish);
        area(1).TextLine1 = c.text;
        if (c.markedEngraveable)
            doc->m_PanelInfo.IsEngraveLabel = true;
        ScriptedViewOptions options;
        options.text = c.showText;
        doc->SetViewOptions(&options);
        messages.shown.clear();
        const QString before = queues.LastJob(QStringLiteral("Engraver"));
        ScriptedPrinterDialogs dialogs;
        PanelPrintController controller(*doc, dialogs);
        controller.Printer().setPrinterName(QStringLiteral("Engraver"));
        ASSERT_TRUE(controller.Printer().isValid());
        const bool sent = c.refusal.isEmpty();
        EXPECT_EQ(controller.SendRastersToLaser(), sent);
        const QString last = queues.LastJob(QStringLiteral("Engraver"));
        EXPECT_EQ(last != before, sent) << "jobs in the queue: " << last.toStdString();
        EXPECT_EQ(shownTexts(), sent ? QStringList{} : QStringList{c.refusal});
        EXPECT_EQ(controller.GetPrintMode(), PrintMode::Plain);
        doc->SetViewOptions(nullptr);
        if (sent && last != before) {
            const QImage page = rasterisePdf(last);
            keepTestPicture(page, QStringLiteral("raster-%1-%2").arg(QString::fromLatin1(c.model)).arg(c.finish));
            EXPECT_GT(countNear(page, page.rect(), Qt::black, 100), 0) << "a blank page was sent";
        }
    }
}

} // namespace
