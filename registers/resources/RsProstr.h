#pragma once

#include "framework/data/RsBase.h"

class CRsMJ;
class CRsTypy;

// A material means (table Prostr) of a node, classified by a means type and counted in a unit.
class CRsProstr : public CZyrDynCreate<CRsProstr, CRsBase>
{
public:
    explicit CRsProstr(CZyrDatabase* pDatabase = nullptr);

    long m_nProstr = 0;
    QString m_gProstr;
    QString m_strNazProstr;
    long m_nTypuProstr = 0;
    QString m_strJeZruseno;
    long m_nMJ = 0;
    CZyrLookup<CRsTypy> m_pTypy;
};

// The means with their unit joined, as resources and request items read them.
class CRsProstrMJ : public CZyrDynCreate<CRsProstrMJ, CRsProstr>
{
public:
    explicit CRsProstrMJ(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsMJ> m_pMJ;
};
