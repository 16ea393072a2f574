#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/warehouses/RsZasoby.h"

// The supplies with their means, type, supplier, quantity and unit, warehouse and responsible
// person: of the context processor, or of every processor of the node, and of the context
// warehouse. New supplies are added only for a processor.
class CZasobyList : public CEntityList<CRsZasoby>
{
public:
    CZasobyList();

    bool AcceptRecord(CRsZasoby& supplies) override;
    void DefineColumns() override;
    bool CanAddNew() override;

private:
    // Taken when the list is constructed; 0 when not set.
    long m_nZpr = 0;
    long m_nSklad = 0;
};
