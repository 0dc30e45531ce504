#pragma once

#include "virevevo/document/DocumentHost.h"
#include "virevevo/panel/PanelEventInfo.h"
#include "virevevo/panel/PanelEvents.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class CAreaVirevevo;
class CVirevevoDoc;
class IAutomationShell;
class QDBusServiceWatcher;

// The document's outgoing events: the host's sinks, advised in order, and one firer per
// event. The document reaches it as its IDocumentHost, by the firer's name.
//
// Sinks are called one after the other, each answer awaited; while the program waits
// it serves the host's calls (a sink may call back) but takes no user input. A sink
// that fails or does not answer in time counts as a refusal; one that did not answer in
// time is not called again until it is advised anew. An event raised by such a
// call back is sent without waiting, and refused where it asks for consent.
class CAutomationEvents : public QObject, public IDocumentHost
{
    Q_OBJECT

public:
    using Kind = PanelEvents::Kind;
    using EventDef = PanelEvents::Definition;
    // The events of the program's one table; an event's number is its place from 1.
    static const std::vector<EventDef> &Table();

    // `embedded`: the program was started for embedding.
    CAutomationEvents(bool embedded, const QDBusConnection &connection, QObject *parent = nullptr);
    ~CAutomationEvents() override;

    // The document and the shell the firers read; the document is made with this object
    // as its host, so it is attached after both exist.
    void Attach(CVirevevoDoc *doc, IAutomationShell *shell);

    // ---- IDocumentHost ----
    bool isEmbedded() const override { return m_bEmbedded; }
    // Runs the event's firer with the fields of `info` it reads: points as the view has
    // them, areas as the current panel's own. The one dispatch of every event.
    bool fireEvent(PanelEvent event, const SVirevevoEventInfo &info) override;

    // ---- The host's sinks ----
    // The sink object `path` of the bus name `service`; 0 when it cannot be advised.
    quint32 Advise(const QString &service, const QString &path);
    bool Unadvise(quint32 cookie);
    int SinkCount() const { return int(m_sinks.size()); }
    // How long one sink may take to answer.
    void SetReplyTimeout(int milliseconds) { m_nReplyTimeoutMs = milliseconds; }
    // Set while a firer awaits a sink's answer.
    bool IsWaiting() const { return m_nWaiting > 0; }

    // ---- The embedded item: events reach the sinks only while it exists ----
    bool HasEmbeddedItem() const { return m_bHasEmbeddedItem; }
    void SetHasEmbeddedItem(bool exists) { m_bHasEmbeddedItem = exists; }

    // ---- Firers ----
    bool FireOnLButtonDown(int x, int y);
    bool FireOnLButtonUp(int x, int y);
    bool FireOnLButtonDblClick(int x, int y, int flags);
    bool FireOnLButtonDownA(int x, int y, int flags);
    bool FireOnLButtonUpA(int x, int y, int flags);
    bool FireOnRButtonDown(int x, int y, int flags);
    bool FireOnF1Key();
    bool FireOnDocumentModified();
    bool FireOnBezelChanged();
    bool FireOnButtonSelected(int x, int y);
    bool FireOnBezelChangedID();
    bool FireOnCombine(const CAreaVirevevo *first, const CAreaVirevevo *second);
    bool FireOnUnCombine(const CAreaVirevevo *area);
    bool FireOnConfigurationChanged();
    bool FireOnRemoveProgrammableCues(const std::list<const CAreaVirevevo *> &areas, int n, const QString &caption);
    bool FireOnTextChanged(const QString &line1, const QString &line2, int areaNumber);
    bool FireOnKeyDown(int key, int modifiers);
    bool FireOnKeyUp(int key, int modifiers);
    bool FireOnPanelLayoutChanged();
    bool FireOnLocalModeChanged(int mode);
    bool FireOnPanelLayoutViewVisibilityChanged(int visible);
    bool FireOnSplit(const CAreaVirevevo *area);
    bool FireOnUnSplit(const std::list<const CAreaVirevevo *> &areas, int n);
    bool FireOnConfigurationLayoutChanged(const QString &action);
    bool FireQueryEvent(const QString &eventName);
    bool FireAreaListEvent(const std::list<const CAreaVirevevo *> &areas, int n, const QString &caption);
    // The right-button-up events go out without waiting for the sinks: the click has
    // been handled and the host's answer would not be read. The hit test runs here, on
    // the caller's thread. FALSE when nothing could be sent.
    bool PostRButtonUpEvent(int x, int y, int flags);
    bool PostRButtonUpExEvent(int x, int y, int flags);

    // Fires the event the record names (exact name), asking the host first with
    // OnQueryEvent when `askFirst` is set. A name the table does not hold, and the two
    // events only the program sends (OnQueryEvent, OnAreaListChanged), fire nothing and
    // answer TRUE.
    bool DispatchEventByName(bool askFirst, const SVirevevoEventInfo &info);

    // The area under a view point (display units): its cues and IsButton flag.
    bool HitTestArea(int x, int y, QString &inputCue, QString &outputCue, int &buttonFlag) const;

    // "in:out,in:out" of the first n areas.
    static QString AreaListText(const std::list<const CAreaVirevevo *> &areas, int n);

private:
    struct Sink
    {
        quint32 cookie;
        QString service;
        QString path;
    };

    // Calls the sinks connected now with event `dispid` (1-based) and aggregates their
    // answers by the event's kind.
    bool Fire(int dispid, const QVariantList &args);
    bool Fire(PanelEvent event, const QVariantList &args) { return Fire(static_cast<int>(event), args); }
    // One sink's answer; none when it failed or did not answer in time, and a sink that
    // did not answer in time is unadvised.
    std::optional<qint32> CallSink(const Sink &sink, const QString &event, const QVariantList &args);
    QVariantList MouseArguments(int x, int y, std::optional<int> flags) const;
    bool PostRButtonUp(PanelEvent event, int x, int y, int flags);
    void DropSinksOf(const QString &service);

    bool m_bEmbedded;
    QDBusConnection m_connection;
    QDBusServiceWatcher *m_pWatcher;
    CVirevevoDoc *m_pDoc = nullptr;
    IAutomationShell *m_pShell = nullptr;
    std::vector<Sink> m_sinks;
    quint32 m_nNextCookie = 1;
    int m_nReplyTimeoutMs = 25000;
    int m_nWaiting = 0;
    bool m_bHasEmbeddedItem = false;
};
