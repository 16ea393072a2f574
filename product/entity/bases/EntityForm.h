#pragma once

#include "product/entity/bases/BaseForm.h"
#include "product/entity/fields/QelTypedHooks.h"

#include <type_traits>

class CZyrRecordset;

// An entity form typed on its recordset: it takes only a recordset of that class and hands it
// out typed, over the entity form base or one of its kinds.
template <typename Rs, typename Base = CBaseForm> class CEntityForm : public Base
{
    static_assert(std::is_base_of_v<CBaseForm, Base>);

public:
    using Base::Base;

    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        auto* record = dynamic_cast<Rs*>(pSet);
        return record && Base::PrepareRecordset(pSet) && PrepareRecord(*record);
    }

protected:
    QEL_TYPED_HOOKS_BEGIN()
    // What the form attaches to its recordset (lookups, sorts) before the document opens it; the
    // document may ask more than once. False refuses the recordset.
    virtual bool PrepareRecord(Rs&) { return true; }
    QEL_TYPED_HOOKS_END()

    // The form's recordset; only valid once the form has one.
    Rs& Record() const { return static_cast<Rs&>(*this->GetRecordset()); }
};
