#pragma once

#include "framework/data/RsBase.h"

class CRsSluzby;
class CRsTypy;

// A typed parameter of a service (table SluzbyPar), a number or a text, with a note.
class CRsSluzbyPar : public CZyrDynCreate<CRsSluzbyPar, CRsBase>
{
public:
    explicit CRsSluzbyPar(CZyrDatabase* pDatabase = nullptr);

    long m_nSluzbyPar = 0;
    QString m_gSluzbyPar;
    long m_nTypuPar = 0;
    long m_nSluzby = 0;
    QString m_strHodnParNum;
    QString m_strHodnParText;
    QString m_strPozn;

    CZyrLookup<CRsSluzby> m_pSluzby;
    CZyrLookup<CRsTypy> m_pTypyPar;
};
