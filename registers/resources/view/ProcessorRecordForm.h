#pragma once

#include "app/entity/BaseForm.h"
#include "registers/contracts/view/QelSupplyForm.h"

#include <initializer_list>

class CRsOrg;
class CRsZpr;
struct CZyrControlDecl;

// The base of the forms of a processor's service states and needs of means: they stand on the
// context processor, whose name and organisation they read when they get their recordset, show
// the processor at their head and hand processor and organisation to the windows they open.
class CProcessorRecordForm : public CBaseForm, public CQelSupplyForm
{
public:
    static constexpr int kNazOrgZpr = 7461;

    using CBaseForm::CBaseForm;

    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    QString GetSupplierName() const override;

    // The processor and its organisation in full at the form's first size.
    static QWidget* ProcessorField(const CZyrControlDecl& declaration);

protected:
    // Reads the context processor's name and organisation into the processor lookup and the
    // organisation lookups given; false when a row cannot be read. Nothing without a processor.
    bool ReadProcessor(CRsZpr& processor, std::initializer_list<CRsOrg*> organisations);
    // Shows the record's processor, or the context's one for a new record.
    void ShowProcessor(const CRsZpr* processor);
    QString ControlText(int nId) const;
    void ConnectButtons(std::initializer_list<int> ids);
    // Saves a record being edited before another window opens on its row; false when that failed.
    bool SaveBeforeOpening();

    // The field that names the supplier.
    int m_nSupplierCtrl = 0;
    // The context processor, taken when the form is constructed, and its organisation, read
    // when the form gets its recordset; 0 when none.
    long m_nZpr = 0;
    long m_nOrg = 0;
    // The organisation's name, which narrows the unit and person pickers.
    QString m_strOrgName;
    // The processor with its organisation, as the head shows it.
    QString m_strProcessor;
};
