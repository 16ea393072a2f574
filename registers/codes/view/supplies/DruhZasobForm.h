#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a kind of stock; a row of the client authority is locked.
class CDruhZasobForm : public CEntityForm<CRsDruhZasob, CCodeListForm>
{
public:
    static constexpr int kCapIdeDruhZasob = 4166;
    static constexpr int kIdeDruhZasob = 6463;
    static constexpr int kNazDruhZasob = 7191;
    static constexpr int kJeZruseno = 6828;
    static constexpr int kJeTpkv = 6779;

    CDruhZasobForm();
};
