#pragma once

#include "framework/data/RsBase.h"

class CRsTypy;

// A service (table Sluzby) of a node, classified by a service type.
class CRsSluzby : public CZyrDynCreate<CRsSluzby, CRsBase>
{
public:
    explicit CRsSluzby(CZyrDatabase* pDatabase = nullptr);

    long m_nSluzby = 0;
    QString m_gSluzby;
    QString m_strNazSluzby;
    long m_nTypuSluzby = 0;
    CZyrLookup<CRsTypy> m_pTypy;
};
