#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a typical measure of the catalogue. The catalogue is shared by the nodes: every node
// may change it, as far as the user's rights allow.
class CTpOpaForm : public CEntityForm<CRsTpOpa, CCodeListForm>
{
public:
    static constexpr int kCapNazTpOpa = 4569;
    static constexpr int kCapIdeTpOpa = 4201;
    static constexpr int kIdeTpOpa = 6549;
    static constexpr int kNazTpOpa = 7159;
    static constexpr int kNaz2TpOpa = 7160;
    static constexpr int kPorTpOpa = 8976;
    static constexpr int kSkupTpOpa = 8037;
    static constexpr int kToNariz = 8022;
    static constexpr int kToOrgan = 8027;
    static constexpr int kToSpolup = 8033;
    static constexpr int kToProvadi = 8031;
    static constexpr int kToNormy = 8025;
    static constexpr int kToStav = 8035;
    static constexpr int kToNcrs = 8023;
    static constexpr int kToPozn = 8029;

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
