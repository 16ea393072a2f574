#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/persons/RsOsoby.h"

// The security clearance of one person: level, certificate and its validity, the briefing on
// classified information with its EU and NATO kinds, the certificate for a foreign power and the
// special facts. A field shows only where its level or special facts ask for it; a saved
// clearance has the person form that opened it show the person again.
class COsobyBezpForm : public CEntityForm<CRsOsoby>
{
public:
    COsobyBezpForm();

    bool PrepareRecord(CRsOsoby& person) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;

private:
    // The code of a combo: while editing its chosen text's, else the stored one; the empty item
    // gives the pseudo-null, which counts as a code other than 0.
    long SelectedCode(int nCtrlId, long stored) const;
};
