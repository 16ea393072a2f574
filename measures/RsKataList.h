#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The tables of the outside database of catalogue sheets: sheets, their implementation steps,
// NCRS codes and abbreviations, and the code list of NCRS codes. The outside database assigns
// the keys; its long texts are read and written as text.

class CRsKataList : public CZyrDynCreate<CRsKataList>
{
public:
    explicit CRsKataList(CZyrDatabase* pDatabase = nullptr);

    long m_nIDKatListu = 0;
    QString m_strOpatreniCislo;
    QString m_strSchvaluje;
    QString m_strKodSU;
    QString m_strPopisOpatreni;
    QString m_strPravniNormy;
    QString m_strPozadSilyPro;
    QString m_strPozadDodavky;
    CZyrDateTime m_datum;
    QString m_strDalsiInformace;
};

class CRsKataPostup : public CZyrDynCreate<CRsKataPostup>
{
public:
    explicit CRsKataPostup(CZyrDatabase* pDatabase = nullptr);

    long m_nIDPostupPlneni = 0;
    long m_nIDKatListu = 0;
    long m_nPorCislo = 0;
    QString m_strCinnost;
    QString m_strNarizuje;
    QString m_strProvadi;
    QString m_strSoucinnost;
    QString m_strKodStavu;
    QString m_strPozn;
};

class CRsKataNcrs : public CZyrDynCreate<CRsKataNcrs>
{
public:
    explicit CRsKataNcrs(CZyrDatabase* pDatabase = nullptr);

    long m_nIDNATO = 0;
    long m_nIDKatListu = 0;
    QString m_strKodNCRS;
    QString m_strNazevNCRS;
};

class CRsKataNcrsCis : public CZyrDynCreate<CRsKataNcrsCis>
{
public:
    explicit CRsKataNcrsCis(CZyrDatabase* pDatabase = nullptr);

    long m_nID = 0;
    QString m_strKodNCRS;
    QString m_strNazevNCRS;
};

class CRsKataZkratky : public CZyrDynCreate<CRsKataZkratky>
{
public:
    explicit CRsKataZkratky(CZyrDatabase* pDatabase = nullptr);

    long m_nIDzkratky = 0;
    long m_nIDKatListu = 0;
    QString m_strZkratka;
    QString m_strNazevZkratky;
};
