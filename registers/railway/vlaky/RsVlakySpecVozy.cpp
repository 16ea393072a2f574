/*
 * Maps a car series placed at a given position in a train's specification. The row stores only the
 * key of the series; the name of its kind is worked out for display whenever the current row
 * changes, by the code that CRsVlakyVozy uses for its own rows.
 */
#include "registers/railway/vlaky/RsVlakySpecVozy.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

CRsVlakySpecVozy::CRsVlakySpecVozy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakySpecVozy"));
    AddKeyColumn(QStringLiteral("nVlakySpecVozu"), &m_nVlakySpecVozu);
    AddGuidColumn(QStringLiteral("gVlakySpecVozu"), &m_gVlakySpecVozu);
    AddColumn(QStringLiteral("nVlakySpec"), &m_nVlakySpec);
    AddColumn(QStringLiteral("nVlakyVozu"), &m_nVlakyVozu);
    AddColumn(QStringLiteral("PorVlakySpecVozu"), &m_nPorVlakySpecVozu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    // Building this lookup also builds the specification's own lookups: two traffic points and a
    // train with its map object.
    m_pVlakySpec = AddLookup(&m_nVlakySpec, QStringLiteral("nVlakySpec"), std::make_unique<CRsVlakySpec>(pDatabase));
    m_pVlakyVozy = AddLookup(&m_nVlakyVozu, QStringLiteral("nVlakyVozu"), std::make_unique<CRsVlakyVozy>(pDatabase));
    AddVariable(QStringLiteral("varDruhVozu"), &m_varDruhVozu, QStringLiteral("DruhVozu"));
}

CRsVlakySpecVozy::~CRsVlakySpecVozy() = default;

void CRsVlakySpecVozy::ClearLookupText()
{
    m_nPorVlakySpecVozu = kPseudoNullLong;
}

void CRsVlakySpecVozy::DefineUniqueKey()
{
    // The series is not part of the key, so it may stand in one specification twice, say at orders
    // 1 and 4.
    CZyrUniqFilter order(this);
    QelAddUniqueKey(order, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(order, &m_nVlakySpec, QStringLiteral("nVlakySpec"));
    order.AddLong(&m_nPorVlakySpecVozu, QStringLiteral("PorVlakySpecVozu"));
    AddUniqueFilter(order);
}

void CRsVlakySpecVozy::OnRowChanged()
{
    // Past the last row there is nothing to read, and clearing keeps the previous row's kind from
    // staying visible. DruhVozu is not bound in this class, so KindText takes it by name from the
    // fetched row.
    m_varDruhVozu = IsEOF() ? QString() : CRsVlakyVozy::KindText(*this);
}
