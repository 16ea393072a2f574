#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsAnZdroje.h"

// The stock card of a material means in a record store: its means, store, group, quantities and
// prices. A save that would change what the stock documents of the card rely on is refused, and the
// current quantity is typed only after the user confirms why it is there.
class CEvidUctForm : public CEntityForm<CRsAnZdrojeProstr>
{
public:
    CEvidUctForm();

    bool PrepareRecord(CRsAnZdrojeProstr& card) override;
    bool AddNewRecord() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool SaveRecord() override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
    bool OnControlCommitted(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    explicit CEvidUctForm(const CZyrFormDecl& decl);
    void OnRecordShown() override;

private:
    // The checks of the saved card against its document items; false refuses the save.
    bool CheckDocuments();
    void UnlockCurrentQuantity();
    // What the card shows but another row keeps, or the save works out, is read only.
    void UpdateKeptFields();
    // The means' type row read at the type the combo chose; false when it cannot be read.
    bool TakeChosenType();
    // Hands the card to the document list of the template through the context.
    void OpenDocumentItems(int nTemplateId);

    bool m_bCurrentUnlocked = false;
};

class CEvidUctFormAdd : public CEvidUctForm
{
public:
    CEvidUctFormAdd() { SetAddForm(true); }
};

// The card of a QMT node, with the register's quantity and prices, the further units, the
// sub-item, consignment, batch, location and nomenclature.
class CEvidUctQmtForm : public CEvidUctForm
{
public:
    CEvidUctQmtForm();
};

class CEvidUctQmtFormAdd : public CEvidUctQmtForm
{
public:
    CEvidUctQmtFormAdd() { SetAddForm(true); }
};

// The current quantity of a card converted into the further units of its means; it only shows.
class CEvidDalsiMnoForm : public CEntityForm<CRsAnZdrojeProstr>
{
public:
    CEvidDalsiMnoForm();

    bool PrepareRecord(CRsAnZdrojeProstr& card) override;

protected:
    void OnRecordShown() override;
};

// Shows what the card computes (the means' character, the differences, the converted quantities) in
// those of the form's fields that it has.
void QelShowCardComputed(CZyrRecordView& form, const CRsAnZdrojeProstr& card);
