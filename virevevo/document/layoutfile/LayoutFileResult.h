#pragma once

#include <QString>
#include <QStringList>

// How reading or writing a layout file ended: whether it went through, and what the user
// is to be told of it (why it did not, or which part of it did not when the rest did).
// The steps only return it: the one that began the work, the document's save or open,
// shows it in one box.
class [[nodiscard]] LayoutFileResult
{
public:
    // Went through.
    LayoutFileResult() = default;
    // Did not go through, for `reason` when one is known.
    static LayoutFileResult Failed(const QString &reason = QString())
    {
        LayoutFileResult result;
        result.Fail(reason);
        return result;
    }

    bool Done() const { return m_done; }
    const QStringList &Reasons() const { return m_reasons; }

    // Ends what went through so far, for `reason` when one is known.
    void Fail(const QString &reason = QString())
    {
        m_done = false;
        Tell(reason);
    }
    // Tells the user `reason` whether or not the rest goes through.
    void Tell(const QString &reason)
    {
        if (!reason.isEmpty())
            m_reasons << reason;
    }

    // The box's text: `headline` when there is one, then each reason, an empty line
    // between each.
    QString Message(const QString &headline = QString()) const
    {
        QStringList lines = m_reasons;
        if (!headline.isEmpty())
            lines.prepend(headline);
        return lines.join(QStringLiteral("\n\n"));
    }

private:
    bool m_done = true;
    QStringList m_reasons;
};
