#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

#include <utility>
#include <vector>

class CRsAdresy;
class CRsDoc;
class CRsOrg;
class CRsOsobyVojak;
class CRsSpoje;
class CRsTypy;

// A person (table Osoby) of the registers: a member of an organisation, whom contacts, function
// assignments and the responsible persons of other registers refer to.
class CRsOsoby : public CZyrDynCreate<CRsOsoby, CRsBase>
{
public:
    // The built-in root of the person types.
    static inline const QString kOsobyTypeGuid = QStringLiteral("522AF39E-A5A2-4F4A-B530-3A9536DAE851");
    // A node's persons of each organisation by name, for the lists sorted through the organisation.
    static inline const QStringList kOrgSortIndex = {QStringLiteral("nUzlu"), QStringLiteral("nOrg"),
                                                     QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")};

    explicit CRsOsoby(CZyrDatabase* pDatabase = nullptr);
    ~CRsOsoby() override;

    // Requests made before the recordset opens: each group of composed texts costs joins or a
    // query per row, so only the groups a view shows are composed.
    // The full name varJmenoPlne, with the four name columns fetched.
    void FetchNameColumns();
    // The telephones, mobiles, e-mails and evacuation contacts, read per row.
    void PrepareContacts();
    // varNazIdeOrgStrukt; the caller joins NazOrgStrukt and IdeOrgStrukt.
    void RequestOrgUnitText() { m_bOrgUnitText = true; }
    // The permanent and temporary address, joined as AdresyTrv and AdresyPrech.
    void JoinAddresses();
    // The organisation's and the workplace's address; the caller joins AdresyOrg and AdresyPracov.
    void RequestOrgAddresses() { m_bOrgAddresses = true; }
    // The clearance texts, with the clearance columns fetched; with validOnly, CRsOsobyOpravneni
    // keeps only the persons whose certificate or designation is valid today.
    void FetchClearanceColumns(bool validOnly);

    // Composers for other registers, on a row whose bound members are filled: the full name, the
    // main function within the person's organisation, and the line of mobiles and telephones.
    void ComposeFullName();
    // Titles before, surname, first name, and after a comma the titles after.
    static QString SurnameFirst(const QString& before, const QString& first, const QString& surname,
                                const QString& after);
    void ComposeFunctions();
    void ComposeContacts();
    QString GetFunctionsText() const { return m_strFunkce; }
    QString GetContactLine() const { return m_strKontakt; }
    QString GetAllTelephones() const { return m_strTelefony; }

    // The identifier that a new person of this node and type would get in the organisation.
    QString NextIdentifier(long organisation);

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

    QString m_varJmenoPlne;
    QString m_varTelefonAdresaTrv;
    QString m_varTelefonAdresaPrech;
    QString m_varMobil;
    QString m_varEmail;
    QString m_varNazIdeOrgStrukt;
    QString m_varTelefonHlavni;
    QString m_varEvak;
    QString m_varOsobaAdresaTrv;
    QString m_varOsobaAdresaPrech;
    QString m_varOrgAdresaOrg;
    QString m_varOrgAdresaPracov;
    QString m_varOsobyFullPrijmeni;
    QString m_varOsobyFullPrijmeniTitulyZa;
    QString m_varKodBezpProv;
    QString m_varKodBezpPouc;
    QString m_varKodZvlSku;
    QString m_varOpravneniPlatnostBezp;
    QString m_varOpravneniPouceniBezp;
    QString m_varOpravneniOsvCiziMoc;
    QString m_varOpravneniPlatnostZvl;

protected:
    // The contacts and the function assignments follow the person into the key memo.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnCloned(const CZyrRecordset& source) override;
    void OnBeforeOpen() override;
    // Composes the requested texts of the row reached.
    void OnRowChanged() override;
    // A new person is of the type "Osoby" and of sex 0; in the PKLT edition his room is "x".
    void SetDefaultValues() override;
    // A person saved without identifier gets the next one of his node, type and organisation.
    bool BeforeSave() override;
    // Within node and organisation: the identifier; a person typed into a referring form is found
    // by the identifier, or without one by his names.
    void DefineUniqueKey() override;

    bool m_bClearanceColumns = false;
    bool m_bValidOnly = false;

private:
    // Empties the texts the row composes; the row number stays the base class's.
    void ClearComposedTexts();
    // The next identifier within the node, type and organisation of the bound members.
    QString NextIdentifierWithin();
    // The contact texts of the person from his contacts, in their order.
    void ComposeContactTexts(long person);
    // The text of a column that the composed texts read, as GetFieldTextByName gives it: the same names are read
    // for every row, so each one's field index is found once for the statement opened.
    QString ComposedColumnText(const char* column);

    bool m_bNameColumns = false;
    bool m_bOrgUnitText = false;
    bool m_bAddresses = false;
    bool m_bOrgAddresses = false;
    std::unique_ptr<CRsSpoje> m_pContacts;
    // The field indexes of ComposedColumnText by the name's literal, and the statement they were found for.
    std::vector<std::pair<const char*, int>> m_composedColumns;
    QString m_strComposedColumnsSql;
    QString m_strFunkce;
    QString m_strKontakt;
    QString m_strTelefony;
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
