#pragma once

#include "framework/ui/ZyrFormBuilder.h"
#include "product/entity/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/TrEvidVydToPri.h"

class CEvidDoklPolBodyList;
class CRsEvidDoklPol;

// A receipt or an issue with its two parties, its persons and its items: the current item is entered
// in the item area above the list of all items and saved with the document after its account item
// passed the check against the document's store and group. Posted, the document and its items are
// locked.
class CEvidDoklForm : public CEntityForm<CRsEvidDokl>
{
public:
    bool PrepareRecord(CRsEvidDokl& document) override;
    bool AddNewRecord() override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
    bool CanDelete() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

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
    // receipt: the form of a receipt, else of an issue; qmt: the form of a QMT node, with the
    // sub-account, batch, place and contract (and an issue's sale prices).
    CEvidDoklForm(bool receipt, bool qmt);
    bool PrepareLookup(int nPickerId) override;

private:
    // The picked or returned account item, with its means, into the item area.
    bool TakeAccountItem(CZyrRecordset* pPicked);
    // The means returned from its form into the item area.
    bool TakeMeans(CZyrRecordset* pPicked);
    bool TakeOrganisation(int nPickerId, CZyrRecordset* pPicked);
    bool TakePerson(int nPickerId, CZyrRecordset* pPicked);
    void ShowControls(std::initializer_list<int> ids);
    void NewItem();
    // The document written to the office program, an issue with the sale prices or without.
    void RunWord(bool salePrices);
    void RunPosting();
    // The document saved, its counterpart made (the issue of a receipt, the receipt of an issue) and, once it can be
    // read, opened in its form.
    void CreateCounterpart();
    bool OnPdfCommand(int nId);

    bool m_bReceipt;
    bool m_bQmt;
    CRsEvidDoklPol* m_pItem = nullptr;
    CEvidDoklPolBodyList* m_pItemList = nullptr;
    CTrEvidVydToPri::Ask m_counterpartQuestion;
};
