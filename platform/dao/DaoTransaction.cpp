#include "platform/dao/DaoTransaction.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

#include <QString>

namespace {

// Savepoints nest by name: the innermost of this name is the one undone or released.
const QString kSavepointName = QStringLiteral("\"dao step\"");

} // namespace

CDaoTransaction::CDaoTransaction(CDaoDatabase &database)
    : m_database(database)
{
    m_database.BeginTrans();
}

CDaoTransaction::~CDaoTransaction()
{
    if (!m_open)
        return;
    // A destructor must not throw; a rollback that fails leaves nothing more to undo.
    try {
        m_database.Rollback();
    } catch (const CDaoException &) {
    }
}

void CDaoTransaction::Commit()
{
    m_database.CommitTrans();
    m_open = false;
}

CDaoSavepoint::CDaoSavepoint(CDaoDatabase &database)
    : m_database(database)
{
    m_database.Execute(QStringLiteral("SAVEPOINT ") + kSavepointName);
}

CDaoSavepoint::~CDaoSavepoint()
{
    if (!m_open)
        return;
    // Undone and then released, so that the transaction goes on without it. The engine
    // refuses only when it has undone the whole transaction itself (a full disk, no
    // memory): there is then nothing left to undo, and the transaction cannot commit.
    try {
        m_database.Execute(QStringLiteral("ROLLBACK TO ") + kSavepointName);
        m_database.Execute(QStringLiteral("RELEASE ") + kSavepointName);
    } catch (const CDaoException &) {
    }
}

void CDaoSavepoint::Release()
{
    m_database.Execute(QStringLiteral("RELEASE ") + kSavepointName);
    m_open = false;
}
