#pragma once

#include "codelists/RsMJ.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a unit of measure; a row of the client authority is locked.
class CMjForm : public CEntityForm<CRsMJ, CCodeListForm>
{
public:
    CMjForm();
};
