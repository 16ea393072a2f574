#pragma once

#include "registers/persons/RsOsoby.h"

// The persons as the receiver side of contracts: the same table under the alias OsobyPrij and its
// organisation under OrgOsobyPrij, so that one query joins the providing and the receiving person.
class CRsOsobyPrij : public CZyrDynCreate<CRsOsobyPrij, CRsOsoby>
{
public:
    explicit CRsOsobyPrij(CZyrDatabase* pDatabase = nullptr);
};
