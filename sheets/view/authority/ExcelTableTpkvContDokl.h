#pragma once

#include "sheets/view/authority/ContDoklRow.h"
#include "sheets/view/authority/ExcelTableTPKV.h"
#include "stock/operations/RsEvidDoklPol.h"

#include <QString>
#include <memory>
#include <vector>

class CRsAnZdroje;
class CRsAnZdrojeProstr;
class CRsEvidDokl;
class CRsEvidInventSkup;
class CRsEvidSklady;
class CRsOrg;
class CRsProstr;
class CRsSmlouvy;
class CRsSmlouvyProstr;

// A contracted storage firm's receipt or issue form, one printed document per workbook sheet
// (title, header block, item table, sum line, footer block, then the next page), read by
// position into one stock document of the sheet's kind with its items. Each item links the
// resource of its means, batch and sub-item, or a new one made from the row. Nothing is written
// before the whole form has been read, and every error ends the sheet.
class CExcelTableTpkvContDokl : public CExcelTpkvSheetOf<CRsEvidDoklPol>
{
public:
    // The inventory group of every document and resource of the firm.
    static inline const QString kInventoryGroup = QStringLiteral("01. PKW - účelové disponibilní - u");

    CExcelTableTpkvContDokl(CExcelExchange* exchange, int tableNumber, long kind);
    ~CExcelTableTpkvContDokl() override;

    // "Příjemka" for a receipt, "Výdejka" for an issue, else empty.
    static QString GetKindText(long kind);
    // The caption followed by the storage firm's name from the settings, when one is set.
    static QString SheetCaption(const QString& caption);

    // Binds the letter columns to the sheet's columns 1 to 12; the form has no caption row.
    void ReadHeaderRow() override;
    // The own row loop: empty rows are passed over, the 41st in a row ends the form.
    bool ImportRows() override;
    // Creates the document and its items.
    void AfterImport() override;

protected:
    // The form's columns A to L; the rules read them by letter.
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsEvidDoklPol> CreateSet() override;

private:
    // The row states: the title is still expected, the form is not one, and the rows of a page.
    enum ERowState : int
    {
        kNoForm = 0,
        kExpectTitle = 1,
        kTitle = 2,
        kStore = 4,
        kOrganisation = 5,
        kContract = 6,
        kReasonName = 8,
        kLastHeader = 10,
        kItem = 11,
        kSum = 12,
        kDocumentDate = 13,
        kSecondDate = 14,
        kThirdDate = 15,
    };

    // The state of the current row from the state of the row before it.
    void ClassifyRow();
    // Classifies the current row and takes its cells.
    void ImportRow();
    void TakeHeaderCells();
    void TakeItemRow();
    // The current row's value in the column of the letter.
    QString Letter(const char* letter) const;

    void CheckNumberIsNew();
    void SaveDocument(CRsEvidDokl& document);
    // The reason's code for its exact text; any other text ends the sheet.
    void SetReason(CRsEvidDokl& document) const;
    void SetParties(CRsEvidDokl& document);
    // Each row's items; a refusal names the sheet's row.
    void SaveItems(const CRsEvidDokl& document);
    void SaveRowItems(const CRsEvidDokl& document, CContDoklRow& row);
    // The key of the own node's catalogue means of the name; the NULL stand-in when none.
    long FindMeans(const QString& name);
    // Opens the search for the item's resources of the means, first in nAnZdroje order.
    bool FindResources(long means, const CContDoklRow& row);
    // Stops when the found resource's store or group is not the document's.
    void CheckResource();
    void CheckPlace(const QString& store, const QString& group) const;
    // Adds the resource of a row whose resource the node does not have yet; its key.
    long PrepareNewResource(const CContDoklRow& row, long means, const CRsEvidDokl& document);
    long SaveNewMeans(const CContDoklRow& row);
    // The document's item of the resource for the row.
    void SaveItem(const CContDoklRow& row, long resource, const QString& quantity, const QString& price);

    long m_nKind;
    int m_nState = kExpectTitle;
    bool m_bFirstPageDone = false;

    QString m_strNumber;
    QString m_strStore;
    QString m_strOrgName;
    QString m_strContract;
    QString m_strReasonText;
    QString m_strReasonName;
    QString m_strDocumentDate;
    QString m_strSecondDate;
    QString m_strThirdDate;
    // The persons of the footer: the one beside the third date, the one beside the second.
    QString m_strPerson1;
    QString m_strPerson4;
    std::vector<CContDoklRow> m_rows;

    std::unique_ptr<CRsEvidDokl> m_pNewDocument;
    std::unique_ptr<CRsEvidDokl> m_pDocuments;
    std::unique_ptr<CRsAnZdrojeProstr> m_pResources;
    std::unique_ptr<CRsEvidSklady> m_pStores;
    std::unique_ptr<CRsEvidInventSkup> m_pGroups;
    std::unique_ptr<CRsProstr> m_pMeans;
    std::unique_ptr<CRsSmlouvyProstr> m_pContractItems;
    std::unique_ptr<CRsSmlouvy> m_pContracts;
    long m_nContract = 0;
};
