#pragma once

#include "stock/documents/view/EvidDoklPolBodyList.h"

// The items of a logistics document's form, over the items the form hands it: the means with its type and unit, the
// quantity and the resource; with the stores the resource's warehouse and the areas too.
class CEvidZukaBodyList : public CEvidDoklPolBodyList
{
public:
    bool AcceptRecord(CRsEvidDoklPol& items) override;
    void DefineColumns() override;

protected:
    explicit CEvidZukaBodyList(bool stores) : m_bStores(stores) {}
    CEvidZukaBodyList(CZyrRecordset* pItems, bool stores) : CEvidDoklPolBodyList(pItems), m_bStores(stores) {}

private:
    // The receipts into and dispatches from store show the warehouse and the areas, the other documents the
    // quantities requested and ordered.
    bool m_bStores;
};

// The items of a request, a receipt order and a dispatch order.
class CEvidZukaPozBodyList : public CEvidZukaBodyList
{
public:
    CEvidZukaPozBodyList() : CEvidZukaBodyList(false) {}
    explicit CEvidZukaPozBodyList(CZyrRecordset* pItems) : CEvidZukaBodyList(pItems, false) {}
};

class CEvidZukaNprikBodyList : public CEvidZukaBodyList
{
public:
    CEvidZukaNprikBodyList() : CEvidZukaBodyList(false) {}
    explicit CEvidZukaNprikBodyList(CZyrRecordset* pItems) : CEvidZukaBodyList(pItems, false) {}
};

class CEvidZukaVprikBodyList : public CEvidZukaBodyList
{
public:
    CEvidZukaVprikBodyList() : CEvidZukaBodyList(false) {}
    explicit CEvidZukaVprikBodyList(CZyrRecordset* pItems) : CEvidZukaBodyList(pItems, false) {}
};

// The items of a receipt into store and of a dispatch from store.
class CEvidZukaNasklBodyList : public CEvidZukaBodyList
{
public:
    CEvidZukaNasklBodyList() : CEvidZukaBodyList(true) {}
    explicit CEvidZukaNasklBodyList(CZyrRecordset* pItems) : CEvidZukaBodyList(pItems, true) {}
};

class CEvidZukaVysklBodyList : public CEvidZukaBodyList
{
public:
    CEvidZukaVysklBodyList() : CEvidZukaBodyList(true) {}
    explicit CEvidZukaVysklBodyList(CZyrRecordset* pItems) : CEvidZukaBodyList(pItems, true) {}
};
