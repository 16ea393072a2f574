#pragma once

#include "codelists/RsOrp.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a municipality with extended powers with its district and region; in the TPKV edition
// the rows are only shown.
class COrpForm : public CEntityForm<CRsOrp, CCodeListForm>
{
public:
    static constexpr int kCapNazOrp = 4535;
    static constexpr int kCapKodOkresu = 4315;
    static constexpr int kCapKodKraje = 4314;

    COrpForm();
    bool CanAddNew() override;
    bool IsEditable() override;

protected:
    // The district and region lookups are joined and saved with the municipality.
    bool PrepareRecord(CRsOrp& orp) override;
    // The codes of the district and region are required once the district has a name.
    void DoDataExchange(CDataExchange* pDX) override;
};
