// The FTP server's listing decides the name a downloaded file takes in the user's
// folder: any bytes must give no entry or a name that stays inside the folder, without
// a crash or an overflow.
#include "restivo/core/FtpListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto listed = ParseListedFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!listed)
        return 0;
    const QString &name = listed->name;
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)) || (listed->size && *listed->size < 0))
        __builtin_trap();
    return 0;
}
