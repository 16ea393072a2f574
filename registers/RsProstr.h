#pragma once

#include "framework/data/RsBase.h"

class CRsTypy;

// A material means (table Prostr) of a node, classified by a means type.
class CRsProstr : public CZyrDynCreate<CRsProstr, CRsBase>
{
public:
    explicit CRsProstr(CZyrDatabase* pDatabase = nullptr);

    long m_nProstr = 0;
    QString m_gProstr;
    QString m_strNazProstr;
    long m_nTypuProstr = 0;
    QString m_strJeZruseno;
    CRsTypy* m_pTypy = nullptr;

protected:
    void OnLookupsRemoved() override;
};
