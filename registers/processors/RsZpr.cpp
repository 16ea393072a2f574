#include "registers/processors/RsZpr.h"

#include "framework/data/ZyrUser.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RightRecordFilter.h"

CRsZpr::CRsZpr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zpr"));
    AddKeyColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddGuidColumn(QStringLiteral("gZpr"), &m_gZpr);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("PorZpr"), &m_nPorZpr);
    AddColumn(QStringLiteral("NazZpr"), &m_strNazZpr);
    AddColumn(QStringLiteral("nOsobyOdp"), &m_nOsobyOdp);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pOrg->SetUsed();
}

CRsZprRight::CRsZprRight(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsZprRight::GetBaseFilter() const
{
    return RightRecordFilter(CZyrUser::kProcessor, QStringLiteral("Zpr.nZpr"));
}
