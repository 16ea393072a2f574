#include "registers/sites/RsSklady.h"

#include "app/core/RsDoc.h"
#include "maps/engine/RsShp.h"
#include "registers/codes/RsObr.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

CRsSklady::CRsSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Sklady"));
    AddKeyColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddGuidColumn(QStringLiteral("gSkladu"), &m_gSkladu);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("IdeSkladu"), &m_strIdeSkladu);
    AddColumn(QStringLiteral("NazSkladu"), &m_strNazSkladu);
    AddColumn(QStringLiteral("nDocPopSkladu"), &m_nDocPopSkladu);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("KodSkladu"), &m_nKodSkladu);
    AddColumn(QStringLiteral("Plocha"), &m_nPlocha);
    AddColumn(QStringLiteral("PlochaVolna"), &m_nPlochaVolna);
    AddColumn(QStringLiteral("JeProstr"), &m_strJeProstr, 1);
    AddColumn(QStringLiteral("JeNebLatky"), &m_strJeNebLatky, 1);
    AddColumn(QStringLiteral("JeZdroje"), &m_strJeZdroje, 1);
    AddColumn(QStringLiteral("JeMobRez"), &m_strJeMobRez, 1);
    AddColumn(QStringLiteral("JePohotZas"), &m_strJePohotZas, 1);
    AddColumn(QStringLiteral("JeHumanPomoc"), &m_strJeHumanPomoc, 1);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pDocPopSkladu = AddLookup(&m_nDocPopSkladu, QStringLiteral("nDocPopSkladu"), std::make_unique<CRsDoc>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}
