// Questions about pads: the old layout answers from the pads of all panels, the new
// one from the current panel's pads (or its project equivalent's).
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

#include <iterator>

// Null also when no map of the new layout is held, so callers must test the result before use.
const CNewPadArea *CVorpex32App::CurrentPanelPads() const
{
    return m_pNewPadMap ? CurrentOrEquivalentEntry(*m_pNewPadMap) : nullptr;
}

int CVorpex32App::IsNewPadLayoutLoaded() const
{
    // The version alone picks the layout, not the maps that are held: with a new version and no
    // m_pNewPadMap the questions about pads find nothing rather than fall back on m_pPadMap.
    return IsNewPadLayout(m_strDbVersion) ? 1 : 0;
}

int CVorpex32App::GetFirstPadType(char *buf, int len)
{
    if (IsNewPadLayoutLoaded()) {
        // A First starts the enumeration afresh.
        s_nPadTypeCursor = 1;
        const CNewPadArea *pads = CurrentPanelPads();
        return pads && !pads->m_astrNames.isEmpty() && WriteText(pads->m_astrNames.front(), buf, len) ? 1 : 0;
    }
    if (!m_pPadMap || m_pPadMap->empty())
        return 0;
    // Position 0 is handed out here, so Next goes on at 1, even if this name cannot be written.
    m_nPadTypePosition = 1;
    return WriteText(m_pPadMap->begin()->first, buf, len) ? 1 : 0;
}

// The two layouts end differently. With two pads in the new layout, Next gives the second, then 0,
// then the second again, because the cursor goes back to 1; the old layout keeps answering 0.
int CVorpex32App::GetNextPadType(char *buf, int len)
{
    if (IsNewPadLayoutLoaded()) {
        const CNewPadArea *pads = CurrentPanelPads();
        if (!pads)
            return 0;
        if (s_nPadTypeCursor >= pads->m_astrNames.size()) {
            s_nPadTypeCursor = 1;
            return 0;
        }
        // In the new layout the cursor moves only after a successful write, so a name that cannot
        // be written is tried again.
        if (!WriteText(pads->m_astrNames.at(s_nPadTypeCursor), buf, len))
            return 0;
        ++s_nPadTypeCursor;
        return 1;
    }
    // After the last pad every Next answers 0 until the next First; a name that does
    // not fit is passed over.
    if (!m_pPadMap || m_nPadTypePosition < 0 || m_nPadTypePosition >= int(m_pPadMap->size()))
        return 0;
    const auto pad = std::next(m_pPadMap->cbegin(), m_nPadTypePosition++);
    return WriteText(pad->first, buf, len) ? 1 : 0;
}

// The pointer leads into the held pad maps and must not be kept beyond a reload. Null means an
// unknown pad, which is not the same as a pad with an empty list.
const QStringList *CVorpex32App::PadComms(const QString &pad) const
{
    if (IsNewPadLayoutLoaded()) {
        const CNewPadArea *pads = CurrentPanelPads();
        const qsizetype position = pads ? pads->m_astrNames.indexOf(pad) : -1;
        return position >= 0 ? &pads->m_aastrComms.at(size_t(position)) : nullptr;
    }
    if (!m_pPadMap)
        return nullptr;
    const auto found = m_pPadMap->find(pad);
    return found == m_pPadMap->end() ? nullptr : &found->second->m_astrComms;
}

int CVorpex32App::GetFirstComm(char *buf, const QString &pad, int len)
{
    (IsNewPadLayoutLoaded() ? s_nPadCommListCursor : s_nPadCommCursor) = 1;
    const QStringList *comms = PadComms(pad);
    return comms && !comms->isEmpty() && WriteText(comms->front(), buf, len) ? 1 : 0;
}

// The cursor belongs to the layout, not to the pad. Changing pads without a GetFirstComm in
// between goes on at the position reached in the other pad's list.
int CVorpex32App::GetNextComm(char *buf, const QString &pad, int len)
{
    const QStringList *comms = PadComms(pad);
    if (!comms)
        return 0;
    const bool newLayout = IsNewPadLayoutLoaded();
    int &position = newLayout ? s_nPadCommListCursor : s_nPadCommCursor;
    if (position >= comms->size()) {
        // Back to 1, so a further call without a First begins again at the second entry.
        position = 1;
        return 0;
    }
    // The old layout hands out an empty entry too; a text that does not fit keeps the
    // position, so the next call tries it again.
    if (!WriteText(comms->at(position), buf, len, newLayout ? EmptyText::Refused : EmptyText::Allowed))
        return 0;
    ++position;
    return 1;
}

// The first pad with the value answers; others that share it are not reached.
int CVorpex32App::GetPadType(int analogValue, char *buf, int len)
{
    if (IsNewPadLayoutLoaded()) {
        const CNewPadArea *pads = CurrentPanelPads();
        for (size_t i = 0; pads && i < pads->m_pnAnalogValues.size(); ++i) {
            if (pads->m_pnAnalogValues[i] == analogValue)
                return WriteText(pads->m_astrNames.value(qsizetype(i)), buf, len) ? 1 : 0;
        }
        return 0;
    }
    if (!m_pPadMap)
        return 0;
    for (const auto &[name, pad] : *m_pPadMap) {
        if (pad->m_nAnalogValue == analogValue)
            return WriteText(name, buf, len) ? 1 : 0;
    }
    return 0;
}

// Unknown pads give -1 rather than 0, as 0 is the value a pad of the old layout starts with.
int CVorpex32App::GetPadAnalogValue(const QString &pad) const
{
    if (IsNewPadLayoutLoaded()) {
        const CNewPadArea *pads = CurrentPanelPads();
        const qsizetype position = pads ? pads->m_astrNames.indexOf(pad) : -1;
        return position >= 0 ? pads->m_pnAnalogValues.at(size_t(position)) : -1;
    }
    if (!m_pPadMap)
        return -1;
    const auto found = m_pPadMap->find(pad);
    return found == m_pPadMap->end() ? -1 : found->second->m_nAnalogValue;
}

// The map is keyed by the type's text, so finding a type by its index takes a walk through the
// entries; GetCommIndex goes the other way with a direct lookup.
int CVorpex32App::GetCommType(int index, char *buf, int len) const
{
    if (!m_pPadCommMap)
        return 0;
    for (const auto &[type, comm] : *m_pPadCommMap) {
        if (comm->m_nIndex == index)
            return WriteText(type, buf, len) ? 1 : 0;
    }
    return 0;
}

int CVorpex32App::GetCommIndex(const QString &commType) const
{
    if (!m_pPadCommMap)
        return -1;
    const auto found = m_pPadCommMap->find(commType);
    return found == m_pPadCommMap->end() ? -1 : found->second->m_nIndex;
}
