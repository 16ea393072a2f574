#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAdresy;
class CRsDoc;
class CRsOrg;
class CRsOsobyVojak;
class CRsTypy;

// A person (table Osoby) of the registers: a member of an organisation, whom contacts, function
// assignments and the responsible persons of other registers refer to.
class CRsOsoby : public CZyrDynCreate<CRsOsoby, CRsBase>
{
public:
    // The built-in root of the person types.
    static inline const QString kOsobyTypeGuid = QStringLiteral("522AF39E-A5A2-4F4A-B530-3A9536DAE851");

    explicit CRsOsoby(CZyrDatabase* pDatabase = nullptr);

    // Clearance overviews fetch the clearance columns; with validOnly, CRsOsobyOpravneni keeps only
    // the persons whose certificate or designation is valid today.
    void FetchClearanceColumns(bool validOnly);

    bool IsSharedTable(const QString& table) const override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The addresses, the document, the military row, the contacts and the function assignments go
    // with the person; when the user agrees, the other registers' rows lose their reference.
    void InitForDelete() override;
    // The names identify a person typed into a referring form, whatever the identifier.
    bool BuildUniqueFilter(const void* member) override;
    // A renamed person lookup is found again by its names, not by the old identifier.
    void ClearLookupText() override;

    long m_nOsoby = 0;
    QString m_gOsoby;
    long m_nTypuOsoby = 0;
    long m_nOrg = 0;
    QString m_strIdeOsoby;
    QString m_strJmeno;
    QString m_strPrijmeni;
    QString m_strRodneCislo;
    QString m_strTitulPred;
    QString m_strTitulZa;
    QString m_strOrgKontakt;
    long m_nAdresyTrv = 0;
    long m_nAdresyPrech = 0;
    QString m_strPocetDeti;
    long m_nOsobyVojak = 0;
    QString m_strJeVojak;
    long m_nPohlavi = 0;
    long m_nDocPopOsobyKval = 0;
    QString m_strJeStatutar;
    QString m_strPoznOsoby;
    QString m_strJeOdpZdrojeProstr;
    QString m_strMistnost;
    QString m_strJeRaDevi;
    QString m_strJeCovidPass;
    QString m_strPoznCovidPass;
    QString m_strMistnostZkpn;
    long m_nKodBezpProv = 0;
    QString m_strIdeBezpOsv;
    CZyrDateTime m_datDatBezpOsvOd;
    CZyrDateTime m_datDatBezpOsvDo;
    long m_nKodBezpPouc = 0;
    QString m_strJeBezpPoucEu;
    QString m_strJeBezpPoucNato;
    QString m_strJeBezpOsvCizi;
    long m_nKodZvlSku = 0;
    QString m_strIdeZvlUrc;
    CZyrDateTime m_datDatZvlUrcOd;
    CZyrDateTime m_datDatZvlUrcDo;
    CZyrDateTime m_datDatNarozeni;

    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsAdresy> m_pAdresyPrech;
    CZyrLookup<CRsAdresy> m_pAdresyTrv;
    // The person's military data, a row of his own.
    CZyrLookup<CRsOsobyVojak> m_pOsobyVojak;
    CZyrLookup<CRsDoc> m_pDocPopOsobyKval;

protected:
    // A new person is of the type "Osoby" and of sex 0; in the PKLT edition his room is "x".
    void SetDefaultValues() override;
    // A person saved without identifier gets the next one of his node, type and organisation.
    bool BeforeSave() override;
    // Within node and organisation: the identifier; a person typed into a referring form is found
    // by the identifier, or without one by his names.
    void DefineUniqueKey() override;
    // The contacts and the function assignments follow the person into the key memo.
    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override;

    bool m_bClearanceColumns = false;
    bool m_bValidOnly = false;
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

// The persons with a security clearance or a special-facts designation, for clearance overviews.
class CRsOsobyOpravneni : public CZyrDynCreate<CRsOsobyOpravneni, CRsOsoby>
{
public:
    explicit CRsOsobyOpravneni(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}

    QString GetBaseFilter() const override;

protected:
    // With the valid-only request, a person stays while his certificate, or else his
    // designation, is valid today.
    bool SkipRow() override;
};
