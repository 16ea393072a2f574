#pragma once

#include "product/entity/EntityList.h"
#include "stock/operations/RsEvidDoklPol.h"

// The item grid of a stock document's form, over the items the form hands it: no new item and no
// deletion once the document is posted to the stock.
class CEvidDoklPolBodyList : public CEntityList<CRsEvidDoklPol>
{
public:
    using CEntityList::CEntityList;

    bool CanDelete() override;
    bool CanAddNew() override;

private:
    // The form's document, through the items' parent, is posted.
    bool IsDocumentPosted() const;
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
