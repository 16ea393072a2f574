#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a unit of measure; a row of the client authority is locked.
class CMjForm : public CEntityForm<CRsMJ, CCodeListForm>
{
public:
    static constexpr int kIdeMJ = 6482;
    static constexpr int kNazMJ = 7262;
    static constexpr int kKodMJ = 6904;
    static constexpr int kJeZruseno = 6828;
    static constexpr int kJeTpkv = 6779;

    CMjForm();
};
