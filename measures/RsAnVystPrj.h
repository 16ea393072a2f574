#pragma once

#include "measures/RsAnVyst.h"

class CRsAnPrj;
class CRsZpr;

// The computed plan of a main project (table AnVystPrj): per place of a project in the main
// project's tree its level, intensity, outline number and earliest and latest start and finish in
// seconds from the main project's start, with their duration and date texts.
class CRsAnVystPrj : public CZyrDynCreate<CRsAnVystPrj, CRsAnVyst>
{
public:
    explicit CRsAnVystPrj(CZyrDatabase* pDatabase = nullptr);
    ~CRsAnVystPrj() override;

    // The duration texts stay empty until they are switched on.
    void EnableTimeTexts() { m_bTimeTexts = true; }
    bool HasTimeTexts() const { return m_bTimeTexts; }

    long m_nAnVystPrj = 0;
    QString m_gAnVystPrj;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnPrj = 0;
    long m_nAnPrjVys = kPseudoNullLong;
    double m_dMnoIntVystPrj = 0.0;
    long m_nUroven = 0;
    long m_nPocNizPrj = 0;
    QString m_strWBSKod;
    long m_nCasZacPrv = 0;
    long m_nCasZacPos = 0;
    long m_nCasKonPrv = 0;
    long m_nCasKonPos = 0;

    QString m_varCasZacPrv;
    QString m_varCasZacPos;
    QString m_varCasKonPrv;
    QString m_varCasKonPos;
    QString m_varTrvKonZacPrv;
    QString m_varTrvKonZacPos;
    QString m_varDatZacPrv;
    QString m_varDatZacPos;
    QString m_varDatKonPrv;
    QString m_varDatKonPos;
    QString m_varNazAnPrjTree;
    QString m_varUkoly;
    QString m_varCasZpo;
    QString m_varOsobyFullPrijmeni;

    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsAnPrj> m_pAnPrjVys;
    // The planned project; its lookups reach its processor, solver and responsible person.
    CZyrLookup<CRsAnPrj> m_pAnPrj;

protected:
    void OnRowChanged() override;

private:
    bool m_bTimeTexts = false;
};
