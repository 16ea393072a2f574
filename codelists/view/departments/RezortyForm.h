#pragma once

#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a department: abbreviation, name and code; a row of the client authority is locked.
class CRezortyForm : public CEntityForm<CRsRezorty, CCodeListForm>
{
public:
    static constexpr int kCapIdeRezortu = 4195;

    CRezortyForm();
};
