#pragma once

#include "app/entity/EntityForm.h"
#include "registers/processors/RsRes.h"

// The form of one solver: its organisation, name, identifier series and order. It always works
// in the solver's right scope, for the solver the context held when it was opened.
class CResForm : public CEntityForm<CRsRes>
{
public:
    static constexpr int kNazOrg = 7286;
    static constexpr int kNazRes = 7365;
    static constexpr int kIdeRadyLevy = 7462;
    static constexpr int kIdeRadyMaxZnaku = 7463;
    static constexpr int kPorResLabel = 9004;
    static constexpr int kPorRes = 9005;
    static constexpr int kOrgVice = 6235;
    static constexpr int kUdaje = 7519;

    CResForm();

    bool PrepareRecordset(CZyrRecordset* pSet) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;
};
