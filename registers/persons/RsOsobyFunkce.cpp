/*
 * Links a person to a function, guards the link with one or two unique filters, and composes the
 * tree name of the function's unit. The text is emptied before the recordset opens and worked out
 * again at each row change, so it does not carry over from one row to the next.
 */
#include "registers/persons/RsOsobyFunkce.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"

CRsOsobyFunkce::CRsOsobyFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OsobyFunkce"));
    AddKeyColumn(QStringLiteral("nOsobyFunkce"), &m_nOsobyFunkce);
    AddGuidColumn(QStringLiteral("gOsobyFunkce"), &m_gOsobyFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("JeHlavni"), &m_strJeHlavni, 1);
    AddColumn(QStringLiteral("DatZacFunkce"), &m_datZacFunkce);
    AddColumn(QStringLiteral("DatKonFunkce"), &m_datKonFunkce);
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
    AddVariable(QStringLiteral("varNazOrgStruktTree"), &m_varNazOrgStruktTree, QStringLiteral("NazOrgStrukt"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOsobyFunkce::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Osoby"), QStringLiteral("Funkce")}});
}

// A link marked "A" of person 7 to function 3 is checked twice: for another link of 7 to 3, and
// for another link of 7 marked "A". An unmarked link gets only the first check, so a person may
// hold several functions beside the main one.
void CRsOsobyFunkce::DefineUniqueKey()
{
    CZyrUniqFilter function(this);
    function.AddKey(&m_nOsoby, QStringLiteral("nOsoby"), true);
    function.AddKey(&m_nFunkce, QStringLiteral("nFunkce"));
    AddUniqueFilter(function);
    // Only a main link competes with the person's other main link; "JeHlavni" is no unique column.
    if (m_strJeHlavni != QLatin1String("A") || IsCollectingUnique())
        return;
    CZyrUniqFilter main(this);
    main.AddKey(&m_nOsoby, QStringLiteral("nOsoby"), true);
    main.AddText(&m_strJeHlavni, QStringLiteral("JeHlavni"));
    AddUniqueFilter(main);
}

void CRsOsobyFunkce::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazOrgStruktTree.clear();
}

void CRsOsobyFunkce::ClearComputedFields()
{
    m_varNazOrgStruktTree.clear();
}

void CRsOsobyFunkce::OnRowChanged()
{
    CRsBase::OnRowChanged();
    CalculateFields();
}

void CRsOsobyFunkce::CalculateFields()
{
    // The unit's columns reach the row only through the joined function, so without that join the
    // text is empty.
    m_varNazOrgStruktTree =
        m_pFunkce && m_pFunkce->IsUsed() ? CRsOrgStrukt::JoinedTreeName(*this, m_pFunkce->m_pOrgStrukt) : QString();
}
