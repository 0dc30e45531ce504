#pragma once

#include <QString>

#include <cstdint>

class CDaoRecordset;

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

// Column and parameter names may be given in square brackets, as the queries write them.
void DFX_Text(CDaoFieldExchange *pFX, const char *name, QString &value, int preAllocSize = 255);
void DFX_Short(CDaoFieldExchange *pFX, const char *name, std::int16_t &value);
void DFX_Long(CDaoFieldExchange *pFX, const char *name, std::int32_t &value);
void DFX_Bool(CDaoFieldExchange *pFX, const char *name, bool &value);
void DFX_Double(CDaoFieldExchange *pFX, const char *name, double &value);
void DFX_Single(CDaoFieldExchange *pFX, const char *name, float &value);

// The same exchanges chosen by the member's type, for table-driven classes.
inline void DFX(CDaoFieldExchange *f, const char *n, QString &v) { DFX_Text(f, n, v); }
inline void DFX(CDaoFieldExchange *f, const char *n, std::int16_t &v) { DFX_Short(f, n, v); }
inline void DFX(CDaoFieldExchange *f, const char *n, std::int32_t &v) { DFX_Long(f, n, v); }
inline void DFX(CDaoFieldExchange *f, const char *n, bool &v) { DFX_Bool(f, n, v); }
inline void DFX(CDaoFieldExchange *f, const char *n, double &v) { DFX_Double(f, n, v); }
inline void DFX(CDaoFieldExchange *f, const char *n, float &v) { DFX_Single(f, n, v); }
