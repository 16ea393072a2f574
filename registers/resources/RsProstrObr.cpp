/*
 * Links a catalogue item to a further picture through a row that holds both keys and an order
 * number. The constructor binds the columns and sets up a lookup for each side. Saving numbers the
 * row among those of its item, and the unique key compares node, item and picture together.
 */
#include "registers/resources/RsProstrObr.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/QelNodeKeys.h"
#include "registers/resources/RsProstr.h"

CRsProstrObr::CRsProstrObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ProstrObr"));
    AddKeyColumn(QStringLiteral("nProstrObr"), &m_nProstrObr);
    AddGuidColumn(QStringLiteral("gProstrObr"), &m_gProstrObr);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorProstrObr"), &m_nPorProstrObr);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsProstrObr::ClearLookupText()
{
    // Only the picture reference is reset; the item and the order number stay.
    m_nObr = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsProstrObr::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Obr")}, .owners = {QStringLiteral("Prostr")}});
}

bool CRsProstrObr::BeforeSave()
{
    // A refusal by the base ends the save before the row is numbered.
    if (!CRsBase::BeforeSave())
        return false;
    QelNumberLinkRow(*this, m_nPorProstrObr, QStringLiteral("PorProstrObr"), m_nUzlu, QStringLiteral("nProstr"),
                     m_nProstr);
    return true;
}

void CRsProstrObr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nProstr, QStringLiteral("nProstr"));
    // The picture counts only together with the item, so two items may show the same one.
    QelAddUniqueKey(link, &m_nObr, QStringLiteral("nObr"), false);
    AddUniqueFilter(link);
}
