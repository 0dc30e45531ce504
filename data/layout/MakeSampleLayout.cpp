// Makes the bundled sample layout as a dealer would: a new layout of the sample touch
// panel, its texts, fonts and order, saved by the program's own save, so that the file
// is exactly what the program writes (position codes, snapshot and all). The template
// layouts of the sample device database are made the same way, each for its own model,
// without an order: every layout made from a template would carry it. A layout written
// from SQL text is opened and saved again the same way (`--from`), so that what ships is
// the program's own file. Every text passes the program's own fit check, or the build
// stops and names it.
//   dovizero-samplelayout <device database folder> <program folder> <layout to write> [model]
//   dovizero-samplelayout <device database folder> <program folder> <layout to write> --from <layout> [--template]
#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "virevevo/document/DocumentHost.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/models/PanelFamilies.h"
#include "virevevo/panel/areas/AreaVirevevo.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Every message the document shows is a reason the sample cannot be made.
class StderrMessages : public IMessageService
{
public:
    int show(const QString &text, const QString &, MessageIcon, MessageButtons) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++count;
        return IDOK;
    }
    int count = 0;
};

// A template is saved as a host saves a layout: with no order to ask for.
class TemplateHost : public IDocumentHost
{
public:
    bool isEmbedded() const override { return true; }
    bool fireEvent(PanelEvent, const SVirevevoEventInfo &) override { return true; }
};

struct AreaText
{
    const char *line1;
    const char *line2;
    int horizontal;
    int vertical;
    int weight;
};

// Bottom-centred captions of two stacked lines and single lines at other positions, so
// that the file holds several position codes.
constexpr AreaText kAreas[] = {
    {"Lobby", "On", 1, 8, 700},
    {"Bar", "Lights", 1, 8, 400},
    {"Stage", "", 0, 4, 400},
    {"Night", "", 2, 0, 400},
};

// A dealer's order, as the sample layout keeps it.
void fillSampleOrder(SOrderInfo &order)
{
    order.DealerName = QStringLiteral("Northwind Controls");
    order.DealerAddressLine1 = QStringLiteral("12 Harbour Road");
    order.DealerAddressLine2 = QStringLiteral("Suite 4");
    order.DealerAddressLine3 = QStringLiteral("Portland, OR 97201");
    order.DealerOrderNumber = QStringLiteral("NW-1042");
    order.OrderDescription = QStringLiteral("Engrave in white on black.");
    order.ProjectName = QStringLiteral("Harbour Hotel");
    order.ProjectLocation = QStringLiteral("Lobby");
    order.ProjectDescription = QStringLiteral("Lobby lighting keypad");
    order.Quantity = 2;
}

// Whether every text of the panel passes the fit check of the text dialog, which
// measures the area being edited at the model's own text heights; each that does not is
// told.
bool allTextsFit(CVirevevoDoc &doc)
{
    CPanelVirevevo &panel = *doc.m_pPanel;
    bool fit = true;
    for (int i = 1; i <= panel.LastAreaIndex(); ++i) {
        const CAreaVirevevo &area = *panel.Area(i);
        if (!area.IsVisible || (area.TextLine1.isEmpty() && area.TextLine2.isEmpty()))
            continue;
        doc.m_nEditedArea = i;
        if (const int result = area.FitTextToArea()) {
            std::fprintf(stderr, "The text \"%s\"/\"%s\" does not fit area %d (%#x).\n", qPrintable(area.TextLine1),
                         qPrintable(area.TextLine2), i, result);
            fit = false;
        }
    }
    doc.m_nEditedArea = 0;
    return fit;
}

// The sample's texts on the first areas of its new layout; a template's stand centred,
// where a dealer starts from, the sample's at several positions.
void typeSampleTexts(CPanelVirevevo &panel, bool centred)
{
    int i = 1;
    for (const AreaText &text : kAreas) {
        CAreaVirevevo *area = panel.Area(i++);
        if (!area)
            break;
        area->TextLine1 = QString::fromLatin1(text.line1);
        area->TextLine2 = QString::fromLatin1(text.line2);
        area->NumTextLines = text.line2[0] ? 2 : 1;
        area->IsVertical = text.line2[0] ? 1 : 0;
        area->JustificationHorz = centred ? 1 : text.horizontal;
        area->JustificationVert = centred ? 4 : text.vertical;
        area->LogFont1.lfWeight = text.weight;
        area->LogFont1.lfHeight = area->LogFont2.lfHeight = 80;
    }
}

QString deviceDbVersion(const QString &folder)
{
    QFile file(folder + QStringLiteral("/version.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

int main(int argc, char **argv)
{
    const bool remade = argc >= 6 && std::strcmp(argv[4], "--from") == 0;
    const bool makingTemplate = remade ? argc == 7 && std::strcmp(argv[6], "--template") == 0 : argc == 5;
    if (remade ? argc != 6 && !makingTemplate : argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: %s <device database folder> <program folder> <layout> [model | --from <layout> [--template]]\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString deviceFolder = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
    const QString target = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    const QString model = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("KORVAN-1");

    // A registry of this run only: the build never touches the user's settings.
    QTemporaryDir registry;
    qputenv("DOVIZERO_REGISTRY_DIR", registry.path().toUtf8());
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, RegistryPaths::DeviceDatabase);
    key.setValue(QStringLiteral("TalvorinDBPath"), deviceFolder);
    key.setValue(QStringLiteral("Version"), deviceDbVersion(deviceFolder));
    RegisterAllPanelFamilies();

    StderrMessages messages;
    TemplateHost templateHost;
    CVirevevoDoc doc(makingTemplate ? &templateHost : nullptr, &messages);
    doc.m_strProgramFolder = programFolder;
    const QString source = remade ? QDir(QString::fromLocal8Bit(argv[5])).absolutePath() : QString();
    if (remade ? !doc.OpenLayoutFile(source) : !doc.NewProjectForModel(model) || !doc.m_pPanel) {
        std::fprintf(stderr, "The sample panel %s could not be made.\n", qPrintable(remade ? source : model));
        return 1;
    }
    // A template's layouts are each a dealer's own: it carries no order, not even the
    // placeholder a new layout starts with.
    if (makingTemplate)
        doc.m_OrderInfo = SOrderInfo{};
    else if (!remade)
        fillSampleOrder(doc.m_OrderInfo);
    if (!remade)
        typeSampleTexts(*doc.m_pPanel, makingTemplate);
    if (!allTextsFit(doc))
        return 1;

    // As in the program's window: texts shown, and the panel told that they changed.
    doc.ShowTextEvent.raise(true);
    doc.m_pPanel->SetTextEvent.raise();

    QFile::remove(target);
    if (!doc.SaveLayout(target) || messages.count != 0) {
        std::fprintf(stderr, "The sample layout could not be saved to %s.\n", qPrintable(target));
        return 1;
    }
    return 0;
}
