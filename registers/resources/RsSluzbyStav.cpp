/*
 * Binds the rows of SluzbyStav to member variables and joins to each foreign key the recordset it
 * points to. The full form attaches six lookups over the key members bound just before. The
 * reduced form stops after the columns, so its rows carry bare keys. The unique key and the
 * transfer rules are handed to the base through overrides.
 */
#include "registers/resources/RsSluzbyStav.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/services/RsSluzby.h"

CRsSluzbyStav::CRsSluzbyStav(CZyrDatabase* pDatabase) : CRsSluzbyStav(pDatabase, true) {}

// The key members are bound before the early return, so a recordset without lookups still carries
// the service, processor, supplier, contract, person and unit keys. What it lacks are the joined
// rows: the six lookup members stay unattached and must not be relied on there.
CRsSluzbyStav::CRsSluzbyStav(CZyrDatabase* pDatabase, bool attachLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SluzbyStav"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nSluzbyStav"), &m_nSluzbyStav);
    AddGuidColumn(QStringLiteral("gSluzbyStav"), &m_gSluzbyStav);
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nOrgDodav"), &m_nOrgDodav);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    if (!attachLookups)
        return;
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOrgDodav = AddLookup(&m_nOrgDodav, QStringLiteral("nOrgDodav"), std::make_unique<CRsOrgDod>(pDatabase));
    m_pSluzby = AddLookup(&m_nSluzby, QStringLiteral("nSluzby"), std::make_unique<CRsSluzby>(pDatabase));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSluzbyStav::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Osoby"), QStringLiteral("Org"),
                                                  QStringLiteral("Sluzby"), QStringLiteral("Smlouvy"),
                                                  QStringLiteral("Zpr"), QStringLiteral("OrgStrukt")}});
}

// Contract, person and unit stay outside the key. Two states with the same node, processor,
// service and supplier therefore collide even when their contracts differ, and a second contract
// cannot be held as a second row.
void CRsSluzbyStav::DefineUniqueKey()
{
    // The node narrows the key; an empty processor, service or supplier matches an empty one.
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nZpr, QStringLiteral("nZpr"));
    unique.AddKey(&m_nSluzby, QStringLiteral("nSluzby"));
    unique.AddKey(&m_nOrgDodav, QStringLiteral("nOrgDodav"));
    AddUniqueFilter(unique);
}
