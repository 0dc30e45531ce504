#pragma once

#include "platform/dao/DaoField.h"
#include "platform/dao/DaoName.h"
#include "platform/dao/DaoTableRecordset.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>

// The column tables of the table recordsets. A class lists its columns once, as data in
// its .cpp file:
//
//   constexpr DaoColumn<CColors> kColumns[] = {
//       {"ColorId", &CColors::m_ColorId},
//       {"Name", &CColors::m_Name},
//   };
//   constexpr DaoColumnTableOf<CColors> kTable{"Colors", DaoBinding::Fixed, {kColumns}};
//
// and hands the table to CDaoTableRecordset. The walkers that bind, count and copy are
// ordinary functions over CDaoColumnTable; the templates here only reach a member.

// How a table recordset binds its columns.
enum class DaoBinding : std::uint8_t {
    Fixed,    // every column must be in the source, or the open fails
    Adaptive, // only the columns the source has, by exact name, in the source's order
};

// How many bits a table's integer columns give its class. The query library reads every
// integer column as 16 bits, also into the 32-bit members it shares with the program's
// own records.
enum class DaoIntegers : std::uint8_t {
    AsMembers, // as many as the member each column fills holds
    Short,     // 16, whatever the member's width: a wider value is refused
};

// What an entry of a column table stands for.
enum class DaoColumnRole : std::uint8_t {
    Column,    // a column bound to its member, as the table's binding says
    Optional,  // a column of an optional group, bound in full while the record has the group on
    Parameter, // a value the record passes to its statement under the entry's name
    Key,       // a column the record's readers select or sort by; no member
};

// One of a table's optional column groups (0 to 31); records start with every group on.
struct DaoColumnGroup
{
    std::uint8_t index;
};

struct DaoColumnInfo
{
    DaoName name;
    DaoFieldType type;
    DaoColumnRole role;
    std::uint8_t group;
};

// What the walkers see of a class's table.
class CDaoColumnTable
{
public:
    // The table or saved query the class stands for; empty when its readers choose.
    DaoName source() const { return m_source; }
    DaoBinding binding() const { return m_binding; }
    DaoIntegers integers() const { return m_integers; }

    virtual int count() const = 0;
    virtual const DaoColumnInfo &column(int index) const = 0;
    // The member of `record`, a record of the table's class, that entry `index` names.
    virtual DaoFieldRef field(CDaoTableRecordset &record, int index) const = 0;
    virtual void copyField(CDaoTableRecordset &target, const CDaoTableRecordset &source, int index) const = 0;
    // Whether `record` is of the table's class, or of a class derived from it.
    virtual bool describes(const CDaoTableRecordset &record) const = 0;

protected:
    constexpr CDaoColumnTable(DaoName source, DaoBinding binding, DaoIntegers integers)
        : m_source(source), m_binding(binding), m_integers(integers)
    {
    }
    ~CDaoColumnTable() = default;

private:
    DaoName m_source;
    DaoBinding m_binding;
    DaoIntegers m_integers;
};

// One entry of the table of class R. The member may be declared in a base of R, so the
// lists of column structs that several classes share are written once.
template <class R>
struct DaoColumn : DaoColumnInfo
{
    union Member {
        QString R::*text;
        std::int16_t R::*shortValue;
        std::int32_t R::*longValue;
        bool R::*boolValue;
        double R::*doubleValue;
        float R::*singleValue;
        QByteArray R::*bytes;
    };

    template <class T, class Owner>
    constexpr DaoColumn(DaoName columnName, T Owner::*field, DaoColumnRole entryRole = DaoColumnRole::Column)
        : DaoColumnInfo{columnName, DaoFieldType::Text, entryRole, 0}
    {
        hold<T>(field);
    }

    template <class T, class Owner>
    constexpr DaoColumn(DaoName columnName, T Owner::*field, DaoColumnGroup columnGroup)
        : DaoColumnInfo{columnName, DaoFieldType::Text, DaoColumnRole::Optional, columnGroup.index}
    {
        hold<T>(field);
    }

    // A Key entry.
    constexpr DaoColumn(DaoName columnName, DaoColumnRole entryRole)
        : DaoColumnInfo{columnName, DaoFieldType::Text, entryRole, 0}
    {
    }

    // Calls `f` with the entry's pointer to member, at its own type.
    template <class F>
    decltype(auto) visit(F &&f) const
    {
        switch (type) {
        case DaoFieldType::Text: return f(member.text);
        case DaoFieldType::Short: return f(member.shortValue);
        case DaoFieldType::Long: return f(member.longValue);
        case DaoFieldType::Bool: return f(member.boolValue);
        case DaoFieldType::Double: return f(member.doubleValue);
        case DaoFieldType::Blob: return f(member.bytes);
        case DaoFieldType::Single: break;
        }
        return f(member.singleValue);
    }

    Member member{};

private:
    template <class T>
    constexpr void hold(T R::*field)
    {
        if constexpr (std::is_same_v<T, QString>) {
            type = DaoFieldType::Text;
            member.text = field;
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            type = DaoFieldType::Short;
            member.shortValue = field;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            type = DaoFieldType::Long;
            member.longValue = field;
        } else if constexpr (std::is_same_v<T, bool>) {
            type = DaoFieldType::Bool;
            member.boolValue = field;
        } else if constexpr (std::is_same_v<T, double>) {
            type = DaoFieldType::Double;
            member.doubleValue = field;
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            type = DaoFieldType::Blob;
            member.bytes = field;
        } else {
            static_assert(std::is_same_v<T, float>,
                          "a column member is QString, int16, int32, bool, double, float or QByteArray");
            type = DaoFieldType::Single;
            member.singleValue = field;
        }
    }
};

// The table of class R: its source, its binding and its entries, given as up to four
// lists that are read one after the other (shared lists first, then the class's own).
template <class R>
class DaoColumnTableOf final : public CDaoColumnTable
{
public:
    using Columns = std::span<const DaoColumn<R>>;

    constexpr DaoColumnTableOf(DaoName source, DaoBinding binding, std::initializer_list<Columns> lists,
                               DaoIntegers integers = DaoIntegers::AsMembers)
        : CDaoColumnTable(source, binding, integers)
    {
        if (lists.size() > m_lists.size())
            throw std::length_error("a column table joins at most four lists");
        for (const Columns &list : lists) {
            m_lists[m_listCount++] = list;
            m_count += int(list.size());
        }
    }

    int count() const override { return m_count; }
    const DaoColumnInfo &column(int index) const override { return entry(index); }

    DaoFieldRef field(CDaoTableRecordset &record, int index) const override
    {
        R &typed = static_cast<R &>(record);
        return entry(index).visit([&](auto member) { return DaoFieldRef(typed.*member); });
    }

    void copyField(CDaoTableRecordset &target, const CDaoTableRecordset &source, int index) const override
    {
        entry(index).visit([&](auto member) {
            static_cast<R &>(target).*member = static_cast<const R &>(source).*member;
        });
    }

    bool describes(const CDaoTableRecordset &record) const override
    {
        return dynamic_cast<const R *>(&record) != nullptr;
    }

private:
    const DaoColumn<R> &entry(int index) const
    {
        int list = 0;
        while (index >= int(m_lists[list].size()))
            index -= int(m_lists[list++].size());
        return m_lists[list][index];
    }

    std::array<Columns, 4> m_lists{};
    int m_listCount = 0;
    int m_count = 0;
};
