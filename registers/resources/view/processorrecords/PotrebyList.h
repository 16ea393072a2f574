#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsPotreby.h"

// The needs of means with their type, supplier, quantity, unit, period, contract and responsible
// person: of the context processor, or of every processor of the node scope.
class CPotrebyList : public CEntityList<CRsPotreby>
{
public:
    CPotrebyList();

    bool AcceptRecord(CRsPotreby& needs) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

private:
    // Taken when the list is constructed; 0 when not set.
    long m_nZpr = 0;
};
