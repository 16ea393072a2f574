#pragma once

#include "sheets/view/base/ExcelTable.h"

#include <QMap>
#include <array>
#include <memory>

class CRsAnZdroje;
class CRsEvidDokl;
class CRsEvidDoklPol;

// The stock documents of one kind with their items, a row an item: the first row of an identifier
// makes the document of its header, later rows of it add items and leave their header cells. A
// document that was in the database before the run is refused, and the first failing row ends the
// sheet. The item's resource is the node's of its identifier or is made of the row, and lies in the
// record store and inventory group of the document.
class CExcelTableQelEvidDokl : public CExcelTable
{
public:
    // Every column the two kinds have; an issue alone has the selling price.
    enum EColumn : size_t
    {
        kDat,
        kIde,
        kEvidSklad,
        kIdeZdroj,
        kNazZdroj,
        kPodpol,
        kPartie,
        kSarze,
        kCenIndex,
        kNazProstr,
        kMJ,
        kMno,
        kCenJednPresn,
        kCenJednProd,
        kCzCpa,
        kSkp,
        kJkpov,
        kNd,
        kNomen,
        kOrg,
        kUdal,
        kInventSkup,
        kSmlouva,
        kDud,
        kKodDuvodu,
        kNazDuvodu,
        kPozn,
        kNazOrg1,
        kIco1,
        kDic1,
        kUlice1,
        kPsc1,
        kMisto1,
        kNazOrg2,
        kIco2,
        kDic2,
        kUlice2,
        kPsc2,
        kMisto2,
        kNazOsoby1,
        kNazFunkce1,
        kDat1,
        kNazOsoby2,
        kNazFunkce2,
        kDat2,
        kNazOsoby3,
        kNazOsoby4,
        kZkrMista,
        kColumnCount,
    };

    ~CExcelTableQelEvidDokl() override;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    void StoreRow() override;
    // The document the row's item was saved under is the one of its identifier for the rest of the run.
    void AfterRowStored() override;

protected:
    // kind: the document kind; issue: the sheet of issues, whose columns differ.
    CExcelTableQelEvidDokl(CExcelExchange* exchange, int tableNumber, long kind, bool issue);

private:
    CZyrMsExcelColumn* Cell(EColumn column) const { return m_cells.at(column); }
    // The own node's document of the sheet's kind and of the row's identifier; the search recordset
    // stays on it.
    long FindEvidDokl(const QString& ident);
    // The own node's resource of means of the row's identifier; the search recordset stays on it.
    long FindZdrojProstrByIde();
    void FillHeader(CRsEvidDokl& document);
    void FillNewZdroj(CRsAnZdroje& resource);

    const long m_nKind;
    const bool m_bIssue;
    std::array<CZyrMsExcelColumn*, kColumnCount> m_cells{};
    std::unique_ptr<CRsEvidDokl> m_pDocuments;
    std::unique_ptr<CRsAnZdroje> m_pResources;
    // The documents this run made, by their identifiers.
    QMap<QString, long> m_importedDokl;
};

// Receipts and their items.
class CExcelTableQelEvidDoklPri : public CExcelTableQelEvidDokl
{
public:
    CExcelTableQelEvidDoklPri(CExcelExchange* exchange, int tableNumber);
};

// Issues and their items, with the selling price.
class CExcelTableQelEvidDoklVyd : public CExcelTableQelEvidDokl
{
public:
    CExcelTableQelEvidDoklVyd(CExcelExchange* exchange, int tableNumber);
};
