#pragma once

class CDaoDatabase;

// A transaction on an open database that is rolled back unless committed, so that a
// write cut short by an error leaves the file as it was.
//
//   CDaoTransaction transaction(db);
//   ... AddNew/Update ...
//   transaction.Commit();
class CDaoTransaction
{
public:
    explicit CDaoTransaction(CDaoDatabase &database);
    ~CDaoTransaction();
    CDaoTransaction(const CDaoTransaction &) = delete;
    CDaoTransaction &operator=(const CDaoTransaction &) = delete;

    // Throws CDaoException when the engine refuses; the destructor then rolls back.
    void Commit();

private:
    CDaoDatabase &m_database;
    bool m_open = true;
};
