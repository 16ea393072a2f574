#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/EvidDoklTurnover.h"
#include "stock/documents/RsEvidDokl.h"

// The stock movements grouped by their list into stock groups, each with the movements after the
// period, the current state and the state at the period's end.
class CRsEvidDoklObraty : public CZyrDynCreate<CRsEvidDoklObraty, CRsEvidDoklPoh>, public CEvidDoklTurnover
{
public:
    explicit CRsEvidDoklObraty(CZyrDatabase* pDatabase = nullptr);

    void Close() override;
    // Fills the turnover map first; false without opening when that fails.
    [[nodiscard]] bool Open() override;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
};

// The accounting items grouped by their list into stock groups, each with the movements within and
// after the period, the current state and the state at the period's end.
class CRsEvidDoklStavyObraty : public CZyrDynCreate<CRsEvidDoklStavyObraty, CRsAnZdrojeProstr>, public CEvidDoklTurnover
{
public:
    explicit CRsEvidDoklStavyObraty(CZyrDatabase* pDatabase = nullptr);

    void Close() override;
    [[nodiscard]] bool Open() override;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
};
