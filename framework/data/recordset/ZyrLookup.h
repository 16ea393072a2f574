#pragma once

#include <cstddef>

class CZyrRecordset;

// The untyped part of a lookup handle: the lookup recordset it points to knows it and sets it to
// null when the recordset is deleted, so that a master never keeps a removed lookup.
class CZyrLookupLink
{
public:
    CZyrLookupLink() = default;
    // A copy is one more handle on the same lookup.
    CZyrLookupLink(const CZyrLookupLink& other) { Bind(other.m_pLookup); }
    CZyrLookupLink& operator=(const CZyrLookupLink& other)
    {
        Bind(other.m_pLookup);
        return *this;
    }
    ~CZyrLookupLink() { Bind(nullptr); }

protected:
    void Bind(CZyrRecordset* lookup);
    CZyrRecordset* m_pLookup = nullptr;

private:
    friend class CZyrRecordset;
};

// A master's typed handle on one of its lookups: m_pOrg = AddLookup(...), then m_pOrg->... as
// long as the lookup is attached, null once RemoveUnusedLookups has deleted it.
template <typename T> class CZyrLookup : public CZyrLookupLink
{
public:
    CZyrLookup() = default;
    CZyrLookup(std::nullptr_t) {}
    CZyrLookup& operator=(T* lookup)
    {
        Bind(lookup);
        return *this;
    }
    T* get() const { return static_cast<T*>(m_pLookup); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};
