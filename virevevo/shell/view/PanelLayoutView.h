#pragma once

#include "virevevo/panel/rows/FinishChoice.h"
#include "virevevo/records/LayoutControlSettings.h"
#include "virevevo/records/PanelLayoutInfo.h"

#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The panel-layout chooser: a child window of the panel view that shows the panel's
// alternative button layouts as thumbnails. The view creates it through a factory and
// places, sizes and fills it; what it draws and how it is clicked is its own.
class IPanelLayoutView : public IPanelLayoutChooser
{
public:
    virtual QWidget *Widget() = 0;
    // Thumbnails are drawn at this factor of their size (embedded runs fit them to the
    // host's extent).
    virtual void SetZoom(double zoom) = 0;
    virtual void SetContentSize(const QSize &size) = 0;
    // Builds one thumbnail per layout.
    virtual void Fill(const SLayoutControlSettings &settings, const std::vector<SPanelLayoutInfo> &layouts) = 0;
};

using PanelLayoutViewFactory = std::function<std::unique_ptr<IPanelLayoutView>(QWidget *parent)>;
