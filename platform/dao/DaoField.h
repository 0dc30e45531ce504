#pragma once

#include <cstdint>

class QByteArray;
class QString;

// The member types a recordset binds to columns: Text, Yes/No, Integer, Long, Double,
// Single and Binary in the terms of the database the program was written for.
enum class DaoFieldType : std::uint8_t { Text, Short, Long, Bool, Double, Single, Blob };

// One member of one record with the type it was declared with. Made only from a typed
// reference, so the tag always says what the pointer points to.
struct DaoFieldRef
{
    DaoFieldRef(QString &value) : type(DaoFieldType::Text), text(&value) {}
    DaoFieldRef(std::int16_t &value) : type(DaoFieldType::Short), shortValue(&value) {}
    DaoFieldRef(std::int32_t &value) : type(DaoFieldType::Long), longValue(&value) {}
    DaoFieldRef(bool &value) : type(DaoFieldType::Bool), boolValue(&value) {}
    DaoFieldRef(double &value) : type(DaoFieldType::Double), doubleValue(&value) {}
    DaoFieldRef(float &value) : type(DaoFieldType::Single), singleValue(&value) {}
    DaoFieldRef(QByteArray &value) : type(DaoFieldType::Blob), bytes(&value) {}

    DaoFieldType type;
    // A 32-bit member that its column fills with 16 bits: a wider value is refused as a
    // 16-bit member refuses it.
    bool shortRange = false;
    union {
        QString *text;
        std::int16_t *shortValue;
        std::int32_t *longValue;
        bool *boolValue;
        double *doubleValue;
        float *singleValue;
        QByteArray *bytes;
    };
};
