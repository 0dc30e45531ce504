#include "virevevo/shell/frame/ShellIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSvgRenderer>

// The drawings are compiled into the shell's static library, whose resources are
// registered only when asked for.
static void initShellResources()
{
    Q_INIT_RESOURCE(dovizero);
}

namespace {

// Our own drawings are SVG; they are rendered here so that no icon-engine plugin is
// needed.
QIcon svgIcon(const QString &resource, std::initializer_list<int> sizes)
{
    initShellResources();
    QSvgRenderer renderer(resource);
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon themed(const char *name, const QIcon &fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

QIcon themed(const char *name, const QStyle *style, QStyle::StandardPixmap fallback)
{
    return themed(name, style->standardIcon(fallback));
}

constexpr std::initializer_list<int> kToolBarSizes{16, 24, 32};

} // namespace

namespace ShellIcons {

QIcon Program()
{
    return svgIcon(QStringLiteral(":/dovizero/dovizero.svg"), {16, 24, 32, 48, 64, 128, 256});
}

QIcon AreaOutlines()
{
    return svgIcon(QStringLiteral(":/dovizero/area-outlines.svg"), kToolBarSizes);
}

QIcon FileNew(const QStyle *style)
{
    return themed("document-new", style, QStyle::SP_FileIcon);
}

QIcon FileOpen(const QStyle *style)
{
    return themed("document-open", style, QStyle::SP_DialogOpenButton);
}

QIcon FileSave(const QStyle *style)
{
    return themed("document-save", style, QStyle::SP_DialogSaveButton);
}

QIcon Print()
{
    // The styles draw no printer.
    return themed("document-print", svgIcon(QStringLiteral(":/dovizero/print.svg"), kToolBarSizes));
}

QIcon HelpContents(const QStyle *style)
{
    return themed("help-contents", style, QStyle::SP_MessageBoxQuestion);
}

QIcon EmailDocument()
{
    return themed("mail-send", svgIcon(QStringLiteral(":/dovizero/email.svg"), kToolBarSizes));
}

} // namespace ShellIcons
