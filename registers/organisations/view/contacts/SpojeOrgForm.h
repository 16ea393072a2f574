#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsSpoje.h"

// The form of one contact of an organisation, above the list of the organisation's contacts: a
// new contact belongs to the context organisation, found by its name within its node.
class CSpojeOrgForm : public CEntityForm<CRsSpoje>
{
public:
    explicit CSpojeOrgForm(int nTemplateId = 0);

    bool PrepareRecord(CRsSpoje& contact) override;
};

// The contact form opened for a new contact.
class CSpojeOrgFormAdd : public CSpojeOrgForm
{
public:
    CSpojeOrgFormAdd();
};
