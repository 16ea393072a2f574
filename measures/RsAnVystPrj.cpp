#include "measures/RsAnVystPrj.h"

#include "measures/RsAnPrj.h"

CRsAnVystPrj::CRsAnVystPrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystPrj"));
    AddKeyColumn(QStringLiteral("nAnVystPrj"), &m_nAnVystPrj);
    AddGuidColumn(QStringLiteral("gAnVystPrj"), &m_gAnVystPrj);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nAnPrjVys"), &m_nAnPrjVys);
    AddColumn(QStringLiteral("WBSKod"), &m_strWBSKod);
    AddColumn(QStringLiteral("CasZacPrv"), &m_nCasZacPrv);
    AddColumn(QStringLiteral("CasKonPrv"), &m_nCasKonPrv);
    AddColumn(QStringLiteral("CasZacPos"), &m_nCasZacPos);
    AddColumn(QStringLiteral("CasKonPos"), &m_nCasKonPos);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase, false));
}
