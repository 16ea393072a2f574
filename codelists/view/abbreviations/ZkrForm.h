#pragma once

#include "codelists/RsZkr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of an abbreviation and its meaning.
class CZkrForm : public CEntityForm<CRsZkr, CCodeListForm>
{
public:
    static constexpr int kCapNazZkr = 4610;
    static constexpr int kCapIdeZkr = 4220;

    CZkrForm();
};
