/*
 * Binds a row of table Potreby to member fields and, unless told otherwise, attaches the six
 * records its key columns refer to. Each time the current row changes, OnRowChanged turns the
 * item's period code into display text, so that text is derived and has no column of its own.
 * DefineUniqueKey sets which rows count as the same need, and CreateTransfer supplies the rules
 * for transferring them.
 */
#include "registers/resources/RsPotreby.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/KodEnums.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsProstr.h"

CRsPotreby::CRsPotreby(CZyrDatabase* pDatabase) : CRsPotreby(pDatabase, true) {}

CRsPotreby::CRsPotreby(CZyrDatabase* pDatabase, bool attachLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Potreby"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nPotreby"), &m_nPotreby);
    AddGuidColumn(QStringLiteral("gPotreby"), &m_gPotreby);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    // The needed amount is declared numeric with 19 digits, 5 of them after the decimal point,
    // though the member is a string. The contracted amount below is bound as an ordinary text
    // column.
    AddNumericColumn(QStringLiteral("MnoNezbytne"), &m_strMnoNezbytne, 19, 5);
    AddColumn(QStringLiteral("MnoSmlouvy"), &m_strMnoSmlouvy);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("nOrgDodav"), &m_nOrgDodav);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("Plany"), &m_strPlany);
    // Not sortable: the text is made from the item's code.
    AddVariable(QStringLiteral("varNameObdobi"), &m_varNameObdobi);
    // The key columns are already bound here, so m_nProstr and the others work in both modes. The
    // lookup members are not assigned when this returns early; code for such a recordset must use
    // the numbers.
    if (!attachLookups)
        return;
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOrgDodav = AddLookup(&m_nOrgDodav, QStringLiteral("nOrgDodav"), std::make_unique<CRsOrgDod>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsPotreby::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this,
        CRsBaseTransfer::SRules{.shared = {QStringLiteral("Prostr"), QStringLiteral("Smlouvy"), QStringLiteral("Osoby"),
                                           QStringLiteral("Org"), QStringLiteral("Zpr"), QStringLiteral("OrgStrukt")}});
}

void CRsPotreby::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNameObdobi.clear();
}

void CRsPotreby::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end test, so neither the end of the rows nor an item without a
    // code keeps the period text of the previous row.
    OnBeforeOpen();
    if (IsEOF())
        return;
    // The item's period comes joined; a code outside the list gives an empty text.
    const QString code = GetFieldTextByName(QStringLiteral("KodObdobi"));
    // An empty string would convert to 0 and be looked up as code 0, so it is kept out.
    if (!code.isEmpty())
        m_varNameObdobi = CObdobi().CodeListTextAt(code.toLong());
}

void CRsPotreby::DefineUniqueKey()
{
    // The node narrows the key; an empty processor, item or supplier matches an empty one.
    CZyrUniqFilter unique(this);
    // The contract, person and amounts are not part of the key. Two rows of one node with the same
    // processor, item and supplier but different contracts therefore count as the same need.
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nZpr, QStringLiteral("nZpr"));
    unique.AddKey(&m_nProstr, QStringLiteral("nProstr"));
    unique.AddKey(&m_nOrgDodav, QStringLiteral("nOrgDodav"));
    AddUniqueFilter(unique);
}
