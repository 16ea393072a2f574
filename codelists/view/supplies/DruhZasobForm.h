#pragma once

#include "codelists/RsDruhZasob.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a kind of stock; a row of the client authority is locked.
class CDruhZasobForm : public CEntityForm<CRsDruhZasob, CCodeListForm>
{
public:
    static constexpr int kCapIdeDruhZasob = 4166;

    CDruhZasobForm();
};
