#include "registers/organisations/RsOrgStrukt.h"

#include "app/core/RsDoc.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"
#include "framework/platform/PseudoNull.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsPracov.h"

CRsOrgStruktVys::CRsOrgStruktVys(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetSourceName(QStringLiteral("OrgStruktVys"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
    // A child's outline continues the parent's.
    SetWbsColumn(&m_strWbsOrgStrukt, QStringLiteral("WbsOrgStrukt"));
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
}

CRsOrgStrukt::CRsOrgStrukt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetParentColumn(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"));
    SetOrderColumn(&m_nPorOrgStrukt, QStringLiteral("PorOrgStrukt"));
    SetWbsColumn(&m_strWbsOrgStrukt, QStringLiteral("WbsOrgStrukt"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddGuidColumn(QStringLiteral("gOrgStrukt"), &m_gOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("PorOrgStrukt"), &m_nPorOrgStrukt);
    AddColumn(QStringLiteral("IdeOrgStrukt"), &m_strIdeOrgStrukt);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
    AddColumn(QStringLiteral("PocetPrac"), &m_nPocetPrac);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nDocUkoly"), &m_nDocUkoly);
    AddColumn(QStringLiteral("nDocPusobnost"), &m_nDocPusobnost);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
    AddColumn(QStringLiteral("JePobocka"), &m_strJePobocka, 1);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    // Read by the stock documents' party combos.
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    m_pDocPusobnost = AddLookup(&m_nDocPusobnost, QStringLiteral("nDocPusobnost"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocUkoly = AddLookup(&m_nDocUkoly, QStringLiteral("nDocUkoly"), std::make_unique<CRsDoc>(pDatabase));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pPracov->Initialize();
    m_pOrgStruktVys =
        AddLookup(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"), std::make_unique<CRsOrgStruktVys>(pDatabase));
    UseAsParentLookup(m_pOrgStruktVys);
}

void CRsOrgStrukt::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nDefaultOrg > 0)
        m_nOrg = m_nDefaultOrg;
}

bool CRsOrgStrukt::AttachToRootUnit()
{
    if (m_nOrg == 0 || m_nOrg == kPseudoNullLong)
        return false;
    CRsOrgStrukt roots(GetDatabase());
    roots.InitializeWithoutLookups();
    roots.m_strFilter = SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), m_nOrg) +
                        QStringLiteral(" AND nOrgStruktVys IS NULL");
    if (!roots.Open())
        return false;
    if (roots.IsEOF()) {
        roots.AddNew();
        roots.m_strNazOrgStrukt = kRootUnitName;
        roots.m_nOrg = m_nOrg;
        if (!roots.Update())
            return false;
        roots.Close();
        if (!roots.Open() || roots.IsEOF())
            return false;
    }
    m_nOrgStruktVys = roots.m_nOrgStrukt;
    return true;
}

void CRsOrgStrukt::BeforeWrite()
{
    CRsBase::BeforeWrite();
    m_bRootMissing =
        m_bAutoRootUnit && (m_nOrgStruktVys == 0 || m_nOrgStruktVys == kPseudoNullLong) && !AttachToRootUnit();
}

bool CRsOrgStrukt::BeforeSave()
{
    return !m_bRootMissing && CRsBase::BeforeSave();
}

void CRsOrgStrukt::DefineUniqueKey()
{
    const auto underParent = [this](QString* text, const QString& column) {
        CZyrUniqFilter unique(this);
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        unique.AddKey(&m_nOrg, QStringLiteral("nOrg"), true);
        unique.AddKey(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"), true);
        unique.AddText(text, column);
        AddUniqueFilter(unique);
    };
    underParent(&m_strNazOrgStrukt, QStringLiteral("NazOrgStrukt"));
    if (m_bCodeUnique && !IsCollectingUnique())
        underParent(&m_strIdeOrgStrukt, QStringLiteral("IdeOrgStrukt"));
}

CRsOrgStruktAdresy::CRsOrgStruktAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
}
