#include "maps/RsMapPodkl.h"

namespace {

constexpr long kSjtsk = 0;
constexpr int kIdentifierDigits = 3;

} // namespace

CRsMapPodkl::CRsMapPodkl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapPodkl"));
    AddKeyColumn(QStringLiteral("nMapPodkl"), &m_nMapPodkl);
    AddGuidColumn(QStringLiteral("gMapPodkl"), &m_gMapPodkl);
    AddColumn(QStringLiteral("KodSourPodkl"), &m_nKodSourPodkl);
    AddColumn(QStringLiteral("NazMapPodkl"), &m_strNazMapPodkl);
    AddColumn(QStringLiteral("IdeMapPodkl"), &m_strIdeMapPodkl);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("CasMapObnov"), &m_nCasMapObnov);
    AddColumn(QStringLiteral("JeZLokal"), &m_strJeZLokal);
}

void CRsMapPodkl::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nKodSourPodkl == kPseudoNullLong)
        m_nKodSourPodkl = kSjtsk;
}

bool CRsMapPodkl::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdeMapPodkl.isEmpty()) {
        // The next identifier among the profiles of the row's node.
        const QString filter = GetFilter();
        SetFilter(QStringLiteral("nUzlu = ") + QString::number(m_nUzlu));
        m_strIdeMapPodkl = AutoIdentifier(QStringLiteral("IdeMapPodkl"), kIdentifierDigits);
        SetFilter(filter);
    }
    return true;
}

void CRsMapPodkl::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    if (!IsCollectingUnique()) {
        CZyrUniqFilter identifier(this);
        identifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        identifier.AddText(&m_strIdeMapPodkl, QStringLiteral("IdeMapPodkl"));
        AddUniqueFilter(identifier);
    }
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazMapPodkl, QStringLiteral("NazMapPodkl"));
    AddUniqueFilter(name);
}
