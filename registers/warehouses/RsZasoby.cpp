/*
 * Binds the columns of Zasoby to the members of a supply and sets up its lookups, its transfer
 * rules and its unique key. The constructor maps the columns first and joins the lookups after
 * them, each tied to a foreign key member that already has its column. The base class then works
 * through the two overrides, one for the transfer and one for the key that refuses a duplicate
 * supply.
 */
#include "registers/warehouses/RsZasoby.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"

CRsZasoby::CRsZasoby(CZyrDatabase* pDatabase) : CRsZasoby(pDatabase, true) {}

CRsZasoby::CRsZasoby(CZyrDatabase* pDatabase, bool attachLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zasoby"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nZasoby"), &m_nZasoby);
    AddGuidColumn(QStringLiteral("gZasoby"), &m_gZasoby);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("MnoZasoby"), &m_strMnoZasoby);
    AddColumn(QStringLiteral("MnoSmlouvy"), &m_strMnoSmlouvy);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("nOrgDodav"), &m_nOrgDodav);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    // Without lookups the m_p members stay as default-constructed, so code that builds the
    // recordset this way must use the plain key members alone.
    if (!attachLookups)
        return;
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOrgDod = AddLookup(&m_nOrgDodav, QStringLiteral("nOrgDodav"), std::make_unique<CRsOrgDod>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
    m_pSklady = AddLookup(&m_nSkladu, QStringLiteral("nSkladu"), std::make_unique<CRsSklady>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsZasoby::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this,
        CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org"), QStringLiteral("Osoby"), QStringLiteral("Smlouvy"),
                                           QStringLiteral("Prostr"), QStringLiteral("Zpr"), QStringLiteral("Sklady")}});
}

// A save that repeats node, processor, item and warehouse is refused, even when the supplier, the
// person or the quantity differs. An empty warehouse counts as a value: processor 30 may hold item
// 20 once without a warehouse and once in "Sklad C", but not twice in either.
void CRsZasoby::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nZpr, QStringLiteral("nZpr"));
    unique.AddKey(&m_nProstr, QStringLiteral("nProstr"));
    unique.AddKey(&m_nSkladu, QStringLiteral("nSkladu"));
    AddUniqueFilter(unique);
}
