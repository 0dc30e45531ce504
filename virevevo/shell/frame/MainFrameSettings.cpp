/*
 * Reads and writes the View options and the window's placement in the local machine's registry.
 * Whatever is missing there falls back to bars and outlines shown and to the first window's
 * rectangle. The placement is stored as four edges, while Qt works with a corner and a size, so
 * saving and restoring must convert in matching ways. Restoring only notes in m_bStartMaximized
 * that the window was maximised; ActivateFrame applies it on showing.
 */
#include "virevevo/shell/frame/MainFrame.h"

#include "platform/Registry.h"
#include "virevevo/document/RegistryPaths.h"
#include "virevevo/document/VirevevoDoc.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString &kViewMenu = RegistryPaths::ViewMenu;
const QString kWindowPos = RegistryPaths::Program + QStringLiteral("\\WindowPos");

// The show commands and the placement flag of the stored placement.
constexpr quint32 kShowNormal = 1;
constexpr quint32 kShowMinimized = 2;
constexpr quint32 kShowMaximized = 3;
// Goes into Flags, not ShowCmd, so sharing the value 2 with kShowMinimized causes no clash.
constexpr quint32 kRestoreToMaximized = 2;

// The first window's rectangle: left 15, top 15, right 440, bottom 440.
constexpr int kFirstLeft = 15;
constexpr int kFirstTop = 15;
constexpr int kFirstWidth = 425;
constexpr int kFirstHeight = 425;

} // namespace

void CMainFrame::LoadViewMenuFlags()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kViewMenu);
    const auto flag = [&](const char *name) {
        // Only a stored 0 hides something: a key that cannot be opened and a missing value both
        // count as shown.
        return !key.isOpen() || key.dwordValue(QString::fromLatin1(name)).value_or(1) != 0;
    };
    m_bShowLines = flag("ShowLines");
    m_bShowToolBar = flag("ShowToolBar");
    m_bShowStatusBar = flag("ShowStatusBar");
    m_bShowAreas = flag("ShowAreas");
    m_bShowPanel = flag("ShowPanel");
    // Every run starts with the area text shown, whatever was stored.
    m_bShowText = true;
}

void CMainFrame::SaveViewMenuFlags() const
{
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kViewMenu);
    const std::pair<const char *, bool> flags[] = {{"ShowLines", m_bShowLines},     {"ShowToolBar", m_bShowToolBar},
                                                   {"ShowStatusBar", m_bShowStatusBar}, {"ShowText", m_bShowText},
                                                   {"ShowPanel", m_bShowPanel},     {"ShowAreas", m_bShowAreas}};
    for (const auto &[name, value] : flags)
        key.setValue(QString::fromLatin1(name), quint32(value ? 1 : 0));
}

namespace {

// The first window's rectangle, kept on the screen.
QRect firstWindowRect()
{
    const QRect first(kFirstLeft, kFirstTop, kFirstWidth, kFirstHeight);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // On a screen with 400 by 400 available from 0, 0, the rectangle shrinks to 385 by 385 at 15,
    // 15. Without a screen it stays whole.
    return screen ? first.intersected(screen->availableGeometry()) : first;
}

} // namespace

void CMainFrame::PlaceFirstWindow()
{
    setGeometry(firstWindowRect());
}

void CMainFrame::RestoreWindowPlacement()
{
    const RegistryKey key = RegistryKey::open(RegistryHive::LocalMachine, kWindowPos);
    QRect normal = firstWindowRect();
    quint32 showCmd = kShowNormal;
    if (key.isOpen()) {
        const auto value = [&](const char *name, int fallback) {
            // The registry holds unsigned numbers, and the casts carry negative edges through: a
            // left of -8 is stored as 4294967288 and read back as -8.
            return static_cast<int>(key.dwordValue(QString::fromLatin1(name)).value_or(quint32(fallback)));
        };
        const int left = value("Left", kFirstLeft);
        const int top = value("Top", kFirstTop);
        const int right = value("Right", kFirstLeft + kFirstWidth);
        const int bottom = value("Bottom", kFirstTop + kFirstHeight);
        // Crossed edges still give a window: left 300 and right 100 make a width of 1, not -200.
        normal = QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
        showCmd = static_cast<quint32>(value("ShowCmd", kShowNormal));
    }
    // A window that was maximised is placed at its normal rectangle and then maximised
    // when it is shown, so that restoring it gives the rectangle back.
    m_bStartMaximized = showCmd == kShowMaximized;
    setGeometry(normal);
}

void CMainFrame::SaveWindowPlacement() const
{
    // normalGeometry can be invalid, for instance before the window was shown; the current
    // geometry then stands in.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    quint32 flags = 0;
    quint32 showCmd = isMaximized() ? kShowMaximized : isMinimized() ? kShowMinimized : kShowNormal;
    if (isMinimized() && windowState().testFlag(Qt::WindowMaximized))
        flags = kRestoreToMaximized;
    // Minimised is never stored, so no run starts that way: a window minimised from maximised is
    // saved as 3, one minimised from normal as 1.
    if (flags == kRestoreToMaximized)
        showCmd = kShowMaximized;
    else if (showCmd == kShowMinimized)
        showCmd = kShowNormal;
    RegistryKey key = RegistryKey::create(RegistryHive::LocalMachine, kWindowPos);
    key.setValue(QStringLiteral("Flags"), flags);
    key.setValue(QStringLiteral("ShowCmd"), showCmd);
    key.setValue(QStringLiteral("Left"), quint32(normal.left()));
    key.setValue(QStringLiteral("Top"), quint32(normal.top()));
    // Left plus width, because QRect::right() is one less. Restoring takes right minus left, so 15
    // + 425 = 440 gives 425 back; with right() the window would lose a pixel on every run.
    key.setValue(QStringLiteral("Right"), quint32(normal.left() + normal.width()));
    key.setValue(QStringLiteral("Bottom"), quint32(normal.top() + normal.height()));
}

bool CMainFrame::GetShowExcludeWarning() const
{
    return m_doc.GetShowExcludeWarning();
}
