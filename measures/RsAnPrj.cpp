#include "measures/RsAnPrj.h"

CRsAnPrj::CRsAnPrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrj"));
    SetKeyMember(&m_nAnPrj);
    SetKeyColumn(QStringLiteral("nAnPrj"));
    SetGuidColumn(&m_gAnPrj, QStringLiteral("gAnPrj"));
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("gAnPrj"), &m_gAnPrj, 255);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
}
