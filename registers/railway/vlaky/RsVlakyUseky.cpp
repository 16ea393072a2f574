/*
 * Maps one line section of a train's route, with lookups to the section and to the train. It
 * follows the pattern of CRsVlakyBody, with a section in place of a traffic point.
 */
#include "registers/railway/vlaky/RsVlakyUseky.h"

#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/TrainRowKey.h"

CRsVlakyUseky::CRsVlakyUseky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyUseky"));
    AddKeyColumn(QStringLiteral("nVlakyUseku"), &m_nVlakyUseku);
    AddGuidColumn(QStringLiteral("gVlakyUseku"), &m_gVlakyUseku);
    AddColumn(QStringLiteral("nVlaku"), &m_nVlaku);
    AddColumn(QStringLiteral("nInfraUseku"), &m_nInfraUseku);
    AddColumn(QStringLiteral("PorVlakyUseku"), &m_nPorVlakyUseku);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraUseky =
        AddLookup(&m_nInfraUseku, QStringLiteral("nInfraUseku"), std::make_unique<CRsInfraUseky>(pDatabase));
    m_pVlaky = AddLookup(&m_nVlaku, QStringLiteral("nVlaku"), std::make_unique<CRsVlaky>(pDatabase));
}

CRsVlakyUseky::~CRsVlakyUseky() = default;

// All the columns that identify the row are reset: train, section and order.
void CRsVlakyUseky::ClearLookupText()
{
    m_nVlaku = kPseudoNullLong;
    m_nInfraUseku = kPseudoNullLong;
    m_nPorVlakyUseku = kPseudoNullLong;
}

void CRsVlakyUseky::DefineUniqueKey()
{
    // Order and section are checked within the train. If train 12 has section 7 at order 2, it can
    // take neither another section at order 2 nor section 7 at order 5.
    AddTrainRowKey(*this, &m_nUzlu, &m_nVlaku, &m_nPorVlakyUseku, QStringLiteral("PorVlakyUseku"),
                   {{&m_nInfraUseku, QStringLiteral("nInfraUseku")}});
}
