/*
 * Binds the members of a stock document to the EvidDokl columns, tells the direction its kind
 * moves stock in, and copies party texts into it. The party methods all end in SetText, which
 * writes a member and its null mark together. CRsEvidDoklPoh narrows the same data to receipts,
 * issues and transfers by a base filter. The party texts are copies held in the document's own
 * columns, so they are written again only when one of these methods is called.
 */
#include "stock/RsEvidDokl.h"

#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsEvidSklady.h"

CRsEvidDokl::CRsEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDokl"));
    AddKeyColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddGuidColumn(QStringLiteral("gEvidDokl"), &m_gEvidDokl);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodEvidDokl"), &m_nKodEvidDokl);
    AddColumn(QStringLiteral("IdeEvidDokl"), &m_strIdeEvidDokl);
    AddColumn(QStringLiteral("DatEvidDokl"), &m_DatEvidDokl);
    AddColumn(QStringLiteral("NazOrg1"), &m_strNazOrg1);
    AddColumn(QStringLiteral("Ulice1"), &m_strUlice1);
    AddColumn(QStringLiteral("Misto1"), &m_strMisto1);
    AddColumn(QStringLiteral("PSC1"), &m_strPSC1);
    AddColumn(QStringLiteral("Ico1"), &m_strIco1);
    AddColumn(QStringLiteral("Dic1"), &m_strDic1);
    AddColumn(QStringLiteral("NazOrgStrukt1"), &m_strNazOrgStrukt1);
    AddColumn(QStringLiteral("NazOrg2"), &m_strNazOrg2);
    AddColumn(QStringLiteral("Ulice2"), &m_strUlice2);
    AddColumn(QStringLiteral("Misto2"), &m_strMisto2);
    AddColumn(QStringLiteral("PSC2"), &m_strPSC2);
    AddColumn(QStringLiteral("Ico2"), &m_strIco2);
    AddColumn(QStringLiteral("Dic2"), &m_strDic2);
    AddColumn(QStringLiteral("NazOrgStrukt2"), &m_strNazOrgStrukt2);
    AddColumn(QStringLiteral("ZkrMista"), &m_strZkrMista);
    AddColumn(QStringLiteral("ZkrMista2"), &m_strZkrMista2);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nEvidSkladu2"), &m_nEvidSkladu2);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("nEvidInventSkup2"), &m_nEvidInventSkup2);
    // CTpkvCheckRules takes JeStavAkt as set when it reads "A".
    AddColumn(QStringLiteral("JeStavAkt"), &m_strJeStavAkt, 1);
    AddColumn(QStringLiteral("JeOchr1"), &m_strJeOchr1, 1);
    AddColumn(QStringLiteral("JeOchr2"), &m_strJeOchr2, 1);
    AddColumn(QStringLiteral("KodDuvodu"), &m_nKodDuvodu);
    AddColumn(QStringLiteral("KodUkonu"), &m_nKodUkonu);
    AddColumn(QStringLiteral("KodPoz"), &m_nKodPoz);
    // The document of an item or a person is found, or written, and never belongs to it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

// Builds one condition from the three kinds in the form (KodEvidDokl = a OR KodEvidDokl = b OR
// KodEvidDokl = c). The outer brackets keep the ORs together: in SQL, AND binds tighter, so a
// further condition joined by AND would otherwise apply to the last kind alone.
CRsEvidDoklPoh::CRsEvidDoklPoh(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    QStringList kinds;
    for (const long kind : {kReceipt, kIssue, kTransfer})
        kinds << QStringLiteral("EvidDokl.KodEvidDokl = ") + QString::number(kind);
    SetBaseFilter(QLatin1Char('(') + kinds.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}

// Gives 1 for kinds that bring stock in, 0 for kinds that take it out and kPseudoNullLong for
// other kinds. A transfer gives 0, the direction of its source item, so this value does not fit
// its target item. A new kind needs a case here, or it has no direction.
long CRsEvidDokl::GetZnam() const
{
    switch (m_nKodEvidDokl) {
    case kReceipt:
    case kHandover:
    case kRequest:
    case kReceiptOrder:
    case kReceiptIntoStore:
    case kEntryPermit:
        return 1;
    case kIssue:
    case kTransfer:
    case kDispatchOrder:
    case kDispatchFromStore:
        return 0;
    default:
        return kPseudoNullLong;
    }
}

// Kept out of the constructor, so a document has this lookup only after the call. It follows
// nEvidSkladu, not nEvidSkladu2.
void CRsEvidDokl::AddStoreLookup()
{
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(GetDatabase()));
}

// Party 1 selects the first set of members and any other number the second. NazOrgStrukt1 and
// NazOrgStrukt2 keep their texts.
void CRsEvidDokl::ClearParty(int party)
{
    const bool first = party == 1;
    for (QString* text : {first ? &m_strNazOrg1 : &m_strNazOrg2, first ? &m_strUlice1 : &m_strUlice2,
                          first ? &m_strMisto1 : &m_strMisto2, first ? &m_strPSC1 : &m_strPSC2,
                          first ? &m_strIco1 : &m_strIco2, first ? &m_strDic1 : &m_strDic2})
        SetText(*text, QString());
}

void CRsEvidDokl::SetPartyOrg(int party, const CRsOrg& org)
{
    const bool first = party == 1;
    SetText(first ? m_strNazOrg1 : m_strNazOrg2, org.m_strNazOrg);
    SetText(first ? m_strIco1 : m_strIco2, org.m_strIco);
    SetText(first ? m_strDic1 : m_strDic2, org.m_strDic);
    SetPartyAddress(party, org.m_pAdresy);
}

// A null address empties the street, town and postcode, so nothing of an earlier organisation's
// address stays behind.
void CRsEvidDokl::SetPartyAddress(int party, const CRsAdresy* address)
{
    const bool first = party == 1;
    SetText(first ? m_strUlice1 : m_strUlice2, address ? address->m_strUlice : QString());
    SetText(first ? m_strMisto1 : m_strMisto2, address ? address->m_strMisto : QString());
    SetText(first ? m_strPSC1 : m_strPSC2, address ? address->m_strPSC : QString());
}

// The member's address tells SetFieldNull which column is meant, so pass a member bound in the
// constructor, not a local copy. An empty text is marked null.
void CRsEvidDokl::SetText(QString& member, const QString& text)
{
    member = text;
    SetFieldNull(&member, text.isEmpty());
}
