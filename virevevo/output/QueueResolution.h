#pragma once

#include <QPrintEngine>
#include <QStringList>

#include <optional>

class QPrinter;

// The resolution a print queue prints at. Qt gives a printer on a queue the resolution
// of its printer mode (1200 DPI for high resolution) whatever the device does, while
// page counts, raster heights and picture scales must follow the device. Where the
// device's lines fall is the vertical resolution, so that is the one taken.

// Where Qt's CUPS print engine keeps the queue options chosen in the print dialog's
// properties (name, value, name, value...).
inline constexpr auto kQueueOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A resolution as print queues name it: "600dpi", "300x600dpi", "118dpcm"; none for
// a name that is no resolution ("Draft", "High").
std::optional<int> ResolutionOfChoice(const QString &choice);

// The "Resolution" among a printer's queue options: what the user chose in the print
// dialog's properties.
std::optional<int> ChosenResolution(const QStringList &queueOptions);

// Lays out the printer's jobs at its queue's resolution: the one chosen in Print Setup,
// else the queue's default. A printer that writes a file keeps the resolution it was
// given, and so does one whose queue tells none.
void UseQueueResolution(QPrinter &printer);
