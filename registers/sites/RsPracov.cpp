#include "registers/sites/RsPracov.h"

#include "app/core/RsDoc.h"
#include "registers/codes/NodeIdentifier.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracovStru.h"

CRsPracov::CRsPracov(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Pracov"));
    AddKeyColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddGuidColumn(QStringLiteral("gPracov"), &m_gPracov);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("IdePracov"), &m_strIdePracov);
    AddColumn(QStringLiteral("NazPracov"), &m_strNazPracov);
    AddColumn(QStringLiteral("nDocPopPracov"), &m_nDocPopPracov);
    AddColumn(QStringLiteral("JeKrizRiz"), &m_strJeKrizRiz);
    AddColumn(QStringLiteral("JeObnova"), &m_strJeObnova);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("PoznPracov"), &m_strPoznPracov);
    AddColumn(QStringLiteral("CharPracov"), &m_strCharPracov);
    AddColumn(QStringLiteral("MistnostPracov"), &m_strMistnostPracov);
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
    m_pDocPopPracov = AddLookup(&m_nDocPopPracov, QStringLiteral("nDocPopPracov"), std::make_unique<CRsDoc>(pDatabase));
}

bool CRsPracov::IsSharedTable(const QString& table) const
{
    return table == QLatin1String("Budovy") || table == QLatin1String("Shp") || CRsBase::IsSharedTable(table);
}

void CRsPracov::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_strDefaultName.isEmpty())
        m_strNazPracov = m_strDefaultName;
}

bool CRsPracov::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdePracov.isEmpty() && !m_strNazPracov.isEmpty())
        m_strIdePracov = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdePracov"));
    return true;
}

void CRsPracov::DefineUniqueKey()
{
    AddNodeNameAndIdentifierKey(*this, &m_nUzlu, &m_strNazPracov, QStringLiteral("NazPracov"), &m_strIdePracov,
                                QStringLiteral("IdePracov"), !m_bIdentifierCheckOff && !IsCollectingUnique());
}

void CRsPracov::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    if (m_pDocPopPracov)
        m_pDocPopPracov->SetUsed();
    for (const char* column : {"nPracov", "nPracovVys"}) {
        auto links = std::make_unique<CRsPracovStru>(GetDatabase());
        links->InitializeWithoutLookups();
        AddChild(QLatin1String(column), QStringLiteral("PracovPracovStru_") + QLatin1String(column), std::move(links));
    }
}
