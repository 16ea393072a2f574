#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/warehouses/RsZasoby.h"

// One supply of the context processor: the means of the catalogue with its type and unit, the
// supplier, the processor's responsible person, the warehouse with its building and the quantity
// available. New supplies are added only for a processor.
class CZasobyForm : public CEntityForm<CRsZasoby>
{
public:
    CZasobyForm();

    bool PrepareRecord(CRsZasoby& supply) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool CanAddNew() override;

protected:
    void OnRecordShown() override;

private:
    QString ControlText(int nId) const;
    // The context processor, taken when the form is constructed, and its organisation, read
    // when the form gets its recordset; 0 when none.
    long m_nZpr = 0;
    long m_nOrg = 0;
    // The context processor's name and its organisation's, as the form shows them.
    QString m_strProcessor;
};

// The supply form opened on a new supply.
class CZasobyFormAdd : public CZasobyForm
{
public:
    CZasobyFormAdd() { SetAddForm(true); }
};
