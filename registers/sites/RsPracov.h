#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsBudovy;
class CRsDoc;
class CRsShp;
class CRsSpoje;

// A workplace (table Pracov) in a building; its managing and subordinate workplaces are links of
// PracovStru.
class CRsPracov : public CZyrDynCreate<CRsPracov, CRsBase>
{
public:
    explicit CRsPracov(CZyrDatabase* pDatabase = nullptr);
    ~CRsPracov() override;

    // A new row takes the name.
    void SetDefaultName(const QString& name) { m_strDefaultName = name; }
    // With the switch on, two workplaces may share an identifier (the exchange sheet's import).
    void SkipIdePracovUniqueKey() { m_bIdentifierCheckOff = true; }
    // Lists that show them ask for the computed texts before they open: the contacts of each
    // kind, and the building's address (which joins the building and its address).
    void LoadContacts();
    void UseBuildingAddress();

    // The description and the contacts go with the workplace, and so do its links to managing and
    // subordinate workplaces; the subordinate workplaces stay.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nPracov = 0;
    QString m_gPracov;
    long m_nBudovy = 0;
    QString m_strIdePracov;
    QString m_strNazPracov;
    long m_nDocPopPracov = 0;
    QString m_strJeKrizRiz;
    QString m_strJeObnova;
    long m_nShp = 0;
    QString m_strPoznPracov;
    QString m_strCharPracov;
    QString m_strMistnostPracov;

    QString m_varBudovyAdresa;
    QString m_varMobil;
    QString m_varTelefon;
    QString m_varEmail;
    QString m_varFax;
    QString m_varWWW;
    QString m_varDatSchr;

    CZyrLookup<CRsBudovy> m_pBudovy;
    CZyrLookup<CRsDoc> m_pDocPopPracov;
    CZyrLookup<CRsShp> m_pShp;

protected:
    // A copied or exported workplace takes its map object along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;
    // A named workplace without an identifier gets the next number of its node ("001").
    bool BeforeSave() override;
    // The name within the node, or the identifier within the node (unless switched off, and
    // never while the unique columns are collected).
    void DefineUniqueKey() override;
    void OnCloned(const CZyrRecordset& source) override;
    void OnBeforeOpen() override;
    // The computed texts of the row; the contacts of a kind in their order, joined by ", ".
    void OnRowChanged() override;

private:
    void ClearTexts();
    void ComposeContacts(long workplace);

    QString m_strDefaultName;
    bool m_bIdentifierCheckOff = false;
    bool m_bBuildingAddress = false;
    std::unique_ptr<CRsSpoje> m_pContacts;
};
