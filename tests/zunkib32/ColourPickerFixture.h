#pragma once

#include "ColourPopup.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessageService.h"
#include "TestEnvironment.h"
#include "zunkib32/ColourChangedEvent.h"
#include "zunkib32/Zunkib32.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// Records the colours the popup announces to its parent.
class ColourChangeRecorder : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == ZunkColourChangedEvent::EventType)
            colours.push_back(static_cast<ZunkColourChangedEvent *>(event)->colour());
        return false;
    }
    std::vector<COLORREF> colours;
};

// Mouse and keys as the popup receives them while it holds the input.
inline void moveTo(CColourPopup &popup, QPoint local)
{
    QMouseEvent move(QEvent::MouseMove, local, popup.mapToGlobal(local), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&popup, &move);
}

inline void moveTo(CColourPopup &popup, CColourPopup::Cell cell)
{
    moveTo(popup, popup.cellRect(cell).center());
}

inline void clickAt(CColourPopup &popup, QPoint local)
{
    const QPoint global = popup.mapToGlobal(local);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&popup, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&popup, &up);
}

inline void press(CColourPopup &popup, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&popup, &down);
    }
}

// A parent window, scripted dialogs and messages, and zunkGetColor driven by a script
// that runs once the popup is up.
class ColourPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = zunkSetServices({&dialogs, &messages, nullptr});
        parent = std::make_unique<QWidget>();
        parent->setGeometry(100, 100, 300, 200);
        parent->show();
        parent->installEventFilter(&changes);
    }

    void TearDown() override
    {
        parent.reset();
        zunkSetServices(m_previous);
    }

    // Runs zunkGetColor with `script` working the popup; a popup the script leaves open
    // is closed after a few seconds so that a fault fails the test rather than hangs it.
    int pick(int paletteType, unsigned flags, const std::function<void(CColourPopup &)> &script,
             QPoint at = QPoint(120, 140))
    {
        QTimer::singleShot(0, parent.get(), [&] {
            auto *popup = parent->findChild<CColourPopup *>();
            if (!popup) {
                ADD_FAILURE() << "no popup";
                return;
            }
            shownGeometry = popup->geometry();
            script(*popup);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the popup was left open";
            if (auto *popup = parent->findChild<CColourPopup *>())
                popup->close();
        });
        watchdog.start(5000);
        return zunkGetColor(parent.get(), at.x(), at.y(), &colour, &special, flags, &alpha, paletteType);
    }

    TemporaryRegistry registry;
    ScriptedDialogs dialogs;
    ScriptedMessageService messages;
    ColourChangeRecorder changes;
    std::unique_ptr<QWidget> parent;

    COLORREF colour = RGB(255, 255, 255);
    short special = 0;
    int alpha = 255;
    QRect shownGeometry;

private:
    ZunkibServices m_previous;
};
