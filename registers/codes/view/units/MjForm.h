#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a unit of measure; a row of the client authority is locked.
class CMjForm : public CEntityForm<CRsMJ, CCodeListForm>
{
public:
    CMjForm();
};
