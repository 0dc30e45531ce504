#include "ModelFamilyFixture.h"
#include "PrintQueues.h"
#include "ScriptedPrinterDialogs.h"

#include "virevevo/models/wallboxes/DornixFaceplate.h"
#include "virevevo/output/PanelPrintController.h"

namespace {

using RefusedRastersTest = ModelFamilyFixture;

// Send Rasters on a finish the model refuses, or on a model that draws none, says why
// before the job begins: the engraver's queue receives no blank page. The finishes it
// takes are sent to the same queue.
TEST_F(RefusedRastersTest, ARefusedRasterReachesNoQueue)
{
    const QString notEngraveable = QStringLiteral("This is not an engraveable bezel!");
    const QString noRasters = QStringLiteral("The %1 panel sends no rasters to the laser engraver: nothing was sent.");
    const struct
    {
        const char *model;
        int finish;
        bool markedEngraveable; // as the finish's definition says, or forced
        QString refusal;        // empty where the rasters are sent
    } cases[] = {
        {"HULVAN-4", 3301, false, notEngraveable},
        {"HULVAN-4", 3301, true, notEngraveable}, // marked engraveable with no label row
        {"DORNIX-2", 6452, false, CPanelDornixFaceplate::BlackOnlyMessage},
        // The plus family carries no engraved label, whatever the finish says.
        {"MERIN-13", 554, true, noRasters.arg(QStringLiteral("MERIN-13"))},
        {"HULVAN-4", 3303, true, {}},
        {"DORNIX-2", 6451, false, {}},
    };
    const PrintQueues queues({QStringLiteral("Engraver=300")});
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.finish);
        load(QString::fromLatin1(c.model), c.finish);
        area(1).TextLine1 = QStringLiteral("LOAD");
        if (c.markedEngraveable)
            doc->m_PanelInfo.IsEngraveLabel = true;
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
    }
}

} // namespace
