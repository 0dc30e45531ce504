#pragma once

#include "platform/dao/DaoField.h"
#include "platform/dao/DaoName.h"

#include <QString>

#include <span>
#include <utility>

class CDaoRecordset;
class DaoStatement;
struct DaoCell;

// Carries one pass of a recordset's field exchange: collecting its parameters,
// binding its members to the result's columns, loading the current row into the
// members, or storing the members for AddNew/Edit.
class CDaoFieldExchange
{
public:
    enum Operation { BindParam, BindField, Fixup, Store };
    enum FieldType { none, outputColumn, param };

    CDaoFieldExchange(Operation operation, CDaoRecordset *recordset)
        : m_nOperation(operation), m_prs(recordset) {}

    void SetFieldType(FieldType type) { m_nFieldType = type; }

    const Operation m_nOperation;
    FieldType m_nFieldType = none;
    CDaoRecordset *const m_prs;
};

// Exchanges one member under `name`: a column of the result, or a parameter, as the
// exchange's field type says. Yes is written as -1 and read as any non-zero value; a
// number too large for its member fails the read; a text longer than the database's
// text limit is cut to it.
void DFX_Field(CDaoFieldExchange *pFX, DaoName name, DaoFieldRef field);

// The text a column of at most `textLimit` characters keeps of `text` (0: no limit).
QString DaoLimitedText(const QString &text, int textLimit);
// The cell a store writes for a member: a text cut to `textLimit` characters (0: no
// limit), yes as -1, a whole number as an integer, a float as a real.
DaoCell DaoFieldCell(DaoFieldRef field, int textLimit);
// Binds the cells of `fields`, in their order, to the statement's placeholders from 1 on.
void DaoBindFields(DaoStatement &statement, std::span<const std::pair<int, DaoFieldRef>> fields, int textLimit);
