#pragma once

#include "codelists/RsObrSkup.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of an image group; its button lists the images of the saved group.
class CObrSkupForm : public CEntityForm<CRsObrSkup, CCodeListForm>
{
public:
    static constexpr int kCapNazObrSkup = 5028;

    CObrSkupForm();

    bool OnCommand(int nId, qintptr argument) override;
};
