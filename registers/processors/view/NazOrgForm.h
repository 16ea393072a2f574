#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrg.h"

// The one-line strip "Organizace:" above an organisation's structure, persons or stored
// substances: the context organisation, else the first of the caller's filter.
class CNazOrgForm : public CEntityForm<CRsOrg>
{
public:
    CNazOrgForm();

    bool PrepareRecord(CRsOrg& organisation) override;
};
