#pragma once

#include "codelists/RsCzCpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a CZ-CPA class: classes come from an import, so they are neither added nor changed
// here, and deleted only once cancelled.
class CCzCpaForm : public CEntityForm<CRsCzCpa, CCodeListForm>
{
public:
    static constexpr int kCapIdeCzCpa = 5023;

    CCzCpaForm();
    bool CanAddNew() override;
};
