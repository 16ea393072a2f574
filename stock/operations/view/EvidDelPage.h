#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/util/ZyrDateTime.h"

class CRsEvidDokl;
class CZyrClock;

// The page that asks up to which date of the last stock document the zero accounting items go;
// the date edit is bound to a new document row of its own that is never saved.
class CEvidDelPage : public CZyrPropertyPageEx
{
public:
    explicit CEvidDelPage(const CZyrClock& clock);

    // What the page took over when it was finished.
    CZyrDateTime GetDate() const;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRsEvidDokl* GetBuffer() const;

    const CZyrClock& m_clock;
};
