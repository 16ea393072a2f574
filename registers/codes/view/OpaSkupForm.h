#pragma once

#include "app/entity/CodeListForm.h"
#include "app/entity/EntityForm.h"
#include "registers/codes/RsAnPrjSkup.h"

// The form of a measure group; its button lists the measures of the saved group.
class COpaSkupForm : public CEntityForm<CRsAnPrjSkup, CCodeListForm>
{
public:
    static constexpr int kTemplate = 1184;
    static constexpr int kCapNazAnPrjSkup = 4459;
    static constexpr int kNazAnPrjSkup = 7145;
    static constexpr int kSeznamOpatreni = 8556;

    COpaSkupForm();
    static constexpr int kMembersTemplate = 1217;

    bool OnCommand(int nId, qintptr argument) override;
};
