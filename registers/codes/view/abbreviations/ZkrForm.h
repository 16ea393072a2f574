#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/codes/RsZkr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of an abbreviation and its meaning.
class CZkrForm : public CEntityForm<CRsZkr, CCodeListForm>
{
public:
    static constexpr int kCapNazZkr = 4610;
    static constexpr int kCapIdeZkr = 4220;

    CZkrForm();
};
