#pragma once

#include <QFlags>
#include <QObject>

#include <array>

class QSocketNotifier;
struct _XDisplay;

// The keyboard's Caps Lock, Num Lock and Scroll Lock lights as the X server's keyboard
// extension keeps them, on a connection of its own that the server tells of every
// change. Only X11 can tell: under Wayland or without a display there is none.
class KeyboardIndicators : public QObject
{
    Q_OBJECT

public:
    enum Light { CapsLock = 1, NumLock = 2, ScrollLock = 4 };
    Q_DECLARE_FLAGS(Lights, Light)

    // Null where the platform cannot tell the lights; else owned by `parent`.
    static KeyboardIndicators *Open(QObject *parent);
    ~KeyboardIndicators() override;

    Lights Lit() const { return m_lit; }

signals:
    void changed(KeyboardIndicators::Lights lit);

private:
    KeyboardIndicators(_XDisplay *display, QObject *parent);
    void ReadEvents();
    Lights Query() const;

    _XDisplay *m_display;
    // The atoms of the three lights' names, in the order of the Light values.
    std::array<unsigned long, 3> m_names{};
    QSocketNotifier *m_notifier;
    Lights m_lit;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyboardIndicators::Lights)
