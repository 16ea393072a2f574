#pragma once

#include "framework/data/RsBase.h"

class CRsKoefDopad;
class CRsOhrozDusl;
class CRsOsoby;
class CRsZpr;

// A threat (table Ohrozeni) of a node, classified by a type of the event-type code tree, with
// its yearly frequency, the daily probability derived from it and the impact coefficients that
// apply to all its consequences.
class CRsOhrozeni : public CZyrDynCreate<CRsOhrozeni, CRsBase>
{
public:
    explicit CRsOhrozeni(CZyrDatabase* pDatabase = nullptr);

    // PravdOhrozeni := MnoRok / 365.243, at most 1, at the column's scale; empty without MnoRok.
    void ComputePravdOhrozeni();
    // The consequence the threat's form edits with the threat: its sub-record of consequences;
    // none elsewhere.
    CRsOhrozDusl* GetFormConsequence() const;

    long m_nOhrozeni = 0;
    QString m_gOhrozeni;
    long m_nTypuOhrozeni = 0;
    QString m_strMnoRok;
    QString m_strPravdOhrozeni;
    long m_nOsoby = 0;
    long m_nMnoRok = 0;
    long m_nKoefDopadNas = 0;
    long m_nKoefDopadDel = 0;
    long m_nZpr = 0;

    CZyrLookup<CRsKoefDopad> m_pKoefDopadNas;
    CZyrLookup<CRsKoefDopad> m_pKoefDopadDel;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsOsoby> m_pOsoby;
};

class CRsTypy;

// The threats with their type joined, as the lists of threat types in use and the threat's form
// read them.
class CRsOhrozeniTypy : public CZyrDynCreate<CRsOhrozeniTypy, CRsOhrozeni>
{
public:
    explicit CRsOhrozeniTypy(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsTypy> m_pTypy;
};
