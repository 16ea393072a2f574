#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAdresy;
class CRsOrg;
class CRsOsobyVojak;

// A person (table Osoby) of the registers: a member of an organisation, whom contacts, function
// assignments and the responsible persons of other registers refer to.
class CRsOsoby : public CZyrDynCreate<CRsOsoby, CRsBase>
{
public:
    explicit CRsOsoby(CZyrDatabase* pDatabase = nullptr);

    // The addresses belong to the person and go with it, and so do the person's contacts.
    void InitForDelete() override;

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
    QString m_strRodneCislo;
    QString m_strOrgKontakt;
    long m_nAdresyTrv = 0;
    long m_nAdresyPrech = 0;
    QString m_strJeVojak;
    QString m_strJeRaDevi;
    CZyrDateTime m_datDatNarozeni;

    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsAdresy> m_pAdresyPrech;
    CZyrLookup<CRsAdresy> m_pAdresyTrv;

    // The person's military data, a row of his own.
    long m_nOsobyVojak = 0;
    CZyrLookup<CRsOsobyVojak> m_pOsobyVojak;
};

// The first, second or third contact person of an organisation (OrgKontakt "1" to "3").
class CRsOsobyKontakt : public CRsOsoby
{
public:
    QString GetBaseFilter() const override;

protected:
    CRsOsobyKontakt(CZyrDatabase* pDatabase, const QString& order);

private:
    QString m_strOrder;
};

class CRsOsobyPrvni : public CZyrDynCreate<CRsOsobyPrvni, CRsOsobyKontakt>
{
public:
    explicit CRsOsobyPrvni(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, QStringLiteral("1")) {}
};

class CRsOsobyDruhy : public CZyrDynCreate<CRsOsobyDruhy, CRsOsobyKontakt>
{
public:
    explicit CRsOsobyDruhy(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, QStringLiteral("2")) {}
};

class CRsOsobyTreti : public CZyrDynCreate<CRsOsobyTreti, CRsOsobyKontakt>
{
public:
    explicit CRsOsobyTreti(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, QStringLiteral("3")) {}
};
