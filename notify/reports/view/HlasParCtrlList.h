#pragma once

#include "notify/reports/RsHlasPar.h"
#include "product/entity/bases/EntityList.h"

// The parameters one part of a template or report asks for, inside its form, with the name and
// comment of their definition, by their order and then by name.
class CHlasParCtrlList : public CEntityList<CRsHlasPar>
{
public:
    CHlasParCtrlList() = default;
    explicit CHlasParCtrlList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsHlasPar& parameters) override;
};

class CHlasSablParCtrlList : public CHlasParCtrlList
{
public:
    using CHlasParCtrlList::CHlasParCtrlList;
    void DefineColumns() override;
};

// A report's parameters with the values filled in; a user bound to one solver deletes them too.
class CHlasSitParCtrlList : public CHlasParCtrlList
{
public:
    // The right of a user bound to one solver, checked for deletions.
    static constexpr long kDeleteRight = 12;

    CHlasSitParCtrlList();
    explicit CHlasSitParCtrlList(CZyrRecordset* pSet);

    void DefineColumns() override;
};
