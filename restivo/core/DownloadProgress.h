#pragma once

#include <QString>

#include <mutex>

// The download's progress, shared by the worker that writes it and the dialog that
// shows it; the lock is held only while values are copied.
class SharedData
{
public:
    struct State
    {
        qint64 fileSize = 0;   // bytes of the current file
        qint64 done = 0;       // of the current file
        bool newFile = false;  // the state announces a new file
        qint64 total = 0;      // bytes of all files together
        QString path;          // local path of the current file
        int index = 0;         // 1-based number of the current file in the download list
        int count = 0;         // entries in the download list
    };

    // Everything 0 and the first flag set; the path keeps its value. Called before the
    // worker starts, so without the lock.
    void Initialise();
    // Index, count, done and the new-file flag always; the file size and the total
    // unless -1, the path unless empty.
    void Set(int index, int count, qint64 done, qint64 fileSize, bool newFile, const QString &path, qint64 total);
    State Get() const;
    // Whether nothing was shown yet; clears the flag. Only the dialog calls it.
    bool TakeFirst();

private:
    mutable std::mutex m_lock;
    State m_state;
    bool m_bFirst = true;
};
