#pragma once

#include "product/entity/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The security clearance of one person: level, certificate and its validity, the briefing on
// classified information with its EU and NATO kinds, the certificate for a foreign power and the
// special facts. A field shows only where its level or special facts ask for it; a saved
// clearance has the person form that opened it show the person again.
class COsobyBezpForm : public CEntityForm<CRsOsoby>
{
public:
    static constexpr int kOsoba = 7533;
    static constexpr int kNazOrg = 7286;
    static constexpr int kKodBezpProv = 9107;
    static constexpr int kIdeBezpOsv = 9108;
    static constexpr int kDatBezpOsvOd = 9135;
    static constexpr int kDatBezpOsvDo = 9136;
    static constexpr int kKodBezpPouc = 9111;
    static constexpr int kJeBezpPoucEu = 9112;
    static constexpr int kJeBezpPoucNato = 9113;
    static constexpr int kJeBezpOsvCizi = 9114;
    static constexpr int kKodZvlSku = 9115;
    static constexpr int kIdeZvlUrc = 9116;
    static constexpr int kDatZvlUrcOd = 9117;
    static constexpr int kDatZvlUrcDo = 9118;
    static constexpr int kGrpBezpProv = 9128;
    static constexpr int kGrpZvlSku = 9131;

    COsobyBezpForm();

    bool PrepareRecord(CRsOsoby& person) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;

private:
    // The code of a combo: while editing its chosen text's, else the stored one; the empty item
    // gives the pseudo-null, which counts as a code other than 0.
    long SelectedCode(int nCtrlId, long stored) const;
};
