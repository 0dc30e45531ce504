/*
 * Keeps one progress state that Set changes and Get copies under the same lock, so a reader never
 * sees half of an update.
 */
#include "restivo/core/DownloadProgress.h"

void SharedData::Initialise()
{
    const QString path = m_state.path;
    m_state = State();
    m_state.path = path;
    m_bFirst = true;
}

void SharedData::Set(int index, int count, qint64 done, qint64 fileSize, bool newFile, const QString &path,
                     qint64 total)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_state.index = index;
    m_state.count = count;
    m_state.done = done;
    m_state.newFile = newFile;
    // The value of an earlier call stays, so the worker can give size and total once and pass -1
    // afterwards.
    if (fileSize != -1)
        m_state.fileSize = fileSize;
    if (!path.isEmpty())
        m_state.path = path;
    if (total != -1)
        m_state.total = total;
}

SharedData::State SharedData::Get() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_state;
}

bool SharedData::TakeFirst()
{
    const bool first = m_bFirst;
    m_bFirst = false;
    return first;
}
