/*
 * Maps a threatened building to its table and composes a one-line address for the current row. The
 * address is off until UseBuildingAddress sets the mode and joins the building with its address.
 * From then on OnRowChanged composes it anew on each row change, and opening or clearing the
 * recordset empties it.
 */
#include "risk/threats/RsOhrozBud.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/threats/RsOhrozeni.h"

CRsOhrozBud::CRsOhrozBud(CZyrDatabase* pDatabase) : CRsOhrozBud(pDatabase, true) {}

CRsOhrozBud::CRsOhrozBud(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OhrozBud"));
    AddKeyColumn(QStringLiteral("nOhrozBud"), &m_nOhrozBud);
    AddGuidColumn(QStringLiteral("gOhrozBud"), &m_gOhrozBud);
    AddColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddVariable(QStringLiteral("varBudovyAdresa"), &m_varBudovyAdresa, QStringLiteral("Misto, PSC, Ulice"));
    // Without lookups both lookup members stay empty, which is why the methods below test
    // m_pBudovy before using it.
    if (!withLookups)
        return;
    m_pOhrozeni = AddLookup(&m_nOhrozeni, QStringLiteral("nOhrozeni"), std::make_unique<CRsOhrozeni>(pDatabase));
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
}

void CRsOhrozBud::UseBuildingAddress()
{
    // Set before the test for the lookup, so a recordset without lookups also composes the
    // address, then from unqualified column names.
    m_bBuildingAddress = true;
    if (!m_pBudovy)
        return;
    m_pBudovy->SetUsed();
    m_pBudovy->Initialize();
    // The address is a lookup of the building, so the building has to be initialized first.
    if (m_pBudovy->m_pAdresy) {
        m_pBudovy->m_pAdresy->SetUsed();
        m_pBudovy->m_pAdresy->Initialize();
    }
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOhrozBud::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Budovy")}});
}

void CRsOhrozBud::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOhrozeni, QStringLiteral("nOhrozeni"), true);
    unique.AddKey(&m_nBudovy, QStringLiteral("nBudovy"));
    AddUniqueFilter(unique);
}

void CRsOhrozBud::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varBudovyAdresa.clear();
}

void CRsOhrozBud::ClearComputedFields()
{
    CRsBase::ClearComputedFields();
    m_varBudovyAdresa.clear();
}

void CRsOhrozBud::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the test, so that past either end no address of the previous row stays
    // visible.
    m_varBudovyAdresa.clear();
    if (!m_bBuildingAddress || IsEOF() || IsBOF())
        return;
    // With the joined address the columns are qualified by its source name, as in "source.Misto";
    // otherwise the bare names are used.
    const QString source =
        m_pBudovy && m_pBudovy->m_pAdresy ? m_pBudovy->m_pAdresy->GetSourceName() + QLatin1Char('.') : QString();
    m_varBudovyAdresa = CRsAdresy::AddressText(GetFieldTextByName(source + QStringLiteral("Misto")),
                                               GetFieldTextByName(source + QStringLiteral("PSC")),
                                               GetFieldTextByName(source + QStringLiteral("Ulice")));
}
