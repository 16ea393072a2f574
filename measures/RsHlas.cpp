#include "measures/RsHlas.h"

#include "framework/data/ZyrSqlText.h"
#include "measures/RsUdal.h"

CRsHlas::CRsHlas(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Hlas"));
    AddKeyColumn(QStringLiteral("nHlas"), &m_nHlas);
    AddGuidColumn(QStringLiteral("gHlas"), &m_gHlas);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("PorHlas"), &m_nPorHlas);
    AddColumn(QStringLiteral("IdeHlas"), &m_strIdeHlas);
    AddColumn(QStringLiteral("NazHlas"), &m_strNazHlas);
    AddColumn(QStringLiteral("DatSit"), &m_DatSit);
    AddColumn(QStringLiteral("DatHlas"), &m_DatHlas);
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pUdal->SetUsed();
}

CRsHlas::~CRsHlas() = default;

QString CRsHlasSit::GetBaseFilter() const
{
    return SqlAnd(CRsHlas::GetBaseFilter(), GetSourceName() + QStringLiteral(".nUdal IS NOT NULL"));
}
