/*
 * Opens five layout files in turn in one running program and holds each to the same checks. Stored
 * alignments are counted by SQL on the file, texts are measured on the panel built from it, and
 * order fields are read from the document. The program must be started first, because the document
 * that opens the layouts belongs to it.
 */
#include "AppFixture.h"

#include "SqliteFile.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "virevevo/shell/frame/MainFrame.h"
#include "virevevo/shell/view/VirevevoView.h"

#include <QFileInfo>

namespace {

class ShippedLayoutsTest : public AppTest
{
protected:
    CVirevevoDoc &doc() { return *app.GetActiveDocument(); }
    CPanelVirevevo &panel() { return *doc().m_pPanel; }
};

// The layouts the program ships are its own files: each text passes the text dialog's fit
// check in its area, every alignment is one the program writes, and a template carries no
// dealer's order.
TEST_F(ShippedLayoutsTest, TheShippedLayoutsFitTheirTextsAndTemplatesCarryNoOrder)
{
    dialog.model = QStringLiteral("KORVAN-1 Touch");
    ASSERT_TRUE(start());
    const QString templates = QFileInfo(sampleDeviceDatabase()).path() + QStringLiteral("/Templates/Dovizero/");
    const struct
    {
        QString path;
        bool isTemplate;
    } shipped[] = {
        {programDir() + QStringLiteral("/Template/BEXOL-4.egr"), true},
        {templates + QStringLiteral("Vistrel1.egr"), true},
        {templates + QStringLiteral("KorvanHotel.egr"), true},
        {sampleDir() + QStringLiteral("/Projects/Vistrel1.egr"), false},
        {sampleLayout(), false},
    };
    for (const auto &layout : shipped) {
        SCOPED_TRACE(layout.path.toStdString());
        EXPECT_EQ(scalar(layout.path, "SELECT count(*) FROM RequestedButton WHERE Justification NOT IN "
                                      "(1010, 1020, 1030, 2010, 2020, 2030, 3010, 3020, 3030)"),
                  0);
        // A failed open ends the whole test, so the layouts after it go unchecked. The panel is
        // fetched only after the open, so that it belongs to this layout.
        ASSERT_TRUE(doc().OpenLayoutFile(layout.path)) << shownTexts().join('\n').toStdString();
        CPanelVirevevo &p = panel();
        int texts = 0;
        for (int i = 1; i <= p.LastAreaIndex(); ++i) {
            const CAreaVirevevo &area = *p.Area(i);
            if (!area.IsVisible || (area.TextLine1.isEmpty() && area.TextLine2.isEmpty()))
                continue;
            ++texts;
            doc().m_nEditedArea = i; // the area the fit check measures
            EXPECT_EQ(area.FitTextToArea(), 0) << "area " << i << " " << area.TextLine1.toStdString();
        }
        doc().m_nEditedArea = 0;
        // Without this minimum, a layout that loaded no texts would pass the fit check unmeasured.
        EXPECT_GE(texts, 4);
        CVirevevoView &view = app.GetMainFrame()->GetActiveView();
        view.resize(700, 700);
        // Vistrel1.egr occurs twice in the list, so the suffix keeps shipped-Vistrel1-template
        // apart from shipped-Vistrel1.
        keepTestPicture(view.viewport()->grab().toImage(),
                        QStringLiteral("shipped-") + QFileInfo(layout.path).completeBaseName()
                            + (layout.isTemplate ? QStringLiteral("-template") : QString()));
        const SOrderInfo &order = doc().m_OrderInfo;
        // Works both ways: a template needs all three fields blank, while a project or sample
        // needs at least one filled, so a dealer name alone is enough.
        EXPECT_EQ(order.DealerName.isEmpty() && order.DealerOrderNumber.isEmpty() && order.Quantity == 0,
                  layout.isTemplate);
    }
}

} // namespace
