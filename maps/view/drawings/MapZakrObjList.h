#pragma once

#include "maps/RsMapZakrObj.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The objects of one drawing layer (the layer the context held when the list was made), or of
// every layer, by drawing, layer and order. The forms it opens work in its layer.
class CMapZakrObjList : public CEntityList<CRsMapZakrObj, CCodeListList>
{
public:
    CMapZakrObjList();

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

private:
    long m_nLayer = 0;
};
