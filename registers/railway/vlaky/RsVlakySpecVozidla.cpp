/*
 * Maps a traction vehicle assigned to a stretch of a train's route. Four lookups lead from the row
 * to both end points, the train and the vehicle series. The row belongs to the train directly and
 * not to a specification, so CRsVlaky::InitForDelete registers it by nVlaku.
 */
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"

#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"
#include "registers/railway/vlaky/TrainRowKey.h"

CRsVlakySpecVozidla::CRsVlakySpecVozidla(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakySpecVozidla"));
    AddKeyColumn(QStringLiteral("nVlakySpecVozidla"), &m_nVlakySpecVozidla);
    AddGuidColumn(QStringLiteral("gVlakySpecVozidla"), &m_gVlakySpecVozidla);
    AddColumn(QStringLiteral("nVlaku"), &m_nVlaku);
    AddColumn(QStringLiteral("nInfraDopravnyZ"), &m_nInfraDopravnyZ);
    AddColumn(QStringLiteral("nInfraDopravnyDo"), &m_nInfraDopravnyDo);
    AddColumn(QStringLiteral("nVlakyVozidla"), &m_nVlakyVozidla);
    AddColumn(QStringLiteral("PorVlakySpecVozidla"), &m_nPorVlakySpecVozidla);
    AddColumn(QStringLiteral("FunkceVozidla"), &m_nFunkceVozidla);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    // The two end points need separate recordsets, as either may stand on a different row.
    m_pDopravnyZ =
        AddLookup(&m_nInfraDopravnyZ, QStringLiteral("nInfraDopravnyZ"), std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pDopravnyDo = AddLookup(&m_nInfraDopravnyDo, QStringLiteral("nInfraDopravnyDo"),
                              std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pVlaky = AddLookup(&m_nVlaku, QStringLiteral("nVlaku"), std::make_unique<CRsVlaky>(pDatabase));
    m_pVlakyVozidla =
        AddLookup(&m_nVlakyVozidla, QStringLiteral("nVlakyVozidla"), std::make_unique<CRsVlakyVozidla>(pDatabase));
}

CRsVlakySpecVozidla::~CRsVlakySpecVozidla() = default;

// Resets the train, the order and both end points to the pseudo-null; the vehicle series and its
// function keep their values.
void CRsVlakySpecVozidla::ClearLookupText()
{
    m_nVlaku = kPseudoNullLong;
    m_nInfraDopravnyZ = kPseudoNullLong;
    m_nInfraDopravnyDo = kPseudoNullLong;
    m_nPorVlakySpecVozidla = kPseudoNullLong;
}

// The key holds the order and the pair of end points, not the vehicle series. In train 12, a
// second row from point 3 to 8 clashes even when it names another series.
void CRsVlakySpecVozidla::DefineUniqueKey()
{
    AddTrainRowKey(*this, &m_nUzlu, &m_nVlaku, &m_nPorVlakySpecVozidla, QStringLiteral("PorVlakySpecVozidla"),
                   {{&m_nInfraDopravnyZ, QStringLiteral("nInfraDopravnyZ")},
                    {&m_nInfraDopravnyDo, QStringLiteral("nInfraDopravnyDo")}});
}
