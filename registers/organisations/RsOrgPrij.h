#pragma once

#include "registers/organisations/RsOrg.h"

// The organisations as the receiver of contracts: the same table under the alias OrgPrij, its
// address under AdrOrgPrij, so that one query joins organisations in two roles.
class CRsOrgPrij : public CZyrDynCreate<CRsOrgPrij, CRsOrg>
{
public:
    explicit CRsOrgPrij(CZyrDatabase* pDatabase = nullptr);
};
