#include "stock/RsEvidDokl.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/warehouses/RsEvidSklady.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsEvidDokl::CRsEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDokl"));
    SetKeyMember(&m_nEvidDokl);
    SetKeyColumn(QStringLiteral("nEvidDokl"));
    SetGuidColumn(&m_gEvidDokl, QStringLiteral("gEvidDokl"));
    AddColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddColumn(QStringLiteral("gEvidDokl"), &m_gEvidDokl, kTextLength);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodEvidDokl"), &m_nKodEvidDokl);
    AddColumn(QStringLiteral("IdeEvidDokl"), &m_strIdeEvidDokl, kTextLength);
    AddColumn(QStringLiteral("DatEvidDokl"), &m_DatEvidDokl);
    const std::pair<const char*, QString*> texts[] = {
        {"NazOrg1", &m_strNazOrg1},
        {"Ulice1", &m_strUlice1},
        {"Misto1", &m_strMisto1},
        {"PSC1", &m_strPSC1},
        {"Ico1", &m_strIco1},
        {"Dic1", &m_strDic1},
        {"NazOrgStrukt1", &m_strNazOrgStrukt1},
        {"NazOrg2", &m_strNazOrg2},
        {"Ulice2", &m_strUlice2},
        {"Misto2", &m_strMisto2},
        {"PSC2", &m_strPSC2},
        {"Ico2", &m_strIco2},
        {"Dic2", &m_strDic2},
        {"NazOrgStrukt2", &m_strNazOrgStrukt2},
        {"ZkrMista", &m_strZkrMista},
        {"ZkrMista2", &m_strZkrMista2},
    };
    for (const auto& [column, member] : texts)
        AddColumn(QString::fromLatin1(column), member, kTextLength);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nEvidSkladu2"), &m_nEvidSkladu2);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("nEvidInventSkup2"), &m_nEvidInventSkup2);
    AddColumn(QStringLiteral("JeStavAkt"), &m_strJeStavAkt, 1);
    AddColumn(QStringLiteral("JeOchr1"), &m_strJeOchr1, 1);
    AddColumn(QStringLiteral("JeOchr2"), &m_strJeOchr2, 1);
}

void CRsEvidDokl::AddStoreLookup()
{
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(GetDatabase()));
}

void CRsEvidDokl::ClearParty(int party)
{
    const bool first = party == 1;
    for (QString* text : {first ? &m_strNazOrg1 : &m_strNazOrg2, first ? &m_strUlice1 : &m_strUlice2,
                          first ? &m_strMisto1 : &m_strMisto2, first ? &m_strPSC1 : &m_strPSC2,
                          first ? &m_strIco1 : &m_strIco2, first ? &m_strDic1 : &m_strDic2})
        SetText(*text, QString());
}

void CRsEvidDokl::SetPartyOrg(int party, const CRsOrgAdresy& org)
{
    const bool first = party == 1;
    SetText(first ? m_strNazOrg1 : m_strNazOrg2, org.m_strNazOrg);
    SetText(first ? m_strIco1 : m_strIco2, org.m_strIco);
    SetText(first ? m_strDic1 : m_strDic2, org.m_strDic);
    SetPartyAddress(party, org.m_pAdresy);
}

void CRsEvidDokl::SetPartyAddress(int party, const CRsAdresy* address)
{
    const bool first = party == 1;
    SetText(first ? m_strUlice1 : m_strUlice2, address ? address->m_strUlice : QString());
    SetText(first ? m_strMisto1 : m_strMisto2, address ? address->m_strMisto : QString());
    SetText(first ? m_strPSC1 : m_strPSC2, address ? address->m_strPSC : QString());
}

void CRsEvidDokl::SetText(QString& member, const QString& text)
{
    member = text;
    SetFieldNull(&member, text.isEmpty());
}

void CRsEvidDokl::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pEvidSklady);
}
