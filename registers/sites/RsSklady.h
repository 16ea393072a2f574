#pragma once

#include "framework/data/RsBase.h"

class CRsBudovy;
class CRsDoc;
class CRsObr;
class CRsPracov;
class CRsShp;

// A warehouse (table Sklady): where it lies, which workplace manages it, its kind, its floor
// areas and what it holds.
class CRsSklady : public CZyrDynCreate<CRsSklady, CRsBase>
{
public:
    explicit CRsSklady(CZyrDatabase* pDatabase = nullptr);

    long m_nSkladu = 0;
    QString m_gSkladu;
    long m_nBudovy = 0;
    long m_nPracov = 0;
    QString m_strIdeSkladu;
    QString m_strNazSkladu;
    long m_nDocPopSkladu = 0;
    long m_nShp = 0;
    long m_nObr = 0;
    long m_nKodSkladu = 0;
    long m_nPlocha = 0;
    long m_nPlochaVolna = 0;
    QString m_strJeProstr;
    QString m_strJeNebLatky;
    QString m_strJeZdroje;
    QString m_strJeMobRez;
    QString m_strJePohotZas;
    QString m_strJeHumanPomoc;

    CZyrLookup<CRsShp> m_pShp;
    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsDoc> m_pDocPopSkladu;
    CZyrLookup<CRsObr> m_pObr;
};
