#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/contracts/view/QelSupplyForm.h"

#include <initializer_list>
#include <vector>

class CRsOrg;
class CRsZpr;

// The base of the forms of a processor's service states and needs of means: they stand on the
// context processor, whose name and organisation they read when they get their recordset, show
// the processor at their head and hand processor and organisation to the windows they open.
class CProcessorRecordForm : public CBaseForm, public CQelSupplyForm
{
public:
    using CBaseForm::CBaseForm;

    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    QString GetSupplierName() const override;

    // The processor and its organisation in full at the form's first size.
    static QWidget* ProcessorField(const CZyrControlDecl& declaration);

protected:
    // A looked-up row of the form: its field, the declared "..." picker and the "O ... více"
    // button, whose form's saved row comes back as a picked one. The button of the unit opens its organisation's
    // structure, the person's one the person's form once the record is saved; the others declare
    // the form they open.
    struct SLookupField
    {
        int field;
        int pick;
        int more;
    };
    // The fields whose text is checked against their code list only while the partner field
    // beside them (the contract number, the person's identifier) is empty.
    struct SPartnerField
    {
        int field;
        int partner;
    };

    // The head with the processor and its unit, and the contract rows in the group box.
    static std::vector<CZyrControlDecl> HeadRows();
    static std::vector<CZyrControlDecl> ContractRows(int nGroup);
    // The unit and the contract pickers and forms of the head and the contract rows.
    void AddSharedLookups();

    // Reads the context processor's name and organisation into the processor lookup and the
    // organisation lookups given; false when a row cannot be read. Nothing without a processor.
    bool ReadProcessor(CRsZpr& processor, std::initializer_list<CRsOrg*> organisations);
    // The record's processor, or the context's one for a new record.
    void OnRecordShown() override;
    QString ControlText(int nId) const;

private:
    void OpenUnitStructure();
    void OpenPerson(int nMoreId);

protected:
    std::vector<SLookupField> m_lookups;
    std::vector<SPartnerField> m_partners;
    // The field that names the supplier, the processor's unit and its responsible person.
    int m_nSupplierCtrl = 0;
    int m_nUnitCtrl = 0;
    int m_nPersonCtrl = 0;
    // The context processor, taken when the form is constructed, and its organisation, read
    // when the form gets its recordset; 0 when none.
    long m_nZpr = 0;
    long m_nOrg = 0;
    // The organisation's name, which narrows the unit and person pickers.
    QString m_strOrgName;
    // The processor with its organisation, as the head shows it.
    QString m_strProcessor;
};
