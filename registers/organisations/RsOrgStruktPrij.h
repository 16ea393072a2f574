#pragma once

#include "registers/organisations/RsOrgStrukt.h"

// The units as the receiver side of contracts: the same table under the alias OrgStruktPrij, its
// organisation under OrgPrij and its workplace under PracovPrij, so that one query joins the
// providing and the receiving unit.
class CRsOrgStruktPrij : public CZyrDynCreate<CRsOrgStruktPrij, CRsOrgStrukt>
{
public:
    explicit CRsOrgStruktPrij(CZyrDatabase* pDatabase = nullptr);
};
