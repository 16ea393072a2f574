#pragma once

#include "codelists/RsNd.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of an essential supply with its responsible department; a row of the client authority
// is locked. New opens the add form.
class CNdForm : public CEntityForm<CRsNd, CCodeListForm>
{
public:
    CNdForm();
};

// The same form opened on a new record.
class CNdFormAdd : public CNdForm
{
public:
    CNdFormAdd();
};
