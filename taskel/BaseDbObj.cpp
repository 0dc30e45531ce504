/*
 * Opens one database file on demand and keeps the CDbObj in step with it: its database pointer is
 * set after a successful open and cleared before the close.
 */
#include "taskel/BaseDbObj.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoException.h"

CBaseDbObj::CBaseDbObj(const QString &path)
    : m_database(std::make_unique<CDaoDatabase>())
    , m_strPath(path)
{
}

CBaseDbObj::~CBaseDbObj()
{
    DeInit();
}

CDaoDatabase *CBaseDbObj::Init(int reserved)
{
    return InitDb(reserved, 0, 1, "");
}

CDaoDatabase *CBaseDbObj::InitDb(int, int exclusive, int readOnly, const char *)
{
    // An open database is reused only with the access asked for now.
    if (m_bOpen && m_bReadOnly == (readOnly != 0))
        return m_database.get();
    // Runs before a first open too, so a failure below leaves the object closed, with null
    // pointers in the CDbObj.
    DeInit();
    try {
        m_database->Open(m_strPath, exclusive != 0, readOnly != 0);
    } catch (const CDaoException &e) {
        m_nLastError = e.errorCode();
        m_strLastError = e.description();
        return nullptr;
    }
    m_bOpen = true;
    m_bReadOnly = readOnly != 0;
    m_nLastError = 0;
    m_strLastError.clear();
    m_dbObj.SetDb(m_database.get());
    return m_database.get();
}

void CBaseDbObj::DeInit()
{
    // The borrowed pointers go first, so none outlasts the open database.
    m_dbObj.SetRecset(nullptr);
    m_dbObj.SetDb(nullptr);
    m_database->Close();
    m_bOpen = false;
}
