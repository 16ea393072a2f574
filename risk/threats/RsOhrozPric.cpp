/*
 * Maps a cause of a threat to its table and joins the threat, the cause and the measure. It
 * computes nothing itself; the probability is stored as entered, with the precision and scale set
 * in the constructor.
 */
#include "risk/threats/RsOhrozPric.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/MeasureLookup.h"
#include "risk/threats/RsOhrozeni.h"

CRsOhrozPric::CRsOhrozPric(CZyrDatabase* pDatabase) : CRsOhrozPric(pDatabase, true) {}

CRsOhrozPric::CRsOhrozPric(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozPric"));
    AddKeyColumn(QStringLiteral("nOhrozPric"), &m_nOhrozPric);
    AddGuidColumn(QStringLiteral("gOhrozPric"), &m_gOhrozPric);
    AddColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddColumn(QStringLiteral("nPriciny"), &m_nPriciny);
    AddNumericColumn(QStringLiteral("PravdPriciny"), &m_strPravdPriciny, kRiskPrecision, kProbabilityScale);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("JePrevOpa"), &m_strJePrevOpa, 1);
    // The columns are registered by now, so a recordset without lookups still reads and writes
    // every field; only the three lookup members stay empty.
    if (!withLookups)
        return;
    m_pOhrozeni = AddLookup(&m_nOhrozeni, QStringLiteral("nOhrozeni"), std::make_unique<CRsOhrozeni>(pDatabase));
    m_pPriciny = AddLookup(&m_nPriciny, QStringLiteral("nPriciny"), std::make_unique<CRsPriciny>(pDatabase));
    // The lookup may be none, so m_pAnPrj needs a test before use, while the key itself is still
    // stored.
    m_pAnPrj = QelAddMeasureLookup(*this, &m_nAnPrj);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOhrozPric::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Priciny")}});
}

void CRsOhrozPric::ClearLookupText()
{
    // Sets both keys to null through the addresses registered as columns. The measure, the
    // probability and JePrevOpa are left alone.
    SetFieldNull(&m_nOhrozeni);
    SetFieldNull(&m_nPriciny);
}

void CRsOhrozPric::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOhrozeni, QStringLiteral("nOhrozeni"), true);
    unique.AddKey(&m_nPriciny, QStringLiteral("nPriciny"));
    AddUniqueFilter(unique);
}
