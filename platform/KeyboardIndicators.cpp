/*
 * Follows the keyboard's lock lights over an X connection of its own. Open makes the connection,
 * and the constructor asks for light events and takes a first reading. From then on the socket
 * notifier calls ReadEvents, which reads the lights again and emits changed only when they differ
 * from m_lit.
 */
#include "platform/KeyboardIndicators.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

#include <iterator>

namespace {

// The keyboard extension's names of the lights, in the order of the Light values; a
// keymap without one leaves its light off.
const char *const kIndicatorNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};

} // namespace

KeyboardIndicators *KeyboardIndicators::Open(QObject *parent)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    int eventBase = 0, errorBase = 0, reason = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    // A second connection to Qt's display, so ReadEvents can empty its queue without taking events
    // Qt waits for.
    Display *display = XkbOpenDisplay(DisplayString(x11->display()), &eventBase, &errorBase, &major, &minor, &reason);
    if (!display)
        return nullptr;
    return new KeyboardIndicators(display, parent);
}

KeyboardIndicators::KeyboardIndicators(_XDisplay *display, QObject *parent)
    : QObject(parent)
    , m_display(display)
    , m_notifier(new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this))
{
    XInternAtoms(m_display, const_cast<char **>(kIndicatorNames), int(std::size(kIndicatorNames)), False,
                 m_names.data());
    XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                          XkbAllIndicatorsMask);
    // Read after the events are selected, so a change in between still raises one.
    m_lit = Query();
    connect(m_notifier, &QSocketNotifier::activated, this, &KeyboardIndicators::ReadEvents);
}

KeyboardIndicators::~KeyboardIndicators()
{
    // The notifier watches the connection's descriptor, so it goes before the display closes that.
    delete m_notifier;
    XCloseDisplay(m_display);
}

void KeyboardIndicators::ReadEvents()
{
    // Only the lights' events were asked for; their news is read afresh below.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
    const Lights lit = Query();
    if (lit == m_lit)
        return;
    m_lit = lit;
    emit changed(m_lit);
}

KeyboardIndicators::Lights KeyboardIndicators::Query() const
{
    Lights lit;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        int index = 0;
        Bool on = False;
        // Bit i stands for name i: Caps Lock and Scroll Lock lit give 1 | 4 = 5.
        if (XkbGetNamedIndicator(m_display, m_names[i], &index, &on, nullptr, nullptr) && on)
            lit |= Light(1 << i);
    }
    return lit;
}
