#pragma once

#include "product/entity/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The qualification of one person as rich text under the person's name and organisation; the
// first save creates the document and links it to the person. The person is the context's, else
// the one the opener's filter selects.
class CPopOsobyKvalForm : public CEntityForm<CRsOsoby>
{
public:
    static constexpr int kOsoba = 7533;
    static constexpr int kNazOrg = 7286;
    static constexpr int kKvalifikace = 6370;
    static constexpr int kText = 7611;

    CPopOsobyKvalForm();

    // Joins the document and the organisation; a context person that is gone opens no form.
    bool PrepareRecord(CRsOsoby& person) override;
};
