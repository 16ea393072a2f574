#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrg.h"

// The description of the context organisation as rich text under its name; the first save
// creates the document and links it to the organisation.
class CPopOrgForm : public CEntityForm<CRsOrg>
{
public:
    CPopOrgForm();

    // Joins only the description; an organisation of the context that is gone opens no form.
    bool PrepareRecord(CRsOrg& organisation) override;
};
