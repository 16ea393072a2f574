#pragma once

#include "registers/organisations/RsOrg.h"

// The organisations as the supplier of needs, service states and supplies: the same table under the alias OrgDod, its
// address under AdrOrgDod, so that one query joins organisations in two roles.
class CRsOrgDod : public CZyrDynCreate<CRsOrgDod, CRsOrg>
{
public:
    explicit CRsOrgDod(CZyrDatabase* pDatabase = nullptr);
};
