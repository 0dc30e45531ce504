#pragma once

#include <QPageLayout>
#include <QPoint>

#include <optional>

struct SPanelInfo;

// Where and how a panel is printed: the page's origin and the paper's orientation.
namespace PrintLayoutRules {

// The page origin's distance from the printable area's left edge, in pixels of a 300 DPI
// printer: 475, or 118 for wide cuttable panels, the LUMOVA models and panel types 15
// and 16. The top is always 150.
int PageOriginX(const SPanelInfo &info, bool cuttable);
inline constexpr int PageOriginY = 150;

// The page origin in device pixels of a printer of `dpiX` by `dpiY`: the same place on
// the paper whatever the printer's resolution.
QPoint PageOrigin(const SPanelInfo &info, bool cuttable, double dpiX, double dpiY);

// The orientation a job takes. With the device database's print options: the model's
// own when it forces one, else none (the printer keeps what it has). Without them:
// landscape for a cuttable or paper-cut panel wider than 8 inches (not the BEXOL-6, not
// panel type 4), else portrait.
std::optional<QPageLayout::Orientation> Orientation(const SPanelInfo &info, bool hasPrintOptions, bool cuttable,
                                                    bool paperCut);

} // namespace PrintLayoutRules
