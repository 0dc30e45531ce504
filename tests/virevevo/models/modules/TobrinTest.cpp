#include "ModulesFixture.h"

#include "virevevo/panel/drawing/ProgramBitmaps.h"

namespace {

using TobrinRemotes = ModulesFixture;

// The pixels in which two pictures of one size differ.
QList<QPoint> differences(const QImage &a, const QImage &b)
{
    QList<QPoint> found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                found << QPoint(x, y);
        }
    }
    return found;
}

// The area's rectangle in display units.
QRect displayRect(const CAreaVirevevo &area)
{
    return QRect(QPoint(area.Rect.left / 10, -area.Rect.top / 10),
                 QPoint(area.Rect.right / 10 - 1, -area.Rect.bottom / 10 - 1));
}

// The outlines mark the pressed caps.
TEST_F(TobrinRemotes, TheRemotesShowTheirPictureAndOnlySomeOutlineTheCaps)
{
    const struct
    {
        const char *model;
        bool outlined;
    } remotes[] = {{"TOBRIN-1", false}, {"TOBRIN-2", true}, {"LORVEX-5", true}};
    for (const auto &r : remotes) {
        SCOPED_TRACE(r.model);
        load(QString::fromLatin1(r.model));
        for (int i = 1; i <= panel().LastAreaIndex(); ++i)
            area(i).DigitalFeedback = 1;
        const QImage shown = render(QString::fromLatin1(r.model)).convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            ProgramBitmaps::byId(doc->m_PanelInfo.PanelImageResId).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size());
        const QList<QPoint> drawn = differences(shown, picture);
        EXPECT_EQ(drawn.isEmpty(), !r.outlined) << drawn.size();

        // Every cap of the device database stands on a cap of the picture, and what is
        // drawn over the picture is on the caps.
        const QColor capColour = picture.pixelColor(displayRect(area(1)).center());
        for (int i = 1; i <= panel().LastAreaIndex(); ++i)
            EXPECT_EQ(picture.pixelColor(displayRect(area(i)).center()), capColour) << i;
        for (const QPoint &p : drawn) {
            bool onCap = false;
            for (int i = 1; i <= panel().LastAreaIndex() && !onCap; ++i)
                onCap = displayRect(area(i)).adjusted(-2, -2, 2, 2).contains(p);
            ASSERT_TRUE(onCap) << p.x() << "," << p.y();
        }
    }
}

} // namespace
