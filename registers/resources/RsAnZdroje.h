#pragma once

#include "framework/data/system/RsBase.h"
#include "registers/sites/SkladyFlagMaster.h"

#include <memory>

class CRsDoc;
class CRsEvidSklady;
class CRsFunkce;
class CRsOrg;
class CRsOrgStrukt;
class CRsOsoby;
class CRsPracov;
class CRsProstr;
class CRsSklady;
class CRsSkupiny;
class CRsSluzby;
class CRsSpoje;
class CRsSmlouvy;
class CRsUcelUziti;

// A resource of any kind (table AnZdroje): forces, means (a stock item when it lies in a record
// store), services or mobile units, told apart by KodTypu. Identifiers are numbered per node and
// kind; within them neither the identifier nor the name repeats.
class CRsAnZdroje : public CZyrDynCreate<CRsAnZdroje, CRsBase>, public CSkladyFlagMaster
{
public:
    static constexpr long kForces = 0;
    static constexpr long kMeans = 1;
    static constexpr long kServices = 2;
    static constexpr long kMobileUnits = 4;
    // A node's resources of each kind by item, for the lists sorted through the item.
    static inline const QStringList kItemSortIndex = {QStringLiteral("nUzlu"), QStringLiteral("KodTypu"),
                                                      QStringLiteral("nProstr")};
    // And the resources without an item by group, organisation and unit, for those lists' rows without an item,
    // which sort next by the group's identifier, the organisation's name and the unit's.
    static inline const QStringList kNoItemSortIndex = {QStringLiteral("nUzlu"),   QStringLiteral("KodTypu"),
                                                        QStringLiteral("nProstr"), QStringLiteral("nSkupiny"),
                                                        QStringLiteral("nOrg"),    QStringLiteral("nOrgStrukt")};

    explicit CRsAnZdroje(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads AnZdroje alone.
    CRsAnZdroje(CZyrDatabase* pDatabase, bool attachLookups);
    ~CRsAnZdroje() override;

    // ---- The owner of the resource in one statement: its organisation, unit, function, person
    // and workplace with their workplaces, buildings and addresses under fixed aliases (AdrOrg,
    // OSPrac, OSPracBud, OSAdrPrac, AdrPrech, AdrTrv, Prac, PracBud, AdrPrac), the columns the
    // owner texts read, and the contacts recordset that the contact texts read. Called before
    // opening; a second call replaces the contacts recordset.
    void JoinContactLookups();
    // The person's security clearance and special facts, and the text of the valid ones.
    void FetchClearanceColumns();
    // The derived texts an opener asks for; each costs joined columns, the contacts a query a row.
    void UseOsobyFull() { m_bOsobyFull = true; }
    void UseOsobyFullPrijmeni() { m_bOsobyFullPrijmeni = true; }
    void UseOsobyAdresy() { m_bOsobyAdresy = true; }
    void UsePracovAdresy() { m_bPracovAdresy = true; }
    void UseOsobySpoje() { m_bOsobySpoje = true; }
    void UsePracovSpoje() { m_bPracovSpoje = true; }
    void UseContactsByType() { m_bContactsByType = true; }
    void UseSpojePopis() { m_bSpojePopis = true; }
    void UseAddressFallback() { m_bAddressFallback = true; }
    void UseHodnost() { m_bHodnost = true; }
    void UseCvo() { m_bCvo = true; }
    void UseOrgStruktNazIde() { m_bOrgStruktNazIde = true; }
    void UseSmluvniUrovne() { m_bSmluvniUrovne = true; }
    // The person with identifier, addresses and contacts in one line, with the texts it joins.
    void UseOwnerLookups();
    // Only the means and the record store joined, the sources of the means name and the store
    // identifier by which the stock figures group accounting items.
    void JoinMeansAndStoreLookups();
    // The label of a contact kind ("tel: ", "mob: ", ...); empty for a kind without one.
    QString GetContactLabel(long typeKey) const;

    // ---- The key memo of a transfer: the stock documents leave out the stock items of the
    // resources they bring, the transfer wizard the group items, positions and structure.
    void SetMemoSkipStockItems() { m_bMemoSkipStockItems = true; }
    void SetMemoSkipGroupData() { m_bMemoSkipGroupData = true; }

    // A stock posting writes the prices and totals back as it leaves them: the save computes none of them.
    void KeepPricesOnSave() { m_bKeepPrices = true; }

    // The kind this recordset lists and writes; none lists every kind.
    void SetKodTypu(long kind) { m_nKindFilter = kind; }
    void SetKindProstr() { SetKodTypu(kMeans); }
    bool IsProstr() const { return m_nKindFilter == kMeans; }
    // The Excel exchange sheets let two resources of a kind share a name.
    void SkipNazAnZdrojeUniqueKey() { m_bNameNotUnique = true; }
    // Computes the computed columns again after a value they depend on changed on a form.
    void RecalculateFields() { RefreshComputed(); }
    // The same for the resource that owns the recordset as one of its lookups, when there is one.
    static void RecalculateOwnerOf(const CZyrRecordset* pSet)
    {
        if (auto* owner = pSet ? dynamic_cast<CRsAnZdroje*>(pSet->GetMaster()) : nullptr)
            owner->RecalculateFields();
    }

    // The kind of the recordset, and for a row without an identifier the next one of its node and kind, as a save
    // gives them.
    void AssignIdentifier();
    // Rounds the prices and computes the totals and the register values from them before a save.
    void RecalculatePrices();
    // A register total that is not zero gives the register's unit price, over the register quantity (empty without
    // one); only without it is the unit price a value of its own.
    bool HasRegisterTotal() const;
    QString RegisterUnitPrice() const;

    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The parameters, group items, positions, structure rows and the description go with the
    // resource; task requirements, project states, plan outputs and stock items after the Yes.
    void InitForDelete() override;
    QString GetBaseFilter() const override;
    void ClearLookupText() override;
    bool CanUpdate() override;
    // A warehouse first named for a resource holds resources.
    QString GetSkladyStoreFlag() const override { return QStringLiteral("JeZdroje"); }

    long m_nAnZdroje = 0;
    QString m_gAnZdroje;
    QString m_strIdeAnZdroje;
    QString m_strIdeAnZdrojePoz;
    long m_nProstr = 0;
    long m_nOrg = 0;
    long m_nOrgStrukt = 0;
    long m_nFunkce = 0;
    long m_nOsoby = 0;
    long m_nSluzby = 0;
    QString m_strMnoStav;
    QString m_strJeRid;
    QString m_strJeVyk;
    QString m_strJeZasUkol;
    QString m_strJeMobil;
    QString m_strJeEmail;
    QString m_strJeMobilVyr;
    QString m_strJeEmailVyr;
    QString m_strJeVzdAkt;
    QString m_strJeObr;
    long m_nPracov = 0;
    long m_nSkladu = 0;
    long m_nOrgZpr = 0;
    long m_nKodTypu = 0;
    QString m_strNazAnZdroje;
    QString m_strObchNazAnZdroje;
    QString m_strMnoStavPoz;
    QString m_strMnoDod;
    QString m_strMnoDodPoz;
    QString m_strMnoDodSml;
    long m_nPlocha = 0;
    long m_nSkupiny = 0;
    long m_nSmlouvy = 0;
    long m_nPorSkupiny = 0;
    QString m_strPodpol;
    QString m_strPartie;
    QString m_strSarze;
    QString m_strUmisteni;
    long m_nEvidSkladu = 0;
    long m_nEvidInventSkup = 0;
    QString m_strMnoUct;
    QString m_strMnoPoc;
    long m_nCenIndex = 0;
    QString m_strCenJedn;
    QString m_strCenUctCelk;
    QString m_strCenStavCelk;
    QString m_strMnoDokl;
    QString m_strCenDoklCelk;
    QString m_strCenJednPresn;
    QString m_strCenJednZepo;
    QString m_strMnoZepo;
    QString m_strCenZepoCelk;
    long m_nDocPopAnZdroje = 0;
    long m_nUcelUziti = 0;
    QString m_strKodMobSpoje;
    QString m_strKodMobEmail;
    QString m_strKodMobEmailVyr;
    QString m_strPoznAnZdroje;
    long m_nPocetOsobHome = 0;
    long m_nPocetOsobSluzba = 0;
    long m_nPocetDnuVypadek = 0;

    QString m_varNazChar;
    QString m_varMnoRoz;
    QString m_varCenRoz;
    QString m_varMnoRozZepo;
    QString m_varCenRozZepo;
    QString m_varMnoStavPom;
    QString m_varMnoStavMan;
    QString m_varMnoStavPozPom;
    QString m_varMnoStavPozMan;
    QString m_varOpravneni;
    QString m_varOsobyFull;
    QString m_varOsobyFullPrijmeni;
    QString m_varOsobyFullPrijmeniTitulyZa;
    QString m_varOsobyAdresyFull;
    QString m_varPracovAdresyFull;
    QString m_varOrgStruktAdresyFull;
    QString m_varOrgAdresyFull;
    QString m_varOsobySpojeFull;
    QString m_varOsobySpojeFullLine;
    QString m_varPracovSpojeFull;
    QString m_varPracovSpojeFullLine;
    QString m_varOrgStruktSpojeFull;
    QString m_varOrgStruktSpojeFullLine;
    QString m_varOrgSpojeFull;
    QString m_varOrgSpojeFullLine;
    QString m_varOsobyFullIdeAdrSpoj;
    QString m_varHodnost;
    QString m_varCvo;
    QString m_varOrgStruktNazIde;
    QString m_varNazOrgStruktTree;
    QString m_varHodnPar;
    QString m_varNazSmluvniUrovne;

    CZyrLookup<CRsProstr> m_pProstr;
    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
    CZyrLookup<CRsFunkce> m_pFunkce;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsSluzby> m_pSluzby;
    CZyrLookup<CRsPracov> m_pPracov;
    CZyrLookup<CRsSklady> m_pSklady;
    // The processor's organisation, under the alias OrgZpr.
    CZyrLookup<CRsOrg> m_pOrgZpr;
    CZyrLookup<CRsSkupiny> m_pSkupiny;
    CZyrLookup<CRsSmlouvy> m_pSmlouvy;
    CZyrLookup<CRsEvidSklady> m_pEvidSklady;
    // The inventory group, of the warehouses above the resources: none while they are not in the program.
    CZyrLookup<CZyrRecordset> m_pEvidInventSkup;
    CZyrLookup<CRsDoc> m_pDocPopAnZdroje;
    CZyrLookup<CRsUcelUziti> m_pUcelUziti;

protected:
    // The node-data import merges an imported resource into the local one.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // Empties the derived texts of the owner, the contacts and the units.
    void OnBeforeOpen() override;
    // Builds the derived texts of the row the opener asked for.
    void OnRowChanged() override;
    // The contact texts of the row's owners: by kind in six groups, or every contact in order.
    virtual void LoadContactsByType();
    virtual void LoadContactLines();
    // A greatest identifier with two dashes numbers on from its part before the second one.
    void AdjustMaxText(QString& text) override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
    void ClearComputedFields() override;
    void CalculateFields() override;

private:
    class CTransfer;
    // The unit price and the three totals from the precise price, else from the unit price.
    void RecalculateTotals();
    bool IsLogisticsNode() const;

    // The contacts of the row's owners, in stored order; none until JoinContactLookups.
    bool OpenRowContacts();
    // The entry of the contacts recordset's current row: label, number and description.
    QString ContactEntry(const QString& label) const;
    void BuildOwnerTexts();
    void BuildUnitTexts();
    void BuildQuantityTexts();
    void BuildClearanceText();

    long m_nKindFilter = kPseudoNullLong;
    bool m_bNameNotUnique = false;
    bool m_bOsobyFull = false;
    bool m_bOsobyFullPrijmeni = false;
    bool m_bOsobyAdresy = false;
    bool m_bPracovAdresy = false;
    bool m_bOsobySpoje = false;
    bool m_bPracovSpoje = false;
    bool m_bContactsByType = false;
    bool m_bSpojePopis = false;
    bool m_bAddressFallback = false;
    bool m_bHodnost = false;
    bool m_bCvo = false;
    bool m_bOrgStruktNazIde = false;
    bool m_bSmluvniUrovne = false;
    bool m_bOwnerFull = false;
    bool m_bClearance = false;
    bool m_bMemoSkipStockItems = false;
    bool m_bMemoSkipGroupData = false;
    bool m_bKeepPrices = false;
    std::unique_ptr<CRsSpoje> m_pSpoje;
};

// The resources of one kind: the kind is the base filter, and a saved row takes it.
template <class Derived, long Kind> class CRsAnZdrojeOfKind : public CZyrDynCreate<Derived, CRsAnZdroje>
{
public:
    explicit CRsAnZdrojeOfKind(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<Derived, CRsAnZdroje>(pDatabase)
    {
        this->SetKodTypu(Kind);
    }
};

class CRsAnZdrojeSily : public CRsAnZdrojeOfKind<CRsAnZdrojeSily, CRsAnZdroje::kForces>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};

class CRsAnZdrojeProstr : public CRsAnZdrojeOfKind<CRsAnZdrojeProstr, CRsAnZdroje::kMeans>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};

class CRsAnZdrojeSluzby : public CRsAnZdrojeOfKind<CRsAnZdrojeSluzby, CRsAnZdroje::kServices>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};

class CRsAnZdrojeMobily : public CRsAnZdrojeOfKind<CRsAnZdrojeMobily, CRsAnZdroje::kMobileUnits>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};
