#pragma once

#include "ModelFamilyFixture.h"
#include "ScriptedViewOptions.h"

#include "virevevo/models/vistrel/PanelVistrel1.h"

// The sample's VISTREL-1 layout (data/layout/vistrel1.sql): caps 91 and 92 combined into
// 106, 93 and 96 into 111 under text area 21, cap 97 hidden with 175 in its place.
inline QString sampleVistrelLayout()
{
    return sampleDir() + QStringLiteral("/Projects/Vistrel1.egr");
}

// The coloured-cap keypad of the sample device database, made as a new layout is. Its
// text areas are 1..15 (three columns of five rows), their caps 91..105; 106..110 are the
// long caps side by side, 111 and 112 the ones one above the other (text areas 21 and 22),
// 16 and 17 the long text areas; 169..188 the derived text areas.
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);

class Vistrel1Fixture : public ModelFamilyFixture
{
protected:
    static constexpr int WhiteFaceplate = 6100;
    static constexpr int BlackFaceplate = 6101;

    // Areas hidden, as the main window starts.
    Vistrel1Fixture() { options.areas = false; }

    CPanelVistrel1 &loadVistrel(int finishId = 0)
    {
        load(QStringLiteral("VISTREL-1"), finishId);
        doc->SetViewOptions(&options);
        return vistrel();
    }
    CPanelVistrel1 &loadVistrelFrom(const QString &deviceFolder)
    {
        open(deviceFolder);
        loadInto(QStringLiteral("VISTREL-1"));
        doc->SetViewOptions(&options);
        return vistrel();
    }
    CPanelVistrel1 &vistrel() { return dynamic_cast<CPanelVistrel1 &>(panel()); }
    CAreaVistrel1 &cap(int i) { return *vistrel().CapArea(i); }

    // The panel as the window draws it with the View options of `options`.
    QImage renderWith(const QString &name)
    {
        QImage image(displaySize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintContext dc(painter, PaintContext::Device::Screen, 96, 96);
            RenderPanel(panel(), *doc,
                        RenderTarget::of(RenderTarget::Kind::Window, dc, {0, 0, image.width(), image.height()}, *doc));
        }
        keepTestPicture(image, name);
        return image;
    }

    // A rectangle of layout units in display units (a pixel each).
    QRect onScreen(RECT r) const
    {
        doc->m_pPanel->ScaleRectForDisplay(&r);
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    QPoint centreOf(const RECT &r) const { return onScreen(r).center(); }

    // A click as the view sends it, at the centre of an area's cap or text rectangle.
    void click(int index, bool control = false)
    {
        const CAreaVirevevo &a = area(index);
        const QPoint p = centreOf(a.IsButton ? a.HitRect : a.Rect);
        panel().OnButtonUp(control ? 0x0008u : 0u, p.x(), p.y(), nullptr);
    }

    ScriptedViewOptions options;

    std::vector<int> selected()
    {
        std::vector<int> indices;
        for (int i = 1; i <= panel().LastAreaIndex(); ++i) {
            if (area(i).IsSelected)
                indices.push_back(i);
        }
        return indices;
    }
};
