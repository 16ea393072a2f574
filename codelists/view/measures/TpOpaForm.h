#pragma once

#include "codelists/RsTpOpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a typical measure of the catalogue. The catalogue is shared by the nodes: every node
// may change it, as far as the user's rights allow.
class CTpOpaForm : public CEntityForm<CRsTpOpa, CCodeListForm>
{
public:
    static constexpr int kCapNazTpOpa = 4569;
    static constexpr int kCapIdeTpOpa = 4201;

    CTpOpaForm();
    bool CanDelete() override;
    bool CanAddNew() override;
    bool IsEditable() override;
};

// The same form opened on a new record.
class CTpOpaFormAdd : public CTpOpaForm
{
public:
    CTpOpaFormAdd();
};
