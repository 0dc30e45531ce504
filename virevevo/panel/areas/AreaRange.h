#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class CAreaVirevevo;

// The button areas 1..last of a panel's area array, seen as the model's own area class.
// A model creates every entry of its array with that class, so the cast is the model's
// promise, kept in one place instead of in every loop.
template <class AreaClass>
class AreaRange
{
    using Slot = std::unique_ptr<CAreaVirevevo>;

public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AreaClass;
        using difference_type = std::ptrdiff_t;
        using pointer = AreaClass *;
        using reference = AreaClass &;

        iterator() = default;
        explicit iterator(const Slot *slot) : m_slot(slot) {}
        reference operator*() const { return static_cast<AreaClass &>(**m_slot); }
        pointer operator->() const { return &**this; }
        iterator &operator++()
        {
            ++m_slot;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_slot;
            return before;
        }
        friend bool operator==(const iterator &, const iterator &) = default;

    private:
        const Slot *m_slot = nullptr;
    };

    // Entries 1..last; empty when last is below 1. `last` is never beyond the array.
    AreaRange(const std::vector<Slot> &areas, int last)
        : m_begin(areas.data() + (last >= 1 ? 1 : 0))
        , m_end(areas.data() + (last >= 1 ? last + 1 : 0))
    {
    }

    iterator begin() const { return iterator(m_begin); }
    iterator end() const { return iterator(m_end); }
    bool empty() const { return m_begin == m_end; }

private:
    const Slot *m_begin;
    const Slot *m_end;
};

// An area of a range with its index in the panel's area array.
template <class AreaClass>
struct IndexedArea
{
    int index;
    AreaClass &area;
};

// The button areas 1..last with their indices, for the loops that need both: no loop
// counts an index beside a range-for.
template <class AreaClass>
class IndexedAreaRange
{
    using Areas = AreaRange<AreaClass>;

public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = IndexedArea<AreaClass>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(typename Areas::iterator area, int index) : m_area(area), m_index(index) {}
        value_type operator*() const { return {m_index, *m_area}; }
        iterator &operator++()
        {
            ++m_area;
            ++m_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator &a, const iterator &b) { return a.m_area == b.m_area; }

    private:
        typename Areas::iterator m_area;
        int m_index = 0;
    };

    IndexedAreaRange(const std::vector<std::unique_ptr<CAreaVirevevo>> &areas, int last) : m_areas(areas, last) {}

    iterator begin() const { return iterator(m_areas.begin(), 1); }
    iterator end() const { return iterator(m_areas.end(), 0); }
    bool empty() const { return m_areas.empty(); }

private:
    Areas m_areas;
};
