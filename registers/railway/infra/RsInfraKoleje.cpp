/*
 * Maps a track to its table and ties it to a traffic point and a line section through lookups. A
 * track's number has meaning only within its node, point and section, which together form the
 * unique key. When the track is saved as the lookup of a ramp, it first takes over the ramp's
 * point, so that the key is complete before the track is sought.
 */
#include "registers/railway/infra/RsInfraKoleje.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraRampy.h"
#include "registers/railway/infra/RsInfraUseky.h"

CRsInfraKoleje::CRsInfraKoleje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraKoleje"));
    AddKeyColumn(QStringLiteral("nInfraKoleje"), &m_nInfraKoleje);
    AddGuidColumn(QStringLiteral("gInfraKoleje"), &m_gInfraKoleje);
    AddColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddColumn(QStringLiteral("nInfraUseku"), &m_nInfraUseku);
    AddColumn(QStringLiteral("PorKoleje"), &m_strPorKoleje);
    AddColumn(QStringLiteral("ZacKoleje"), &m_strZacKoleje);
    AddColumn(QStringLiteral("KonKoleje"), &m_strKonKoleje);
    AddColumn(QStringLiteral("DelkaStavebni"), &m_nDelkaStavebni);
    AddColumn(QStringLiteral("DelkaUzitna"), &m_nDelkaUzitna);
    AddColumn(QStringLiteral("DelkaLoznePrace"), &m_nDelkaLoznePrace);
    AddColumn(QStringLiteral("KodKoleje"), &m_nKodKoleje);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("NapSoustava"), &m_strNapSoustava);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraDopravny =
        AddLookup(&m_nInfraDopravny, QStringLiteral("nInfraDopravny"), std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pInfraUseky =
        AddLookup(&m_nInfraUseku, QStringLiteral("nInfraUseku"), std::make_unique<CRsInfraUseky>(pDatabase));
}

CRsInfraKoleje::~CRsInfraKoleje() = default;

// Number "1" may therefore occur at point 5 and again at point 6, but not twice with the same
// node, point and section.
void CRsInfraKoleje::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(number, &m_nInfraDopravny, QStringLiteral("nInfraDopravny"));
    QelAddUniqueKey(number, &m_nInfraUseku, QStringLiteral("nInfraUseku"));
    number.AddText(&m_strPorKoleje, QStringLiteral("PorKoleje"));
    AddUniqueFilter(number);
}

void CRsInfraKoleje::BeforeLookupSave()
{
    // The master is used only when it is a ramp with a point set: a ramp at point 12 puts 12 into
    // the track, replacing any other value. Under another master, or a ramp without a point, the
    // track keeps its own.
    CRsBase::BeforeLookupSave();
    // Without the point the number would find no track typed for it in the same window and add a track of no point.
    if (const auto* ramp = dynamic_cast<const CRsInfraRampy*>(GetMaster()); ramp && ZyrIsSetKey(ramp->m_nInfraDopravny))
        m_nInfraDopravny = ramp->m_nInfraDopravny;
}
