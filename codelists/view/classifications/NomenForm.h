#pragma once

#include "codelists/RsNomen.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a nomenclature item: identifier and name.
class CNomenForm : public CEntityForm<CRsNomen, CCodeListForm>
{
public:
    static constexpr int kCapIdeNomen = 5254;

    CNomenForm();
};

// The same form opened on a new record.
class CNomenFormAdd : public CNomenForm
{
public:
    CNomenFormAdd();
};
