#pragma once

#include "framework/ui/ZyrFormBuilder.h"
#include "product/entity/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"

class CEvidDoklPolBodyList;
class CRsEvidDoklPol;

// An issue with its two parties, its persons and its items: the current item is entered in the item
// area above the list of all items and saved with the document after its account item passed the
// check against the document's store and group. Posted, the document and its items are locked.
class CEvidDoklVydForm : public CEntityForm<CRsEvidDoklVyd>
{
public:
    CEvidDoklVydForm();

    bool PrepareRecord(CRsEvidDoklVyd& document) override;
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

protected:
    // qmt: the form of a QMT node, with the sub-account, batch, place, sale prices and contract.
    CEvidDoklVydForm(const CZyrFormDecl& decl, bool qmt);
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
    // A command that writes or derives from the document: a record being edited is saved first.
    void RunNotBuilt(const QString& caption);
    // The issue written to the office program, with the sale prices or without.
    void RunWord(bool salePrices);
    void RunPosting();

    bool m_bQmt;
    CRsEvidDoklPol* m_pItem = nullptr;
    CEvidDoklPolBodyList* m_pItemList = nullptr;
};

class CEvidDoklVydFormAdd : public CEvidDoklVydForm
{
public:
    CEvidDoklVydFormAdd() { SetAddForm(true); }
};

// The issue of a QMT node.
class CEvidDoklVydQmtForm : public CEvidDoklVydForm
{
public:
    CEvidDoklVydQmtForm();
};

class CEvidDoklVydQmtFormAdd : public CEvidDoklVydQmtForm
{
public:
    CEvidDoklVydQmtFormAdd() { SetAddForm(true); }
};
