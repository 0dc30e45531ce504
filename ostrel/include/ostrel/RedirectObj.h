#pragma once

#include "ostrel/ObjectLists.h"

#include <QStringList>

// Captures what child processes write to one of the process's standard descriptors:
// construct, RedirectStdIO, start the child (which inherits the pipe as that
// descriptor), RestoreStdIO, ReadFromPipe. The caller owns the descriptors: the
// destructor closes nothing.
class OSTREL_EXPORT CRedirectObj : public CObject
{
public:
    static constexpr int INVALID_HANDLE_VALUE = -1;

    // `stdHandleId` is the descriptor to redirect: 0, 1 or 2.
    explicit CRedirectObj(unsigned long stdHandleId);
    ~CRedirectObj() override;

    // 1 when the descriptor now writes into a new pipe.
    int RedirectStdIO();
    // Puts the saved descriptor back and closes the saved copy; 0 when there is none.
    int RestoreStdIO();
    // Reads until every writer has closed the pipe, one list entry a chunk of at most
    // 4,096 bytes without its line end; a null list discards. 0 when the pipe was never
    // set up or was read already.
    int ReadFromPipe(QStringList *out);

    unsigned long GetStdIOHandle() const { return m_stdHandleId; }
    void SetStdIOHandle(unsigned long id) { m_stdHandleId = id; }
    int GetChildStdIORd() const { return m_childRead; }
    void SetChildStdIORd(int fd) { m_childRead = fd; }
    int GetChildStdIOWr() const { return m_childWrite; }
    void SetChildStdIOWr(int fd) { m_childWrite = fd; }
    int GetChildStdIORdDup() const { return m_readDup; }
    void SetChildStdIORdDup(int fd) { m_readDup = fd; }
    int GetSaveStdIO() const { return m_saved; }
    void SetSaveStdIO(int fd) { m_saved = fd; }

private:
    unsigned long m_stdHandleId;
    int m_childRead = INVALID_HANDLE_VALUE;
    int m_childWrite = INVALID_HANDLE_VALUE;
    int m_readDup = INVALID_HANDLE_VALUE;
    int m_saved = INVALID_HANDLE_VALUE;
};
