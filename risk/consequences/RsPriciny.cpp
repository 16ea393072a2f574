/*
 * Maps causes, each with its description document and the consequence it leads to. The joined
 * consequence brings its own document and group lookups, so a change to its constructor also
 * affects what is joined here.
 */
#include "risk/consequences/RsPriciny.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/RsDoc.h"
#include "risk/consequences/RsDusledky.h"

CRsPriciny::CRsPriciny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Priciny"));
    AddKeyColumn(QStringLiteral("nPriciny"), &m_nPriciny);
    AddGuidColumn(QStringLiteral("gPriciny"), &m_gPriciny);
    AddColumn(QStringLiteral("NazPriciny"), &m_strNazPriciny);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazPriciny"));
    AddColumn(QStringLiteral("IdePriciny"), &m_strIdePriciny);
    AddColumn(QStringLiteral("nDocPopPriciny"), &m_nDocPopPriciny);
    AddColumn(QStringLiteral("nDusledku"), &m_nDusledku);
    m_pDocPopPriciny =
        AddLookup(&m_nDocPopPriciny, QStringLiteral("nDocPopPriciny"), std::make_unique<CRsDoc>(pDatabase));
    m_pDusledky = AddLookup(&m_nDusledku, QStringLiteral("nDusledku"), std::make_unique<CRsDusledky>(pDatabase));
}

// Names Dusledky as shared, the table behind the nDusledku lookup; each call builds a new transfer
// that the caller owns.
std::unique_ptr<CZyrRecordsetTransfer> CRsPriciny::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Dusledky")}, .merges = true});
}

// Empties the cause's own name only, leaving nDusledku and the joined consequence as they are.
void CRsPriciny::ClearLookupText()
{
    m_strNazPriciny.clear();
}
