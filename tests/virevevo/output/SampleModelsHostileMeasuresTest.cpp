#include "ModelFamilyFixture.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// Every model with the sizes a hostile layout or device database may state: the largest
// panel, fonts of the largest height either way, text heights and line heights of any
// size. On the screen and on a 1200-DPI printer they pass what an int holds; each model
// draws, prints and measures with them held to that range (under the sanitizers, without
// casting a value out of range).
class SampleModelsHostileMeasures : public ModelFamilyFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    void makeHostile(std::int32_t fontHeight)
    {
        doc->m_PanelInfo.PanelWidth = kHighest;
        doc->m_PanelInfo.PanelHeight = kHighest;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            CAreaVirevevo *a = panel().Area(i);
            if (!a)
                continue;
            a->TextLine1 = QStringLiteral("HOSTILE");
            a->TextLine2 = QStringLiteral("TWO");
            a->IsVisible = 1;
            a->LogFont1.lfHeight = fontHeight;
            a->LogFont2.lfHeight = fontHeight;
            a->ArialFontHeightMM = 1e300;
            a->TalvorinFontHeightMM = 1e300;
            a->LineHeightIN = 1e300;
        }
    }
};

std::vector<std::string> everyModel()
{
    std::vector<std::string> models;
    for (const QString &model : column(sampleDeviceDatabase(), "SELECT Panel_Name FROM \"Dovizero Definitions\""))
        models.push_back(model.toStdString());
    return models;
}

TEST_P(SampleModelsHostileMeasures, DrawsPrintsAndMeasuresWithinRange)
{
    load(QString::fromStdString(GetParam()));
    for (const std::int32_t fontHeight : {kHighest, -kHighest}) {
        makeHostile(fontHeight);
        for (const int dpi : {96, 1200}) {
            SCOPED_TRACE(QStringLiteral("font %1, %2 DPI").arg(fontHeight).arg(dpi).toStdString());
            QImage image(200, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            const bool screen = dpi == 96;
            PaintContext dc(painter, screen ? PaintContext::Device::Screen : PaintContext::Device::Printer, dpi, dpi);
            if (screen) {
                RenderTarget target = RenderTarget::of(RenderTarget::Kind::Window, dc, {0, 0, 200, 200}, *doc);
                target.showAreas = true;
                RenderPanel(panel(), *doc, target);
            } else {
                dc.setMapping(PaintContext::Mapping::HiEnglish);
                panel().DrawPanelPrint(dc, 1, 2);
            }
            LOGFONT font;
            font.lfFaceName = QStringLiteral("Arial");
            font.lfHeight = fontHeight;
            EXPECT_GE(panel().MeasureAreaTextExtent(QStringLiteral("HOSTILE"), font, &dc).cx, 0) << "a width";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, SampleModelsHostileMeasures, ::testing::ValuesIn(everyModel()),
                         [](const ::testing::TestParamInfo<std::string> &model) {
                             std::string name = model.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
