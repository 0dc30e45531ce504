/*
 * Runs the shipping label command against a dialog that answers by script, so that a save, a
 * cancel and a failed write can be checked without a window. The scripted dialog keeps the bytes
 * it was given, and the saved file is compared with them. A last test works on the real window and
 * then prints the label to a PDF, which the pdftoppm tool turns into pixels to be counted.
 */
#include "OutputFixture.h"
#include "TestPictures.h"

#include "platform/pictures/EmfFile.h"
#include "virevevo/output/ShippingLabelCommand.h"
#include "virevevo/output/ShippingLabelDialog.h"

#include <QDir>
#include <QFile>

namespace {

class ScriptedLabelDialog : public IShippingLabelDialog
{
public:
    // Keeps the label before answering, so a test can read it after a cancel too.
    bool showLabel(const QByteArray &label) override
    {
        shown = label;
        return save;
    }
    QString promptSavePath(const QString &suggestedName) override
    {
        suggested = suggestedName;
        return path;
    }

    bool save = true;
    QString path;
    QByteArray shown;
    QString suggested;
};

class ShippingLabelCommandTest : public OutputTest
{
protected:
    // This body runs after the members are built, so the command is already bound to the document
    // when the sample is opened.
    ShippingLabelCommandTest()
    {
        openSample();
        dialog.path = dir.filePath(QStringLiteral("label.emf"));
    }

    // Declared before the command, which is given a reference to it.
    ScriptedLabelDialog dialog;
    ShippingLabelCommand command{*doc, dialog};
};

TEST_F(ShippingLabelCommandTest, SaveWritesTheLabelShownUnderTheModelsName)
{
    ASSERT_TRUE(command.Run());
    EXPECT_EQ(dialog.suggested, "KORVAN-1.emf");
    QFile file(dialog.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The label shown, described as the shipping label.
    EXPECT_EQ(file.readAll(), Emf::withDescription(dialog.shown, QStringLiteral("Shipping Label")));
    EXPECT_FALSE(dialog.shown.isEmpty());
}

TEST_F(ShippingLabelCommandTest, CancelWritesNothingAndAFailedWriteIsReported)
{
    dialog.save = false;
    EXPECT_FALSE(command.Run());
    EXPECT_FALSE(QFile::exists(dialog.path));

    dialog.save = true;
    // Nothing here creates the folder "missing", and opening a file for writing does not create
    // its parent folder, so the write fails.
    dialog.path = dir.filePath(QStringLiteral("missing/label.emf"));
    EXPECT_FALSE(command.Run());
    // One message in total also proves that the cancelled run above reported nothing.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("could not be saved")));
}

TEST_F(ShippingLabelCommandTest, TheWindowShowsTheLabelOnItsFrameAndPrintsItFourByTwoInches)
{
    ASSERT_TRUE(doc->DrawShippingLabel());
    QPrinter printer(QPrinter::HighResolution);
    COrderShippingLabelDialog window(printer, dialogs);
    window.SetLabel(doc->m_ShippingLabel.Label);
    window.resize(620, 420);
    window.show();
    const QImage shot = window.grab().toImage();
    keepTestPicture(shot, QStringLiteral("shipping-label-dialog"));
    const QRectF label = COrderShippingLabelDialog::LabelRect(QSizeF(620, 320), 96, 96);
    // Four by two inches at 96 dots per inch: 4 * 96 = 384 and 2 * 96 = 192.
    EXPECT_EQ(label.size(), QSizeF(384, 192));
    // Half of the height of 320 is 160; the label's centre stands 0.29 inch higher, at about
    // 132.2.
    EXPECT_NEAR(label.center().y(), 160 - 0.29 * 96, 0.5);

    const QString pdf = printToPdf(printer, QStringLiteral("label.pdf"));
    // Set before painting, so that the origin is the paper's corner and not that of the printable
    // area.
    printer.setFullPage(true);
    ASSERT_TRUE(PrintShippingLabel(printer, doc->m_ShippingLabel.Label));
    const QString page = dir.filePath(QStringLiteral("label-print"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, page});
    const QImage printed(page + QStringLiteral(".png"));
    ASSERT_FALSE(printed.isNull());
    // All the ink within 4 x 2 inches of the page's top left, at 100 pixels an inch.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            // Four inches are columns 0 to 399; one more column and row are allowed for a blurred
            // edge.
            if (printed.pixelColor(x, y).lightness() < 128)
                ++(x < 401 && y < 201 ? inside : outside);
        }
    }
    // A blank page would pass the check for ink outside, so a minimum inside is asked for as well.
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outside, 0);
}

} // namespace
