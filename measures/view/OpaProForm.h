#pragma once

#include "measures/view/AnPrjOwnerForm.h"

class COpaProCtrlList;
class CRsAnPrjStru;

// A feasibility variant of a processor (1198; 1199 for a new one): its name, identifier and kind
// of calculation, and the measures attached to it, each with the limits of the calculation in the
// fields above the list. Attaching and detaching commit at once through the link commands.
class COpaProForm : public CAnPrjOwnerForm
{
public:
    COpaProForm();

    bool PrepareRecord(CRsAnPrj& project) override;
    void UpdateControlStates() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool AddNewRecord() override;
    bool ValidateRecord() override;
    bool OnCommand(int nId, qintptr argument) override;

    // Links the measure under the variant and shows its structure row; nothing without a key.
    void AttachMeasure(long measure);
    COpaProCtrlList* GetStructureList() const { return m_pStructureList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // A variant is shown and, when edited, saved first; false when that fails.
    bool SavedFirst();
    // The feasibility check of the variant, with its report in a new document when asked.
    void Compute(bool toWord);
    void OpenAttachPicker();
    void DetachMeasure();
    void OpenMeasureTree();
    // Reloads the list and shows its first row, or with bLast its last one, in the fields.
    void ShowStructureRows(bool bLast);
    long VariantKey() const;
    long Processor() const;

    CRsAnPrjStru* m_pStructureRow = nullptr;
    // The names of the form's processor and its organisation, which a new variant shows.
    QString m_strProcessorName;
    QString m_strProcessorOrg;
    COpaProCtrlList* m_pStructureList = nullptr;
};

// The variant form that adds its new records in place (1199).
class COpaProFormAdd : public COpaProForm
{
public:
    COpaProFormAdd();
};
