#include "plan/RsKp.h"

#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

CRsKp::CRsKp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Kp"));
    AddKeyColumn(QStringLiteral("nKp"), &m_nKp);
    AddGuidColumn(QStringLiteral("gKp"), &m_gKp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("NazKp"), &m_strNazKp);
    AddColumn(QStringLiteral("IdeVerKp"), &m_strIdeVerKp);
    AddColumn(QStringLiteral("KodStavuKp"), &m_nKodStavuKp);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pZpr->SetUsed();
    m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
}

void CRsKp::InitStateTexts()
{
    m_stateTexts = {{0, QStringLiteral("Rozpracovaná")},
                    {1, QStringLiteral("Platná")},
                    {2, QStringLiteral("Archívní")},
                    {3, QStringLiteral("Cvičná")}};
}

QString CRsKp::GetStateText(long code) const
{
    return m_stateTexts.value(code);
}

long CRsKp::FindStateByText(const QString& text) const
{
    return m_stateTexts.key(text, 0);
}
