#pragma once

#include <QIODevice>

#include <sys/types.h>

// The new file of a replacement, for writers that stream into it. Its first failed write
// is kept, as QSaveFile keeps it: every later write is refused too, and so is the commit,
// so that a file short of what was written to it never takes the target's place.
class ReplacementDevice : public QIODevice
{
public:
    // Opens the device for writing into `descriptor`, which stays the caller's.
    void Attach(int descriptor);
    // The errno of the first write that failed; 0 while none has.
    int Failure() const { return m_failure; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_descriptor = -1;
    // Where the next write goes: the device is written from the start, in order.
    off_t m_end = 0;
    int m_failure = 0;
};
