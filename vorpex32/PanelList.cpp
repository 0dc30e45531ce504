#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include <QByteArray>

#include <cstring>

// The panels whose "ShowInTargetList" reads as Yes, as the last good load listed them.
// A name that does not fit in the caller's buffer is not written; the list answers -2
// for it, as for the current panel's name.

namespace {

constexpr int kNameTooLong = -2;

} // namespace

int CVorpex32App::IsValidPanelType(const QString &name) const
{
    return name.isEmpty() || m_astrPanelNames.contains(name, Qt::CaseSensitive) ? 1 : 0;
}

int CVorpex32App::GetFirstPanelType(char *buf, int len)
{
    if (m_astrPanelNames.isEmpty())
        return -5;
    m_nPanelCursor = 1;
    return WriteText(m_astrPanelNames.first(), buf, len, EmptyText::Allowed) ? 0 : kNameTooLong;
}

int CVorpex32App::GetNextPanelType(char *buf, int len)
{
    if (m_astrPanelNames.isEmpty())
        return -6;
    // Past the last name an empty text, until the list is started again.
    QString name;
    if (m_nPanelCursor >= 0 && m_nPanelCursor < m_astrPanelNames.size())
        name = m_astrPanelNames.at(m_nPanelCursor++);
    return WriteText(name, buf, len, EmptyText::Allowed) ? 0 : kNameTooLong;
}

int CVorpex32App::GetDescriptionForPanel(char *buf, int len, const QString &name) const
{
    const qsizetype at = m_astrPanelNames.indexOf(name);
    if (at < 0)
        return 0;
    return WriteText(m_astrPanelDescriptions.at(at), buf, len, EmptyText::Allowed) ? 1 : 0;
}

int CVorpex32App::GetTargetAppVersion(const QString &name) const
{
    const qsizetype at = m_astrPanelNames.indexOf(name);
    return at < 0 ? -14 : m_astrPanelVersions.at(at).toInt();
}

int CVorpex32App::GetPanelNameFromID(char *buf, int id) const
{
    // Only the records read so far take part, the default one (ID 0, no name) included.
    if (m_nLoadState != LoadOk || !m_pPanelMap || !buf)
        return 0;
    for (const auto &[name, record] : *m_pPanelMap) {
        if (record->m_nPanelID == id) {
            const QByteArray bytes = name.toUtf8();
            std::memcpy(buf, bytes.constData(), size_t(bytes.size()) + 1);
            return 1;
        }
    }
    return 0;
}
