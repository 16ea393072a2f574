#include "registers/sites/RsPracovStru.h"

#include "registers/sites/RsPracov.h"

CRsPracovStru::CRsPracovStru(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("PracovStru"));
    AddKeyColumn(QStringLiteral("nPracovStru"), &m_nPracovStru);
    AddGuidColumn(QStringLiteral("gPracovStru"), &m_gPracovStru);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("nPracovVys"), &m_nPracovVys);
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pPracov->SetSourceName(QStringLiteral("PracovNiz"));
    m_pPracovVys = AddLookup(&m_nPracovVys, QStringLiteral("nPracovVys"), std::make_unique<CRsPracov>(pDatabase));
    m_pPracovVys->SetSourceName(QStringLiteral("PracovVys"));
}
