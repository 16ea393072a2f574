#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;
class CRsOsobyVojak;

// A person (table Osoby) of the registers: a member of an organisation, whom contacts, function
// assignments and the responsible persons of other registers refer to.
class CRsOsoby : public CZyrDynCreate<CRsOsoby, CRsBase>
{
public:
    explicit CRsOsoby(CZyrDatabase* pDatabase = nullptr);

    long m_nOsoby = 0;
    QString m_gOsoby;
    long m_nTypuOsoby = 0;
    long m_nOrg = 0;
    QString m_strIdeOsoby;
    QString m_strJmeno;
    QString m_strPrijmeni;
    QString m_strTitulPred;
    QString m_strTitulZa;
    QString m_strPocetDeti;
    long m_nPohlavi = 0;
    long m_nKodBezpPouc = 0;

    CZyrLookup<CRsOrg> m_pOrg;

    // The person's military data, a row of his own.
    long m_nOsobyVojak = 0;
    CZyrLookup<CRsOsobyVojak> m_pOsobyVojak;

    // The military row goes with the person.
    void InitForDelete() override;
};
