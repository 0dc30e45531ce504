#include "platform/dao/DaoTransaction.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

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
