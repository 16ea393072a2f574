#pragma once

#include "framework/data/RsBase.h"

// A threat (table Ohrozeni) of a node, classified by a type of the event-type code tree.
class CRsOhrozeni : public CZyrDynCreate<CRsOhrozeni, CRsBase>
{
public:
    explicit CRsOhrozeni(CZyrDatabase* pDatabase = nullptr);

    long m_nOhrozeni = 0;
    QString m_gOhrozeni;
    long m_nTypuOhrozeni = 0;
    long m_nOsoby = 0;
};

class CRsTypy;

// The threats with their type joined, as the lists of threat types in use read them.
class CRsOhrozeniTypy : public CZyrDynCreate<CRsOhrozeniTypy, CRsOhrozeni>
{
public:
    explicit CRsOhrozeniTypy(CZyrDatabase* pDatabase = nullptr);

    CRsTypy* m_pTypy;

protected:
    void OnLookupsRemoved() override;
};
