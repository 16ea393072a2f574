#pragma once

#include "codelists/RsAnPrjSkup.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a measure group; its button lists the measures of the saved group.
class COpaSkupForm : public CEntityForm<CRsAnPrjSkup, CCodeListForm>
{
public:
    COpaSkupForm();

    bool OnCommand(int nId, qintptr argument) override;
};
