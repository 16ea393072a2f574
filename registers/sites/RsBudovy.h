#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsAdresyBudovy;
class CRsDoc;
class CRsOrg;
class CRsOsoby;
class CRsShp;

// A building or area (table Budovy) recorded by a processor organisation, with its owner, its
// address, its capacities and numbers of persons and five description documents.
class CRsBudovy : public CZyrDynCreate<CRsBudovy, CRsBase>
{
public:
    explicit CRsBudovy(CZyrDatabase* pDatabase = nullptr);
    ~CRsBudovy() override;

    // A new row takes the processor organisation (when above 0) and the name.
    void SetDefaultOrg(long org) { m_nDefaultOrg = org; }
    void SetDefaultName(const QString& name) { m_strDefaultName = name; }
    // With the switch on, two buildings may share an identifier (the exchange sheet's import).
    void SkipIdeBudovyUniqueKey() { m_bIdentifierCheckOff = true; }
    // The list that shows the address text switches it on.
    void SetAddressText(bool on) { m_bAddressText = on; }
    // Every following row shows the GPS text of its map object's first point; lists that do not
    // call it read no coordinates.
    void LoadCoordinates();
    // Joined as the lookup of a row that lies in the building, with the building's address and
    // none of its other lookups, so that the row's list can show that address.
    void JoinWithAddress();
    // Joins the address's municipality with its region and district, for the lists that show them.
    void UseMunicipality();

    void ClearLookupText() override;

    long m_nBudovy = 0;
    QString m_gBudovy;
    long m_nOrg = 0;
    long m_nOrgMaj = 0;
    long m_nDocStrezeni = 0;
    long m_nDocCesty = 0;
    long m_nDocPlany = 0;
    long m_nDocRozvody = 0;
    long m_nDocDalsi = 0;
    long m_nOsoby = 0;
    long m_nAdresy = 0;
    QString m_strIdeBudovy;
    QString m_strNazBudovy;
    QString m_strZkrBudovy;
    QString m_strPopisBudovy;
    QString m_strKapZdrav;
    QString m_strKapUbyt;
    QString m_strKapStrav;
    QString m_strVztahOrg;
    long m_nShp = 0;
    QString m_strNazKatUzemi;
    QString m_strMnoOsobBydl;
    QString m_strMnoOsobPrac;
    QString m_strMnoOsobDalsi;
    QString m_strMnoOsobMax;
    QString m_strJeZelDoprava;

    QString m_varAdresyFull;
    QString m_varOsobyFullPrijmeni;
    // The GPS text of the map object's first point, after LoadCoordinates.
    QString m_varGps;

    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsOrg> m_pOrgMaj;
    CZyrLookup<CRsAdresyBudovy> m_pAdresy;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsDoc> m_pDocCesty;
    CZyrLookup<CRsDoc> m_pDocDalsi;
    CZyrLookup<CRsDoc> m_pDocPlany;
    CZyrLookup<CRsDoc> m_pDocRozvody;
    CZyrLookup<CRsDoc> m_pDocStrezeni;
    CZyrLookup<CRsShp> m_pShp;

protected:
    // A copied or exported building takes its map object along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;
    // A named building without an identifier gets the next number of its node ("001").
    bool BeforeSave() override;
    // The name within the node, or the identifier within the node (unless switched off, and
    // never while the unique columns are collected).
    void DefineUniqueKey() override;
    // The address text (when switched on) and the competent person's name of the row.
    void OnCloned(const CZyrRecordset& source) override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    // The GPS text row by row, from the row's own nShp.
    void CalculateFields() override;

private:
    void ShowGps(long nShp);

    long m_nDefaultOrg = 0;
    QString m_strDefaultName;
    bool m_bIdentifierCheckOff = false;
    bool m_bAddressText = false;
    // Reads the first vertex of each row's map object; made by LoadCoordinates.
    std::unique_ptr<CRsShp> m_pCoordinates;
};

// The buildings with their organisation and its address joined, as the stores read them.
class CRsBudovyOrg : public CZyrDynCreate<CRsBudovyOrg, CRsBudovy>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
};
