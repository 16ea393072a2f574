/*
 * Binds the units of measure to their table and adds a view of the valid ones. A unit is found by
 * its identifier, which is unique within the node.
 */
#include "codelists/RsMJ.h"

#include "framework/data/system/RsBaseTransfer.h"

CRsMJ::CRsMJ(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MJ"));
    // A unit typed in on an item is found, or added when missing, never written from it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nMJ"), &m_nMJ);
    AddGuidColumn(QStringLiteral("gMJ"), &m_gMJ);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeMJ"));
    AddColumn(QStringLiteral("NazMJ"), &m_strNazMJ);
    AddColumn(QStringLiteral("KodMJ"), &m_strKodMJ);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
}

QString CRsMJPlatny::GetBaseFilter() const
{
    const QString base = CRsMJ::GetBaseFilter();
    const QString valid = GetSourceName() + QStringLiteral(".JeZruseno = 'N'");
    // An empty base must not leave a leading AND. With the source name MJ the result is then
    // "MJ.JeZruseno = 'N'"; a row with NULL there fails the comparison and drops out.
    return base.isEmpty() ? valid : base + QStringLiteral(" AND ") + valid;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsMJ::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.merges = true});
}
