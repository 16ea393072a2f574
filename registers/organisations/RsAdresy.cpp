/*
 * Maps addresses to the table Adresy and decides when two of them count as the same. The owner's
 * save goes through the lookup policy and DefineUniqueKey, which together settle whether a stored
 * row is reused. The kind comes from a built-in GUID resolved in the current database, with
 * CRsAdresyBudovy replacing it on update. The static helpers build join and display texts without
 * touching a row.
 */
#include "registers/organisations/RsAdresy.h"

#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/ComposedText.h"

namespace {

// An unset key can be 0 or the pseudo-null value, so both have to be tested.
bool IsNoKey(long key)
{
    return key == 0 || key == kPseudoNullLong;
}

} // namespace

CRsAdresy::CRsAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Adresy"));
    AddKeyColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddGuidColumn(QStringLiteral("gAdresy"), &m_gAdresy);
    AddColumn(QStringLiteral("nTypuAdresy"), &m_nTypuAdresy);
    AddColumn(QStringLiteral("Misto"), &m_strMisto);
    AddColumn(QStringLiteral("Ulice"), &m_strUlice);
    AddColumn(QStringLiteral("Ctvrt"), &m_strCtvrt);
    AddColumn(QStringLiteral("PSC"), &m_strPSC);
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddLookup(&m_nTypuAdresy, QStringLiteral("nTypuAdresy"), std::make_unique<CRsTypy>(pDatabase));
    m_pOrp = AddLookup(&m_nOrp, QStringLiteral("nOrp"), std::make_unique<CRsOrp>(pDatabase));
    // Owned by the row that refers to it, found before an insert, updated from the owner.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

void CRsAdresy::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A kind that is already set is kept.
    if (IsNoKey(m_nTypuAdresy))
        m_nTypuAdresy = TypeKey(kOrganisationAddressGuid);
}

void CRsAdresy::DefineUniqueKey()
{
    // The kind is left out of this test because SetDefaultValues fills it even for an otherwise
    // blank address.
    if (m_strMisto.isEmpty() && m_strUlice.isEmpty() && m_strCtvrt.isEmpty() && m_strPSC.isEmpty() && IsNoKey(m_nOrp))
        return;
    CRsBase::DefineUniqueKey();
}

// Uses this recordset itself to read the address, so its filter and current row are lost to the
// caller.
QString CRsAdresy::SameAddressCondition(long key)
{
    if (IsOpen())
        Close();
    const QString source = GetSourceName() + QLatin1Char('.');
    // This fallback is returned when the key finds no row or the query fails.
    QString condition = source + QStringLiteral("nAdresy < 0");
    SetKeyFilter(key);
    if (Open() && !IsEOF()) {
        // The node and texts come from the row just read, so the condition must be built before
        // the recordset is closed.
        condition = QLatin1Char('(') + SqlKeyTerm(source + QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu) +
                    QStringLiteral(" AND ") + source + QStringLiteral("Misto = ") + SqlTextLiteral(m_strMisto) +
                    QStringLiteral(" AND ") + SqlTextTerm(source + QStringLiteral("PSC"), m_strPSC) +
                    QStringLiteral(" AND ") + SqlTextTerm(source + QStringLiteral("Ulice"), m_strUlice) +
                    QLatin1Char(')');
    }
    Close();
    return condition;
}

QString CRsAdresy::SameAddressJoin(const QString& alias, const QString& other)
{
    QString join = alias + QStringLiteral(".Misto = ") + other + QStringLiteral(".Misto");
    // Empty texts are stored as NULL, which "=" never matches.
    for (const char* column : {"PSC", "Ulice"}) {
        const QString mine = alias + QLatin1Char('.') + QLatin1String(column);
        const QString theirs = other + QLatin1Char('.') + QLatin1String(column);
        // AND binds tighter than OR, so the inner part reads "equal, or both NULL". The outer
        // brackets keep the OR from swallowing the conditions before it.
        join += QStringLiteral(" AND (") + mine + QStringLiteral(" = ") + theirs + QStringLiteral(" OR ") + mine +
                QStringLiteral(" IS NULL AND ") + theirs + QStringLiteral(" IS NULL)");
    }
    return join;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsAdresy::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Orp")}});
}

QString CRsAdresy::AddressText(const QString& place, const QString& postcode, const QString& street)
{
    // With "Brno", an empty postcode and "Hlavní 1" the result is "Brno, Hlavní 1".
    return ComposeText({{u"", place}, {u", ", postcode}, {u", ", street}});
}

long CRsAdresy::TypeKey(const QString& guid) const
{
    // Without a database the result is 0, which IsNoKey treats as unset.
    return GetDatabase() ? GetDatabase()->GetTypeKey(guid) : 0;
}

CRsAdresyBudovy::CRsAdresyBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

// The kind is set here as a side effect of the check, replacing the organisation kind that the
// inherited defaults give a new row.
bool CRsAdresyBudovy::CanUpdate()
{
    m_nTypuAdresy = TypeKey(kBuildingAddressGuid);
    return true;
}
