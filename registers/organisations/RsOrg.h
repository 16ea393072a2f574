#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

#include <memory>
#include <optional>

class CRsAdresy;
class CRsCinnosti;
class CRsDoc;
class CRsShp;
class CRsSpoje;
class CRsTypyDopravy;

// An organisation (table Org) of a node: the register that persons, units and buildings refer to,
// with its identification numbers, its seat address and its role flags.
class CRsOrg : public CZyrDynCreate<CRsOrg, CRsBase>
{
public:
    static inline const QString kBasicKindGuid = QStringLiteral("30898D2B-4946-461B-9410-1B491078FBF9");

    explicit CRsOrg(CZyrDatabase* pDatabase = nullptr);
    ~CRsOrg() override;

    // A new row takes the name (the name of the organisation a form was opened for).
    void SetPresetName(const QString& name) { m_strPresetName = name; }
    // With the option on, two organisations may share an identifier (the exchange sheet matches
    // organisations by name).
    void SkipIdeOrgUniqueKey() { m_bIdentifierKeyOff = true; }
    // While on, a lookup finds its row by the name alone, not also by the GUID of the row it holds:
    // for a caller that knows the name names that row and no other.
    void FindByNameAlone(bool on) { m_bFoundByNameAlone = on; }

    // Lists that show them ask for the computed texts before they open: the main contacts of each
    // kind, the three contact persons with their main contacts, the address of the seat (which
    // also joins the address).
    void PrepareContacts();
    void PrepareContactPersons();
    void PrepareAddressText();

    // The name of the stored organisation with the key; none when it cannot be read or is gone.
    static std::optional<QString> ReadName(CZyrDatabase* pDatabase, long key);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The address, the documents and the contacts always go with the organisation; when the user
    // agrees, so do its persons, units and supplier rows, and its contracts, resources and
    // buildings stay without it.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nOrg = 0;
    QString m_gOrg;
    long m_nTypuOrg = 0;
    long m_nAdresy = 0;
    long m_nCinnosti = 0;
    QString m_strIdeOrg;
    QString m_strIco;
    QString m_strDic;
    QString m_strNazOrg;
    QString m_strMistoZap;
    QString m_strSpisZap;
    long m_nTypuDopravy = 0;
    QString m_strJeSubjHM;
    QString m_strJeSubjND;
    QString m_strJeSubjMD;
    QString m_strJeOchrOrg;
    QString m_strJeVlastVle;
    QString m_strJePredNDOOZeleznic;
    QString m_strJePredNDOOVlecek;
    QString m_strJePredNDOOObjektu;
    QString m_strJePredNDVyroba;
    QString m_strJePredNDVojPreprava;
    QString m_strJePredNDPrepravaZboOso;
    QString m_strJePredNDOstPraceSluzby;
    QString m_strJePredNDVyvozPZ;
    QString m_strJePredNDVyvozMZHP;
    QString m_strJePredMDOOZeleznic;
    QString m_strJePredMDOOVlecek;
    QString m_strJePredMDOOObjektu;
    QString m_strJePredMDVyroba;
    QString m_strJePredMDVojPreprava;
    QString m_strJePredMDPrepravaZboOso;
    QString m_strJePredMDOstPraceSluzby;
    QString m_strJePredOchrMobRez;
    QString m_strJePredOchrPohotZas;
    QString m_strJePredOchrHumanPomoc;
    QString m_strPoznPredOchrMobRez;
    QString m_strPoznPredOchrPohotZas;
    QString m_strPoznPredOchrHumanPomoc;
    QString m_strJePrimRiz;
    QString m_strJeOstPrimRiz;
    QString m_strJeOrgSlSt;
    QString m_strJeUrcVzdZar;
    QString m_strRedIzo;
    CZyrDateTime m_datDatZap;
    long m_nDocPopOrg = 0;
    long m_nDocUkoly = 0;
    long m_nDocPusobnost = 0;
    long m_nShp = 0;
    QString m_strUzivRozlis;

    QString m_varTelHlv;
    QString m_varFaxHlv;
    QString m_varEmailHlv;
    QString m_varWWWHlv;
    QString m_varMobHlv;
    QString m_varDatSchrHlv;
    QString m_varKontakt1;
    QString m_varKontakt2;
    QString m_varKontakt3;
    QString m_varOrgAdresa;

    CZyrLookup<CRsAdresy> m_pAdresy;
    CZyrLookup<CRsCinnosti> m_pCinnosti;
    CZyrLookup<CRsDoc> m_pDocPopOrg;
    CZyrLookup<CRsDoc> m_pDocPusobnost;
    CZyrLookup<CRsDoc> m_pDocUkoly;
    CZyrLookup<CRsTypyDopravy> m_pTypyDopravy;
    CZyrLookup<CRsShp> m_pShp;

protected:
    // A copied or exported organisation takes its map object along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // The basic kind, the preset name, and an identifier left to the save.
    void SetDefaultValues() override;
    // An empty identifier becomes the next number of the node ("001").
    bool BeforeSave() override;
    // The identifier within the node (unless switched off, and never while the unique columns
    // are collected), or the name within the node; a lookup's row also by its GUID.
    void DefineUniqueKey() override;
    void OnCloned(const CZyrRecordset& source) override;
    void OnBeforeOpen() override;
    // The computed texts of the row, from the helper recordsets the Prepare calls made.
    void OnRowChanged() override;

private:
    void ClearTexts();
    // Of each kind the main contact with the lowest key.
    void ComposeMainContacts(long org);
    // Of each contact order the person with the lowest key, his name followed by his main
    // contacts.
    void ComposeContactPersons(long org);

    QString m_strPresetName;
    bool m_bIdentifierKeyOff = false;
    bool m_bFoundByNameAlone = false;
    std::unique_ptr<CRsSpoje> m_pMainContacts;
    std::unique_ptr<CZyrRecordset> m_pContactPersons;
    bool m_bAddressText = false;
};

// The organisations with their address joined, as the stock documents read their parties.
class CRsOrgAdresy : public CZyrDynCreate<CRsOrgAdresy, CRsOrg>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
};

// The organisations with their activity joined, as the lists of activities in use read them.
class CRsOrgCinnosti : public CZyrDynCreate<CRsOrgCinnosti, CRsOrg>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
};
