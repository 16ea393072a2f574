/*
 * Reads the exchange and expiry texts anew for the resource of each stock movement.
 */
#include "stock/documents/RsEvidDoklPohObmenyPar.h"

CRsEvidDoklPohObmenyPar::CRsEvidDoklPohObmenyPar(CZyrDatabase* pDatabase)
    : CZyrDynCreate(pDatabase), m_exchange(GetDatabase())
{
    m_exchange.AddVariables(*this);
}

void CRsEvidDoklPohObmenyPar::OnBeforeOpen()
{
    CRsEvidDoklPoh::OnBeforeOpen();
    m_exchange.Clear();
}

void CRsEvidDoklPohObmenyPar::OnRowChanged()
{
    CRsEvidDoklPoh::OnRowChanged();
    // Clearing comes before both exits, so the end and a row without a resource keep no texts of
    // the row before.
    m_exchange.Clear();
    if (IsEOF())
        return;
    if (const QString resource = GetFieldTextByName(QStringLiteral("AnZdroje.nAnZdroje"), true); !resource.isEmpty())
        m_exchange.Read(TextToLong(resource));
}
