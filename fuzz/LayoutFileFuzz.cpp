// Layout files arrive by e-mail: any bytes given as a layout file must be read or
// refused without a crash, a hang or a write. Each input is written to a file and read
// through every reader of the layout file.
#include "platform/dao/DaoException.h"
#include "virevevo/document/LayoutFileReader.h"
#include "virevevo/document/LayoutFileRecordsets.h"
#include "virevevo/records/PanelInfo.h"
#include "virevevo/records/PaperGroupTitle.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.egr"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        LayoutFileReader reader(path);
        QString templateVersion;
        reader.ReadTemplateVersion(&templateVersion);
        PanelInforRecordSet panelInfo;
        reader.ReadPanelInfo(&panelInfo, templateVersion);
        const int formatVersion = reader.ReadFormatVersion();
        SOrderInfo order;
        reader.ReadOrderInfo(&order, formatVersion);
        const auto ignore = [](const SSavedAreaColumns &, const SCutPathColumns &) {};
        reader.ReadAreas(ignore);
        reader.HasButtonText();
        std::vector<SSavedCapRow> caps;
        reader.ReadAreas(ignore, &caps);
        reader.ReadPhysicalButtons();
        reader.ReadFonts();
        std::list<SPaperGroupTitle> titles;
        reader.ReadGroupTitles(&titles);
    } catch (const CDaoException &) {
        // A refused file is a correct answer.
    }
    return 0;
}
