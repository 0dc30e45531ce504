/*
 * Finds the vertical resolution of a print queue and lays the printer out at it. The options
 * chosen in the dialog are asked first, then the user's default for the queue, then the device's
 * default from CUPS. Each step gives nothing when it finds no usable value, and the next one is
 * tried.
 */
#include "virevevo/output/QueueResolution.h"

#include <QPrinter>
#include <QRegularExpression>

#include <cups/cups.h>

#include <cmath>
#include <memory>

namespace {

// Rounded rather than cut off: 118 per centimetre is 299.72 per inch and must give 300, not 299.
int perInch(int value, bool perCentimetre)
{
    return perCentimetre ? int(std::lround(value * 2.54)) : value;
}

// A destination from cupsGetNamedDest is a list of one, hence the count of 1.
struct DestinationsFreed
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};

struct DestinationInfoFreed
{
    void operator()(cups_dinfo_t *info) const { cupsFreeDestInfo(info); }
};

// The queue's default: the user's own default for it, else the device's.
std::optional<int> queueDefault(const QString &printerName)
{
    // Qt names an instance of a queue "queue/instance".
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, DestinationsFreed> dest(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!dest)
        return std::nullopt;
    // An own default that does not read as a resolution falls through to the device's.
    if (const char *own = cupsGetOption("Resolution", dest->num_options, dest->options)) {
        if (const std::optional<int> dpi = ResolutionOfChoice(QString::fromLocal8Bit(own)))
            return dpi;
    }
    const std::unique_ptr<cups_dinfo_t, DestinationInfoFreed> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return std::nullopt;
    // The attribute belongs to `info`, so it must be read before `info` is freed.
    ipp_attribute_t *resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution");
    if (!resolution)
        return std::nullopt;
    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    ippGetResolution(resolution, 0, &vertical, &units);
    const int dpi = perInch(vertical, units == IPP_RES_PER_CM);
    return dpi > 0 ? std::optional<int>(dpi) : std::nullopt;
}

} // namespace

std::optional<int> ResolutionOfChoice(const QString &choice)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,4})(?:\\s*x\\s*(\\d{1,4}))?\\s*(dpi|dpcm)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(choice);
    if (!match.hasMatch())
        return std::nullopt;
    // With two numbers the second, vertical one counts: "300x600dpi" gives 600, "600dpi" gives
    // 600.
    const int value = match.captured(2).isEmpty() ? match.captured(1).toInt() : match.captured(2).toInt();
    const int dpi = perInch(value, match.captured(3).compare(QLatin1String("dpcm"), Qt::CaseInsensitive) == 0);
    return dpi > 0 ? std::optional<int>(dpi) : std::nullopt;
}

std::optional<int> ChosenResolution(const QStringList &queueOptions)
{
    // Steps over name and value pairs, ignoring a last name without a value. The first
    // "Resolution" decides, readable or not.
    for (qsizetype i = 0; i + 1 < queueOptions.size(); i += 2) {
        if (queueOptions[i] == QLatin1String("Resolution"))
            return ResolutionOfChoice(queueOptions[i + 1]);
    }
    return std::nullopt;
}

void UseQueueResolution(QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        return;
    std::optional<int> dpi = ChosenResolution(printer.printEngine()->property(kQueueOptionsProperty).toStringList());
    if (!dpi)
        dpi = queueDefault(printer.printerName());
    // Must happen before a painter begins on the printer to take effect.
    if (dpi)
        printer.setResolution(*dpi);
}
