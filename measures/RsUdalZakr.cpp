/*
 * Ties map drawings to an emergency event, one row per link. The constructor binds the members to
 * UdalZakr and the two lookups, saving draws an order number where none is set, and the unique key
 * spans node, event and drawing.
 */
#include "measures/RsUdalZakr.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/RsUdal.h"
#include "product/core/QelNodeKeys.h"

CRsUdalZakr::CRsUdalZakr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UdalZakr"));
    AddKeyColumn(QStringLiteral("nUdalZakr"), &m_nUdalZakr);
    AddGuidColumn(QStringLiteral("gUdalZakr"), &m_gUdalZakr);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nMapZakr"), &m_nMapZakr);
    AddColumn(QStringLiteral("PorUdalZakr"), &m_nPorUdalZakr);
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pMapZakr = AddLookup(&m_nMapZakr, QStringLiteral("nMapZakr"), std::make_unique<CRsMapZakr>(pDatabase));
}

CRsUdalZakr::~CRsUdalZakr() = default;

void CRsUdalZakr::ClearLookupText()
{
    // The event key and the order number are left alone, so only the choice of drawing is undone.
    m_nMapZakr = kPseudoNullLong;
}

bool CRsUdalZakr::BeforeSave()
{
    // The base goes first: when it refuses the row, no number is drawn.
    if (!CRsBase::BeforeSave())
        return false;
    // Numbering needs the event key, because the condition counts within one node and event.
    if (m_nPorUdalZakr == kPseudoNullLong && ZyrIsSetKey(m_nUdal))
        m_nPorUdalZakr = NextNumberWithin(QelNodeKeyCondition(m_nUzlu, QStringLiteral("nUdal"), m_nUdal),
                                          QStringLiteral("PorUdalZakr"), 1);
    return true;
}

void CRsUdalZakr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nUdal, QStringLiteral("nUdal"));
    QelAddUniqueKey(link, &m_nMapZakr, QStringLiteral("nMapZakr"), false);
    AddUniqueFilter(link);
}
