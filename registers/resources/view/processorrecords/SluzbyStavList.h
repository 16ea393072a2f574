#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsSluzbyStav.h"

// The service states with their supplier, service, type, contract and responsible person: of the
// context processor, or of every processor of the node scope.
class CSluzbyStavList : public CEntityList<CRsSluzbyStav>
{
public:
    CSluzbyStavList();

    bool AcceptRecord(CRsSluzbyStav& states) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

private:
    // Taken when the list is constructed; 0 when not set.
    long m_nZpr = 0;
};
