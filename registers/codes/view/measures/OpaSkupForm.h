#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a measure group; its button lists the measures of the saved group.
class COpaSkupForm : public CEntityForm<CRsAnPrjSkup, CCodeListForm>
{
public:
    COpaSkupForm();

    bool OnCommand(int nId, qintptr argument) override;
};
