#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The qualification of one person as rich text under the person's name and organisation; the
// first save creates the document and links it to the person. The person is the context's, else
// the one the opener's filter selects.
class CPopOsobyKvalForm : public CEntityForm<CRsOsoby>
{
public:
    CPopOsobyKvalForm();

    // Joins the document and the organisation; a context person that is gone opens no form.
    bool PrepareRecord(CRsOsoby& person) override;
};
