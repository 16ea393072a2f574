#pragma once

#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a purpose of use of the reserves; a row of the client authority is locked. New opens
// the add form.
class CUcelUzitiForm : public CEntityForm<CRsUcelUziti, CCodeListForm>
{
public:
    static constexpr int kCapIdeUcelUziti = 4207;

    CUcelUzitiForm();
};

// The same form opened on a new record.
class CUcelUzitiFormAdd : public CUcelUzitiForm
{
public:
    CUcelUzitiFormAdd();
};
