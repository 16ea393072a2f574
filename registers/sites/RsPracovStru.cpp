#include "registers/sites/RsPracovStru.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/sites/RsPracov.h"

CRsPracovStru::CRsPracovStru(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("PracovStru"));
    AddKeyColumn(QStringLiteral("nPracovStru"), &m_nPracovStru);
    AddGuidColumn(QStringLiteral("gPracovStru"), &m_gPracovStru);
    AddColumn(QStringLiteral("nPracovVys"), &m_nPracovVys);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pPracov->SetSourceName(QStringLiteral("PracovNiz"));
    m_pPracovVys = AddLookup(&m_nPracovVys, QStringLiteral("nPracovVys"), std::make_unique<CRsPracov>(pDatabase));
    m_pPracovVys->SetSourceName(QStringLiteral("PracovVys"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsPracovStru::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Pracov")}});
}

void CRsPracovStru::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nPracov, QStringLiteral("nPracov"));
    AddUniqueFilter(unique);
}
