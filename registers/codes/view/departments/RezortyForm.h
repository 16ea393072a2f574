#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a department: abbreviation, name and code; a row of the client authority is locked.
class CRezortyForm : public CEntityForm<CRsRezorty, CCodeListForm>
{
public:
    static constexpr int kCapIdeRezortu = 4195;
    static constexpr int kIdeRezortu = 6536;
    static constexpr int kNazRezortu = 7366;
    static constexpr int kKodRezortu = 6924;
    static constexpr int kJeZruseno = 6828;
    static constexpr int kJeTpkv = 6779;

    CRezortyForm();
};
