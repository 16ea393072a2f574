#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"

// 1713: every item received into or dispatched from the logistics stores, with its quantity and area split into
// what came in and what went out; the managers' node sees every node's movements.
class CEvidZukaObratyList : public CEntityList<CRsEvidZukaPoh>
{
public:
    CEvidZukaObratyList();

    bool AcceptRecord(CRsEvidZukaPoh& documents) override;
    void DefineColumns() override;
    // The receipt's or the dispatch's form of the row's document.
    void OpenDetail() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
};
