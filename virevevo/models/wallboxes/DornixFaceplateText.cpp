#include "virevevo/models/wallboxes/DornixFaceplate.h"

#include "platform/painting/PaintContext.h"
#include "virevevo/panel/PanelDocument.h"
#include "virevevo/panel/drawing/PrintPages.h"
#include "virevevo/panel/SnapshotState.h"

namespace {

// Where the engraver's fixture holds the plate: the rasters' texts move by this much.
constexpr int FixtureShiftX = 1530;
constexpr int FixtureShiftY = -1750;

void shift(RECT &r, int dx, int dy)
{
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Moves every area's texts onto the engraver's fixture for the life of the scope.
class FixtureShift
{
public:
    explicit FixtureShift(CPanelVirevevo &panel) : m_panel(panel) { move(FixtureShiftX, FixtureShiftY); }
    ~FixtureShift() { move(-FixtureShiftX, -FixtureShiftY); }
    FixtureShift(const FixtureShift &) = delete;
    FixtureShift &operator=(const FixtureShift &) = delete;

private:
    void move(int dx, int dy)
    {
        for (CAreaVirevevo &area : m_panel.ButtonAreas()) {
            shift(area.Rect, dx, dy);
            shift(area.UpperRect, dx, dy);
            shift(area.LowerRect, dx, dy);
        }
    }
    CPanelVirevevo &m_panel;
};

// The program's warning box, shown also while the program runs embedded: standalone it
// is the document's warning, embedded the box the document shows there for a missing
// image, the same warning without the program's caption.
void showWarningAlsoEmbedded(const CPanelDocument &doc, const QString &text)
{
    if (doc.IsEmbedded())
        doc.ShowImageMessage(text);
    else
        doc.ShowWarning(text);
}

} // namespace

QColor CPanelDornixFaceplate::GetTextColor(bool printing) const
{
    if (printing || (ExportsAsPaper() && SnapshotState::InProgress(Doc())))
        return Qt::black;
    return Doc().m_rgbText.toQColor();
}

bool CPanelDornixFaceplate::EngravesOnFinish() const
{
    return Doc().m_rgbInlay == RgbColor{0, 0, 0};
}

bool CPanelDornixFaceplate::AcceptsLaserRasters()
{
    if (EngravesOnFinish())
        return true;
    showWarningAlsoEmbedded(Doc(), BlackOnlyMessage);
    return false;
}

void CPanelDornixFaceplate::PrintLaserRasters(PaintContext &dc)
{
    const CPanelDocument &doc = Doc();
    if (!AcceptsLaserRasters())
        return;
    if (!doc.GetShowText())
        return;
    const MappingScope scope(dc, PaintContext::Mapping::HiEnglish);
    const FixtureShift onFixture(*this);
    DrawAreasText(dc, PrintPages::PageInLogicalUnits(dc));
}
