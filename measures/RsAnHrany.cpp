#include "measures/RsAnHrany.h"

#include "measures/RsAnPrj.h"

CRsAnHrany::CRsAnHrany(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnHrany"));
    AddKeyColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddGuidColumn(QStringLiteral("gAnHrany"), &m_gAnHrany);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodUkolu"), &m_nKodUkolu);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
}

CZyrDateTime CRsAnHrany::GetEarliestDate() const
{
    return m_pAnPrj ? m_pAnPrj->m_DatZac : CZyrDateTime::NullDate();
}
