#pragma once

#include "plan/RsKpObj.h"
#include "product/entity/bases/EntityList.h"

// The overview of the chapters of the plan documents of every node ("Přehled kapitol dokumentů"): each chapter
// below a document's root once, in document order and indented by level within its document, with its document,
// its parent and the document's processor; a chapter opens in the form of its kind.
class CKpObjList : public CEntityList<CRsKpObj>
{
public:
    CKpObjList();

    bool AcceptRecord(CRsKpObj& chapters) override;
    void DefineColumns() override;
    void FillParamCreate(CZyrParamCreate* pParam) override;
    void BeforeOpenDocument() override;
};
