/*
 * Maps one stop of a train's route, with lookups to the traffic point and to the train. The order
 * number and the traffic point both serve as keys within the train, and AddTrainRowKey builds the
 * filters shared with the other train rows.
 */
#include "registers/railway/vlaky/RsVlakyBody.h"

#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/TrainRowKey.h"

CRsVlakyBody::CRsVlakyBody(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyBody"));
    AddKeyColumn(QStringLiteral("nVlakyBodu"), &m_nVlakyBodu);
    AddGuidColumn(QStringLiteral("gVlakyBodu"), &m_gVlakyBodu);
    AddColumn(QStringLiteral("nVlaku"), &m_nVlaku);
    AddColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddColumn(QStringLiteral("PorVlakyBodu"), &m_nPorVlakyBodu);
    AddColumn(QStringLiteral("CasOdj"), &m_datCasOdj);
    AddColumn(QStringLiteral("CasPrij"), &m_datCasPrij);
    AddColumn(QStringLiteral("PorKolejeStanOdj"), &m_strPorKolejeStanOdj);
    AddColumn(QStringLiteral("PorKolejeStanPrij"), &m_strPorKolejeStanPrij);
    AddColumn(QStringLiteral("PorKolejeTratOdj"), &m_strPorKolejeTratOdj);
    AddColumn(QStringLiteral("PorKolejeTratPrij"), &m_strPorKolejeTratPrij);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraDopravny =
        AddLookup(&m_nInfraDopravny, QStringLiteral("nInfraDopravny"), std::make_unique<CRsInfraDopravny>(pDatabase));
    // This builds a complete CRsVlaky, which builds its CRsShp in turn. CRsVlaky must not look up
    // route points in its own constructor, or construction would never end.
    m_pVlaky = AddLookup(&m_nVlaku, QStringLiteral("nVlaku"), std::make_unique<CRsVlaky>(pDatabase));
}

CRsVlakyBody::~CRsVlakyBody() = default;

void CRsVlakyBody::ClearLookupText()
{
    // Numbers have no empty text, so the pseudo-null marks them as not given.
    m_nVlaku = kPseudoNullLong;
    m_nInfraDopravny = kPseudoNullLong;
    m_nPorVlakyBodu = kPseudoNullLong;
}

void CRsVlakyBody::DefineUniqueKey()
{
    // In train 12, order 3 can be used once and traffic point 40 once, so a route cannot list the
    // same point under two orders.
    AddTrainRowKey(*this, &m_nUzlu, &m_nVlaku, &m_nPorVlakyBodu, QStringLiteral("PorVlakyBodu"),
                   {{&m_nInfraDopravny, QStringLiteral("nInfraDopravny")}});
}
