#include "registers/persons/RsOsobyFunkce.h"

#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"

CRsOsobyFunkce::CRsOsobyFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OsobyFunkce"));
    AddKeyColumn(QStringLiteral("nOsobyFunkce"), &m_nOsobyFunkce);
    AddGuidColumn(QStringLiteral("gOsobyFunkce"), &m_gOsobyFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("JeHlavni"), &m_strJeHlavni, 1);
    AddColumn(QStringLiteral("DatZacFunkce"), &m_datZacFunkce);
    AddColumn(QStringLiteral("DatKonFunkce"), &m_datKonFunkce);
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
}
