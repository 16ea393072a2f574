#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/TrEvidVydToPri.h"

class CEvidDoklPolBodyList;
class CRsEvidDoklPol;

// A receipt, an issue or a handover protocol with its parties, its persons and its items: the current
// item is entered in the item area above the list of all items and saved with the document (a
// receipt's or an issue's after its account item passed the check against the document's store and
// group). Posted, the document and its items are locked.
class CEvidDoklForm : public CEntityForm<CRsEvidDokl>
{
public:
    bool PrepareRecord(CRsEvidDokl& document) override;
    bool AddNewRecord() override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
    bool CanDelete() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool TakesMissingCodeListValue(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    CRsEvidDoklPol* GetItem() const { return m_pItem; }
    CEvidDoklPolBodyList* GetItemList() const { return m_pItemList; }
    // The document is posted onto the stock states.
    bool IsPosted() const;
    // The document keeps a stored pdf.
    bool HasStoredFile() const;

    // The question of the issue made from a receipt or the receipt made from an issue; the command's own dialog
    // unless given.
    void SetCounterpartQuestion(CTrEvidVydToPri::Ask ask) { m_counterpartQuestion = std::move(ask); }

protected:
    // The document a command made, opened in its form once this connection reads it.
    void OpenCreatedDocument(long key, int templateId);
    // kind: the document kind the form edits (receipt, issue or handover protocol); qmt: the form of
    // a QMT node, with the sub-account, batch, place and contract (and an issue's sale prices).
    CEvidDoklForm(long kind, bool qmt);
    bool PrepareLookup(int nPickerId) override;
    // The new item row of a receipt, an issue or a transfer that nobody typed into.
    bool IsUntouchedNewItem() const;

private:
    // The picked or returned account item, with its means, into the item area.
    bool TakeAccountItem(CZyrRecordset* pPicked);
    // The means returned from its form into the item area.
    bool TakeMeans(CZyrRecordset* pPicked);
    bool TakeOrganisation(int nPickerId, CZyrRecordset* pPicked);
    bool TakePerson(int nPickerId, CZyrRecordset* pPicked);
    bool TakeBuilding(int nPickerId, CZyrRecordset* pPicked);
    // A protocol's item needs a name for a typed identifier whose means is unknown, and a quantity
    // once anything of it is filled.
    void CheckHandoverItem(CDataExchange* pDX);
    // A receipt's, an issue's or a transfer's item needs its account item's name and a quantity, unless it is
    // a new row left untouched.
    void CheckItem(CDataExchange* pDX);
    bool OnHandoverCommand(int nId);
    // The item link and the target item with its account item, which a transfer's item carries.
    static void AttachTransferTarget(CRsEvidDoklPol& item);
    void NewItem();
    // A new item row shows nothing of the means of the item shown before it.
    void ForgetPreviousMeans();
    // The document written to the office program, an issue with the sale prices or without.
    void RunWord(bool salePrices);
    // The protocol saved, the receipt, issue or transfer of the command added to it, and the
    // protocol read again.
    void AddToProtocol(int nId);
    void RunPosting();
    // The document saved, its counterpart made (the issue of a receipt, the receipt of an issue) and, once it can be
    // read, opened in its form.
    void CreateCounterpart();
    bool OnPdfCommand(int nId);

    long m_nKind;
    bool m_bReceipt;
    bool m_bQmt;
    CRsEvidDoklPol* m_pItem = nullptr;
    CEvidDoklPolBodyList* m_pItemList = nullptr;
    CTrEvidVydToPri::Ask m_counterpartQuestion;
};
