#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a kind of stock; a row of the client authority is locked.
class CDruhZasobForm : public CEntityForm<CRsDruhZasob, CCodeListForm>
{
public:
    static constexpr int kCapIdeDruhZasob = 4166;

    CDruhZasobForm();
};
