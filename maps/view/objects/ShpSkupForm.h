#pragma once

#include "mapengine/objects/RsShpSkup.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// A group of map objects: its name only, required and unique within its node.
class CShpSkupForm : public CEntityForm<CRsShpSkup, CCodeListForm>
{
public:
    CShpSkupForm();
};

// The group form opened on a new group.
class CShpSkupFormAdd : public CShpSkupForm
{
public:
    CShpSkupFormAdd() { SetAddForm(true); }
};
