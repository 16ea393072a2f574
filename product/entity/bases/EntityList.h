#pragma once

#include "product/entity/bases/BaseList.h"
#include "product/entity/fields/QelTypedHooks.h"

#include <type_traits>

class CZyrRecordset;

// An entity list typed on its recordset: it takes only a recordset of that class and hands it
// out typed, over the entity list base or one of its kinds.
template <typename Rs, typename Base = CBaseList> class CEntityList : public Base
{
    static_assert(std::is_base_of_v<CBaseList, Base>);

public:
    using Base::Base;

    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        auto* records = dynamic_cast<Rs*>(pSet);
        return records && Base::AcceptRecordset(pSet) && AcceptRecord(*records);
    }

    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        auto* records = dynamic_cast<Rs*>(pSet);
        return records && Base::PrepareRecordset(pSet) && PrepareRecord(*records);
    }

protected:
    QEL_TYPED_HOOKS_BEGIN()
    // What the list sets on its recordset (sorts, lookups, filters) before it first reads it.
    // False refuses the recordset.
    virtual bool AcceptRecord(Rs&) { return true; }
    // What the list adds once the document has handed it its open request (the request's
    // filters), before the first read. False refuses the recordset.
    virtual bool PrepareRecord(Rs&) { return true; }
    QEL_TYPED_HOOKS_END()

    // The list's recordset; only valid once the list has one.
    Rs& Record() const { return static_cast<Rs&>(*this->m_pSet); }
};
