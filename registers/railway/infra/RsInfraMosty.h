#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraMostyOpery;
class CRsInfraMostyPilire;
class CRsInfraMostyPole;
class CRsInfraUseky;
class CRsShp;

// A railway bridge (table InfraMosty) on a line section. For the bridges list it sums up its
// spans, piers and abutments in three texts of a line per row each.
class CRsInfraMosty : public CZyrDynCreate<CRsInfraMosty, CRsBase>
{
public:
    explicit CRsInfraMosty(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraMosty() override;

    void ClearLookupText() override;
    // The recordsets of the three summaries, made anew; without them the summaries stay empty.
    void PrepareHelperSets() override;
    // Its spans, piers and abutments go with it.
    void InitForDelete() override;

    long m_nInfraMostu = 0;
    QString m_gInfraMostu;
    long m_nInfraUseku = 0;
    QString m_strIdeMostu;
    QString m_strNazMostu;
    QString m_strZacMostu;
    long m_nDelkaMostu = 0;
    long m_nDelkaPremosteni = 0;
    long m_nMnoPoli = 0;
    long m_nMnoPiliru = 0;
    long m_nMnoOper = 0;
    QString m_strPozn;
    long m_nShp = 0;
    QString m_varMostyPole;
    QString m_varMostyPilire;
    QString m_varMostyOpery;

    CZyrLookup<CRsInfraUseky> m_pInfraUseky;
    CZyrLookup<CRsShp> m_pShp;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A name and a number once per node.
    void DefineUniqueKey() override;
    // The three summaries of the row; no row numbers.
    void OnRowChanged() override;

private:
    std::unique_ptr<CRsInfraMostyPole> m_pPole;
    std::unique_ptr<CRsInfraMostyPilire> m_pPilire;
    std::unique_ptr<CRsInfraMostyOpery> m_pOpery;
};
