/*
 * Maps a specification that holds for one stretch of a train's route, from one traffic point to
 * another. It sits in the middle of a chain: it looks up its train, and the cars in VlakySpecVozy
 * hang on it. Deleting it therefore registers those cars, while its unique key is built per train.
 */
#include "registers/railway/vlaky/RsVlakySpec.h"

#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"
#include "registers/railway/vlaky/TrainRowKey.h"

CRsVlakySpec::CRsVlakySpec(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakySpec"));
    AddKeyColumn(QStringLiteral("nVlakySpec"), &m_nVlakySpec);
    AddGuidColumn(QStringLiteral("gVlakySpec"), &m_gVlakySpec);
    AddColumn(QStringLiteral("nVlaku"), &m_nVlaku);
    AddColumn(QStringLiteral("nInfraDopravnyZ"), &m_nInfraDopravnyZ);
    AddColumn(QStringLiteral("nInfraDopravnyDo"), &m_nInfraDopravnyDo);
    AddColumn(QStringLiteral("PorVlakySpec"), &m_nPorVlakySpec);
    AddColumn(QStringLiteral("RychlostVlaku"), &m_nRychlostVlaku);
    AddColumn(QStringLiteral("DelkaVlaku"), &m_nDelkaVlaku);
    AddColumn(QStringLiteral("HmotnostVlaku"), &m_nHmotnostVlaku);
    AddColumn(QStringLiteral("MnoVozidel"), &m_nMnoVozidel);
    AddColumn(QStringLiteral("MnoVozu"), &m_nMnoVozu);
    AddColumn(QStringLiteral("MnoNaprav"), &m_nMnoNaprav);
    AddColumn(QStringLiteral("DruhVlaku"), &m_strDruhVlaku);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    // Start and end each get their own CRsInfraDopravny, since one row refers to two different
    // points at the same time.
    m_pDopravnyZ =
        AddLookup(&m_nInfraDopravnyZ, QStringLiteral("nInfraDopravnyZ"), std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pDopravnyDo = AddLookup(&m_nInfraDopravnyDo, QStringLiteral("nInfraDopravnyDo"),
                              std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pVlaky = AddLookup(&m_nVlaku, QStringLiteral("nVlaku"), std::make_unique<CRsVlaky>(pDatabase));
}

CRsVlakySpec::~CRsVlakySpec() = default;

// Resets the order and both end points; m_nVlaku keeps its value.
void CRsVlakySpec::ClearLookupText()
{
    m_nPorVlakySpec = kPseudoNullLong;
    m_nInfraDopravnyZ = kPseudoNullLong;
    m_nInfraDopravnyDo = kPseudoNullLong;
}

void CRsVlakySpec::InitForDelete()
{
    CRsBase::InitForDelete();
    // In Om key mode the cars are not registered, the same rule as in CRsVlaky::InitForDelete.
    if (IsOmKeyMode())
        return;
    AddDeleteDependant<CRsVlakySpecVozy>(QStringLiteral("nVlakySpec"), QStringLiteral("VlakySpecVozy_nVlakuSpec_Mf"));
}

// Both end points go into one list, so they count together. If train 12 has a row from point 3 to
// 8, a second row from 3 to 8 clashes under any order number, while 3 to 9 does not.
void CRsVlakySpec::DefineUniqueKey()
{
    // A named point makes the pair count: two orders over the same stretch are refused.
    AddTrainRowKey(*this, &m_nUzlu, &m_nVlaku, &m_nPorVlakySpec, QStringLiteral("PorVlakySpec"),
                   {{&m_nInfraDopravnyZ, QStringLiteral("nInfraDopravnyZ")},
                    {&m_nInfraDopravnyDo, QStringLiteral("nInfraDopravnyDo")}});
}
