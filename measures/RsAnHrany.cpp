#include "measures/RsAnHrany.h"

#include "measures/RsAnPrj.h"

CRsAnHrany::CRsAnHrany(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnHrany"));
    SetKeyMember(&m_nAnHrany);
    SetKeyColumn(QStringLiteral("nAnHrany"));
    SetGuidColumn(&m_gAnHrany, QStringLiteral("gAnHrany"));
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("gAnHrany"), &m_gAnHrany, 255);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodUkolu"), &m_nKodUkolu);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
}

void CRsAnHrany::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pAnPrj);
}

CZyrDateTime CRsAnHrany::GetEarliestDate() const
{
    return m_pAnPrj ? m_pAnPrj->m_DatZac : CZyrDateTime::NullDate();
}
