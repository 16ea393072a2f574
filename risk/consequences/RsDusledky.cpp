/*
 * Maps the consequences of the register with their description document and group. The average
 * impact is declared with three decimals, and that declaration also decides how it is shown, since
 * the display rule looks up the column's scale.
 */
#include "risk/consequences/RsDusledky.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/RsDoc.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/consequences/RsDuslSkup.h"

CRsDusledky::CRsDusledky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Dusledky"));
    AddKeyColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    AddGuidColumn(QStringLiteral("gDusledku"), &m_gDusledku);
    AddColumn(QStringLiteral("NazDusledku"), &m_strNazDusledku);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazDusledku"));
    AddColumn(QStringLiteral("IdeDusledku"), &m_strIdeDusledku);
    AddColumn(QStringLiteral("nDocPopDusledku"), &m_nDocPopDusledku);
    AddColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddNumericColumn(QStringLiteral("DopadPrum"), &m_strDopadPrum, kRiskPrecision, kImpactScale);
    m_pDocPopDusledku =
        AddLookup(&m_nDocPopDusledku, QStringLiteral("nDocPopDusledku"), std::make_unique<CRsDoc>(pDatabase));
    m_pDuslSkup = AddLookup(&m_nDuslSkup, QStringLiteral("nDuslSkup"), std::make_unique<CRsDuslSkup>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsDusledky::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("DuslSkup")}, .merges = true});
}

// Only the name is emptied; the key and the other members keep their values.
void CRsDusledky::ClearLookupText()
{
    m_strNazDusledku.clear();
}

// DopadPrum has scale 3 and keeps its zeros, as 2.500. The false makes a field without an index
// keep them too.
bool CRsDusledky::TrimsTrailingZeros(int nField) const
{
    return RiskTrimsTrailingZeros(*this, nField, false);
}
