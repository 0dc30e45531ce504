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

// A part of an open transaction that is undone unless released, while the transaction
// goes on: a step that may fail without failing the whole write leaves either all of its
// rows or none, and the rows written before it stay.
//
//   CDaoSavepoint step(db);
//   ... AddNew/Update ...
//   step.Release();
class CDaoSavepoint
{
public:
    explicit CDaoSavepoint(CDaoDatabase &database);
    ~CDaoSavepoint();
    CDaoSavepoint(const CDaoSavepoint &) = delete;
    CDaoSavepoint &operator=(const CDaoSavepoint &) = delete;

    // Keeps the part's rows in the transaction. Throws CDaoException when the engine
    // refuses; the destructor then undoes them.
    void Release();

private:
    CDaoDatabase &m_database;
    bool m_open = true;
};
