#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrNumber.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class CInventSum;
class CLongBinary;
class CMimUdalSum;
class CRsAnZdroje;
class CRsAnZdrojePar;
class CRsEvidDoklPoh;
class CRsEvidInvent;
class CRsEvidDokl;
class CRsEvidDoklPol;
class CRsProstrPar;
class CZyrMsWord;

// Writes one stock document into a new document of the program's office object. Receipts, issues and
// transfers are landscape: page header, title and copy line, party table, the item table over as many
// sheets as it needs, sums and signature tables. A handover protocol is portrait running text: its
// parties, a block of lines per item, the place, the stored texts and the signatures. The document is
// left open; the shell hands it to the user when the command ends. An inventory prints as an inventory
// list of its store or of a logistics unit, sheet by sheet with carried totals, and a bulk run closes
// with the recapitulation of its stores; an inventory without a store prints one list per stock event
// of its group's movements and the recapitulation of the events.
class CTrEvidWrd2011 : public CZyrTransaction
{
public:
    // The kinds of output a setter chooses.
    static constexpr int kNone = -1;
    static constexpr int kPri = 0;
    static constexpr int kVyd = 1;
    static constexpr int kPre = 2;
    static constexpr int kPod = 7;
    static constexpr int kPriQmt = 8;
    static constexpr int kVydQmt = 9;
    // The turnover overview of a list's rows, written by a subclass.
    static constexpr int kObraty = 10;
    static constexpr int kVydQmtProd = 11;
    static constexpr int kInvent = 3;
    static constexpr int kInventBulk = 4;
    static constexpr int kInventUdal = 5;
    static constexpr int kInventUdalRecap = 6;
    static constexpr int kInventZuka = 13;

    explicit CTrEvidWrd2011(QObject* owner);
    // A step of the parent command, on its database and transaction: it only writes.
    explicit CTrEvidWrd2011(CZyrTransaction* parent);
    ~CTrEvidWrd2011() override;

    void SetPri(long nEvidDokl) { Choose(kPri, nEvidDokl); }
    void SetVyd(long nEvidDokl) { Choose(kVyd, nEvidDokl); }
    void SetPod(long nEvidDokl) { Choose(kPod, nEvidDokl); }
    void SetPre(long nEvidDokl) { Choose(kPre, nEvidDokl); }
    void SetPriQmt(long nEvidDokl) { Choose(kPriQmt, nEvidDokl); }
    void SetVydQmt(long nEvidDokl) { Choose(kVydQmt, nEvidDokl); }
    void SetVydQmtProd(long nEvidDokl) { Choose(kVydQmtProd, nEvidDokl); }
    // In append mode the list continues the open document after a section break.
    void SetInvent(long nEvidInvent, bool append);
    void SetInventZuka(long nEvidInvent);
    // The recapitulation of the stores of the lists this writer has written, appended.
    void SetInventBulk();
    void SetInventUdal(long nEvidInvent, bool append);
    // The reference, annex and copy numbers of the following lists come from the caller, not from
    // the inventories.
    void SetInventHeading(const QString& reference, const QString& annex, const QString& copy);
    // The office object written to; the program's one by default.
    void SetMsWord(CZyrMsWord* word) { m_pOwnWord = word; }

    bool DoPrepare() override;
    bool Exec() override;

    int GetKind() const { return m_nKind; }
    bool IsQmtKind() const { return m_nKind == kPriQmt || m_nKind == kVydQmt || m_nKind == kVydQmtProd; }
    bool IsVydQmtProd() const { return m_nKind == kVydQmtProd; }
    bool IsPod() const { return m_nKind == kPod; }
    bool IsPri() const { return m_nKind == kPri || m_nKind == kPriQmt; }
    bool HasSuklItems() const { return m_bSukl; }
    bool HasSuklNames() const { return m_bSuklNames; }
    // The sheets written so far.
    int GetSheetCount() const { return m_nSheets; }
    bool IsZukaInvent() const { return m_nKind == kInventZuka; }
    bool IsBuildingsGroup() const;
    bool IsLandGroup() const;
    bool IsPropertyGroup() const { return IsBuildingsGroup() || IsLandGroup(); }

protected:
    // One item: its table rows and its part of the sums.
    virtual void WriteItemRow();
    // The body of the turnover kind.
    virtual void WriteObraty() {}

    void Choose(int kind, long nEvidDokl);
    void ChooseInvent(int kind, long nEvidInvent, bool append);
    CZyrMsWord& Word() const { return *m_pWord; }
    void SetLandscape();
    bool InsertLogo(const QString& name);
    void Type(const QString& text, int size, bool bold);
    // Appends table rows below the table that ends the document; the caret in the last one.
    void AddTableRows(int count);
    // A one-row table of the widths at the caret, the caret in its first cell.
    void InsertTableOfWidths(const std::vector<double>& widths);

    // A table's text stands on the left margin and its borders this far out (a cell's padding, in centimetres).
    static constexpr double kCellPadding = 0.19;
    // How far the tables stand in from the left margin, in centimetres.
    double m_dTableIndent = 0;

private:
    enum class EAlign
    {
        Center,
        Left,
        Right
    };
    // One cell of a row that the inventory bodies type; an alignment only where the row names one.
    struct SCell
    {
        SCell(QString shown = QString(), std::optional<EAlign> alignment = std::nullopt, bool isBold = false)
            : text(std::move(shown)), align(alignment), bold(isBold)
        {
        }
        QString text;
        std::optional<EAlign> align;
        bool bold;
    };
    // A column of a table header; with lower texts it is split into two cells below its heading.
    struct SHeaderColumn
    {
        SHeaderColumn(double columnWidth, QString heading, double lowerLeftWidth = 0, QString lowerLeft = QString(),
                      QString lowerRightText = QString())
            : width(columnWidth), text(std::move(heading)), lowerWidth(lowerLeftWidth), lower(std::move(lowerLeft)),
              lowerRight(std::move(lowerRightText))
        {
        }
        double width;
        QString text;
        double lowerWidth;
        QString lower;
        QString lowerRight;
    };

    // ---- Frame.
    // Whether any item of the document fits the condition on the items and their means.
    bool Probe(const QString& condition);
    // The document recordset with its stores, groups, event and contract, filtered by its key.
    CRsEvidDokl& OpenDokl();
    // The item recordset of the document with its accounting items and their means, not opened.
    CRsEvidDoklPol& PrepareItems();
    bool IsTpkvStore() const;
    void SetPortrait();
    void SetPageView();
    void WritePageHeader();
    void WritePageNumber();
    // The header of a later section: its own, with the sheet numbers only.
    void ClearPageHeader();
    void WriteTitle(const QString& title);
    void WriteCopyNumber(int tpkvTabs, int otherTabs);
    // A section break at the end of the document: one more sheet.
    void BreakSheet();

    // ---- Blocks of the party table, typed into the current cell.
    void WritePartyBlock(const QString& label, const QString& name, int party);
    void WriteCustodianBlock();
    void WriteTransferCustodianBlock();
    void WriteReasonBlock();
    void WriteStoreBlock();
    void WritePlaceBlock();
    void WriteNoteBlock();
    void WriteGroupBlock(const QString& label, long groupCode);
    void WriteEventBlock();
    void WriteContractBlock();
    void WriteMaterialLine();
    // The PSC and the place of the party, the blank between them only when both are there.
    QString GetPlace(int party) const;
    QString GetAddress(int party) const;
    QString GetTaxIds(int party) const;
    QString GetPerson(int person) const;

    // ---- Bodies.
    void WriteBody();
    // The party table's four rows of three cells, the first two rows sharing their first two cells.
    void InsertPartyFrame(const std::vector<double>& widths);
    void WriteParties();
    void WriteTransferParties();
    void WriteItemHeader();
    // The rows of one line of the item table at the caret's first cell: the stacked columns hold a
    // text per row, the others are merged over the rows with their texts as paragraphs.
    void WriteItemGrid(const std::vector<QStringList>& cells, bool header);
    void ReadItemParams();
    // The four texts of the current item emptied, then its means' SÚKL texts read.
    void ReadMeansParams();
    // The parameters of the current item's accounting item in their order, not opened.
    CRsAnZdrojePar& PrepareItemParams();
    void WriteItemSums();
    void WriteSignatures();
    void WriteQmtSignatures();
    // The handover protocol, its item blocks and the two-cell signature tables.
    void WritePre();
    void WritePreItem();
    void WritePreSignatures(bool handing, const QString& name, const QString& role, const QString& remark);
    // A bold value after its regular label, then a new paragraph.
    void TypeLine(const QString& label, const QString& value);
    // A stored text at the caret through a temporary file; nothing without data.
    void InsertRtfText(const CLongBinary& data);
    void CloseLastTable();
    // The rows on a sheet from which the signatures no longer fit below them.
    int SignatureThreshold() const;
    // Before a signature table (below 0) or the accounting table (below 1): a new sheet when the rows on
    // the current one reach the threshold less below.
    void BreakBeforeSignatures(int below);
    QString CopyCountLine() const;
    int GetRowsPerPage() const;
    int StackedRows() const;
    std::vector<double> ItemWidths() const;

    // ---- Inventory lists.
    void WriteInventList();
    void WriteStoreRecap();
    // The inventory recordset with its heading lookups, filtered by the inventory key, not opened.
    void OpenInvent();
    void ReadInventHeading();
    void PrepareInventItems();
    CRsAnZdroje& GetInventItems() { return *m_pInventItems; }
    void PrepareAccountItemParams();
    void PrepareMeansParams();
    void ReadAccountItemParams(int accountItemKey);
    void ReadMeansParams(int meansKey);
    void WriteInventPageHeader(int sheet, int sheetInList);
    void WriteInventTableHeader();
    void WriteInventRow(int runningNumber, int rowOnSheet, int sheet);
    void WriteInventCarryRow(bool carriedIn);
    void WriteInventSignatures();
    void WriteStoreRecapRow(int position, int rowOnSheet, int sheet);
    void AddInventSum();
    void WriteZukaTableHeader();
    void WriteZukaRow(int runningNumber, int rowOnSheet, int sheet);
    void WriteZukaCarryRow(bool carriedIn);
    // The quantity and value of the accounting item and of its count added to the six totals.
    void AddInventTotals(const QString& mnoUct, const QString& mnoStav, const QString& cenUct, const QString& cenStav);
    int ItemsPerSheet() const;

    // ---- Inventories of stock events.
    void WriteUdalInventory();
    void WriteUdalList();
    void WriteUdalRecap();
    void FindUdalName();
    void PrepareUdalItems();
    void WriteUdalPageHeader();
    void WriteUdalTableHeader();
    void WriteUdalRow(int runningNumber, int rowOnSheet, int sheet);
    void WriteUdalCarryRow(bool carriedIn);
    void WriteUdalSignatures();
    void WriteUdalRecapRow(int position, int rowOnSheet, int sheet);
    void AddUdalSum();

    // ---- Tables of the inventory bodies.
    // A borderless one-row table of the cells at the caret; the caret after it.
    void WriteHeadingTable(const std::vector<std::pair<double, SCell>>& cells);
    // The boxed header of an item table: the columns over two rows, the split ones with their
    // heading above their two lower cells.
    void WriteGroupedHeader(const std::vector<SHeaderColumn>& columns);
    // A new row below the table that ends the document, bordered by its place on the sheet: a box with
    // fine verticals for the first row, a fine line above for the second; the caret in its first cell.
    void AddItemRow(int rowOnSheet, int sheet);
    // A new boxed row (with fine verticals when carried in); the caret in its first cell.
    void AddCarryRow(bool carriedIn);
    // The cells of the caret's row from its first one, in Arial 8; the first with the space around it.
    void FillRow(const std::vector<SCell>& cells, double firstSpace);
    void WriteSignatureLines(const QString& persons);
    // The six totals in the order of the columns: quantity and value of each pair.
    static std::vector<SCell> TotalCells(const std::array<QString, 6>& totals, bool bold, bool quantities);

    // ---- Typing helpers.
    // A plain decimal as the rows show it: the locale's separator, no trailing zeros.
    static QString Shown(const QString& plain, int decimals);
    void MoveCells(int count);

    int m_nKind = kNone;
    long m_nEvidDokl = 0;
    bool m_bSukl = false;
    bool m_bSuklNames = false;
    int m_nSheets = 1;
    int m_nRowsOnSheet = 0;
    CZyrMsWord* m_pOwnWord = nullptr;
    CZyrMsWord* m_pWord = nullptr;
    std::unique_ptr<CRsEvidDokl> m_pDokl;
    std::unique_ptr<CRsEvidDoklPol> m_pItems;
    std::unique_ptr<CRsProstrPar> m_pProstrPar;
    std::unique_ptr<CRsAnZdrojePar> m_pAnZdrojePar;
    QString m_strTotal = QStringLiteral("0.00");
    CZyrNumber m_sumMno{5};
    CZyrNumber m_sumMnoPom{5};
    CZyrNumber m_sumMnoMan{5};
    QString m_strSuklCode;
    QString m_strSuklName;
    QString m_strSuklSupplement;
    QString m_strPackage;
    CZyrDateTime m_Expiry = CZyrDateTime::NullDate();

    // ---- Inventory state: the heading texts outlive the recordsets, for the recapitulations.
    long m_nEvidInvent = 0;
    bool m_bAppend = false;
    bool m_bHeadingGiven = false;
    bool m_bTpkv = false;
    QString m_strCisloJednaci;
    QString m_strPrilohaCislo;
    QString m_strVytiskCislo;
    QString m_strTitle;
    QString m_strDate;
    QString m_strNazOrg;
    QString m_strGroup;
    QString m_strUctSkup;
    QString m_strStorePlace;
    QString m_strStore;
    QString m_strRezort;
    QString m_strDruhZasob;
    QString m_strKatUzemi;
    QString m_strOkres;
    QString m_strOss;
    QString m_strOjOss;
    QString m_strBranch;
    QString m_strYear;
    QString m_strParcel;
    QString m_strClass;
    QString m_strDepartment;
    QString m_strSizeUnit;
    QString m_strSize;
    // Accounting quantity, actual quantity, their difference; accounting value, actual value, difference.
    std::array<QString, 6> m_invTotals;
    long m_nAreaSum = 0;
    long m_nPocPolStr = 0;
    std::vector<std::unique_ptr<CInventSum>> m_inventSums;
    std::unique_ptr<CRsEvidInvent> m_pInvent;
    std::unique_ptr<CRsAnZdroje> m_pInventItems;
    // Received, issued and held quantity; received, issued and held value.
    std::array<QString, 6> m_udalTotals;
    QString m_strUdal;
    QString m_strUdalName;
    std::vector<std::unique_ptr<CMimUdalSum>> m_udalSums;
    std::unique_ptr<CRsEvidDoklPoh> m_pUdalItems;
};
