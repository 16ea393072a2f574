#pragma once

#include "registers/resources/ExchangeParameterTexts.h"
#include "stock/documents/RsEvidDokl.h"

// The stock movements with the exchange and expiry dates of each row's resource beside them; the
// list selects the resource's key "AnZdroje.nAnZdroje".
class CRsEvidDoklPohObmenyPar : public CZyrDynCreate<CRsEvidDoklPohObmenyPar, CRsEvidDoklPoh>
{
public:
    explicit CRsEvidDoklPohObmenyPar(CZyrDatabase* pDatabase = nullptr);

    CExchangeParameterTexts m_exchange;

protected:
    void OnBeforeOpen() override;
    // One query per row for its resource's parameters.
    void OnRowChanged() override;
};
