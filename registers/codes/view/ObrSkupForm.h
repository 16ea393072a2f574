#pragma once

#include "app/entity/CodeListForm.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of an image group; its button lists the images of the saved group.
class CObrSkupForm : public CCodeListForm
{
public:
    static constexpr int kNazObrSkup = 8719;
    static constexpr int kSeznamObrazku = 8720;

    CObrSkupForm();

    bool OnCommand(int nId, qintptr argument) override;
};
