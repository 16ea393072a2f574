#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/operations/RsEvidDoklPol.h"

#include <span>

struct CZyrColumnDecl;
class CZyrRecordset;

// The document whose rows an embedded list shows, through their parent, is posted or complete: the
// list then takes no new row and deletes none.
bool EvidDoklIsPostedParentOf(const CZyrRecordset* pRows);

// Who changed an item last, and when: the last columns of every item grid.
std::span<const CZyrColumnDecl> EvidDoklPolBodyUpdateColumns();

// The item grid of a stock document's form, over the items the form hands it: no new item and no
// deletion once the document is posted to the stock.
class CEvidDoklPolBodyList : public CEntityList<CRsEvidDoklPol>
{
public:
    using CEntityList::CEntityList;

    bool CanDelete() override;
    bool CanAddNew() override;
};

// The items of a receipt's or an issue's form, with their accounting item's store and group.
class CEvidDoklPolPriBodyList : public CEvidDoklPolBodyList
{
public:
    CEvidDoklPolPriBodyList() = default;
    explicit CEvidDoklPolPriBodyList(CZyrRecordset* pItems) : CEvidDoklPolBodyList(pItems) {}

    bool AcceptRecord(CRsEvidDoklPol& items) override;
    void DefineColumns() override;
};

class CEvidDoklPolVydBodyList : public CEvidDoklPolPriBodyList
{
public:
    using CEvidDoklPolPriBodyList::CEvidDoklPolPriBodyList;
};

// The items of a handover protocol's form: the accounting item and its means, without store or
// group, which the protocol keeps itself.
class CEvidDoklPolPreBodyList : public CEvidDoklPolBodyList
{
public:
    CEvidDoklPolPreBodyList() = default;
    explicit CEvidDoklPolPreBodyList(CZyrRecordset* pItems) : CEvidDoklPolBodyList(pItems) {}

    bool AcceptRecord(CRsEvidDoklPol& items) override;
    void DefineColumns() override;
};
