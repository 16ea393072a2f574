#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsSpoje.h"

// The form of one contact of an organisation, above the list of the organisation's contacts: a
// new contact belongs to the context organisation, found by its name within its node.
class CSpojeOrgForm : public CEntityForm<CRsSpoje>
{
public:
    static constexpr int kNazOrg = 7286;
    static constexpr int kTypSpoje = 7423;
    static constexpr int kKodSpoje = 6931;
    static constexpr int kPopisSpoje = 7603;
    static constexpr int kJeHlavni = 6670;
    static constexpr int kPorCisSpoje = 7733;
    static constexpr int kJeKrizovy = 6685;
    static constexpr int kSpojeni = 7976;
    // Names no control: a new contact starts without a focused field.
    static constexpr int kFirstFocus = 8057;

    explicit CSpojeOrgForm(int nTemplateId = 0);

    bool PrepareRecord(CRsSpoje& contact) override;
};

// The contact form opened for a new contact.
class CSpojeOrgFormAdd : public CSpojeOrgForm
{
public:
    CSpojeOrgFormAdd();
};
