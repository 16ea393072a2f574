#include "registers/processors/RsRes.h"

#include "framework/data/ZyrUser.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RightRecordFilter.h"

CRsRes::CRsRes(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Res"));
    AddKeyColumn(QStringLiteral("nRes"), &m_nRes);
    AddGuidColumn(QStringLiteral("gRes"), &m_gRes);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("PorRes"), &m_nPorRes);
    AddColumn(QStringLiteral("NazRes"), &m_strNazRes);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pOrg->SetUsed();
}

CRsResRight::CRsResRight(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsResRight::GetBaseFilter() const
{
    return RightRecordFilter(CZyrUser::kSolver, QStringLiteral("Res.nRes"));
}
