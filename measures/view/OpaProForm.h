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
    static constexpr int kNazOpaPro = 7280;
    static constexpr int kIdeOpaPro = 6512;
    static constexpr int kKodCalc = 6888;
    static constexpr int kMnoCalc = 7040;
    static constexpr int kGrpOpatreni = 6356;
    static constexpr int kPorPrjStru = 7761;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kProcVyuz = 7846;
    static constexpr int kMnoMaxSkladu = 7064;
    static constexpr int kKoefSpoCit = 6952;
    static constexpr int kKoefSpoJmen = 6953;
    static constexpr int kJeSumCalc = 6787;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kMnoCalcStru = 7038;
    static constexpr int kOpatreniList = 7513;
    static constexpr int kAttach = 7509;
    static constexpr int kDetach = 7511;
    static constexpr int kMore = 7512;
    static constexpr int kCompute = 7510;
    static constexpr int kToWord = 7514;
    static constexpr int kPickNazAnPrj = 7629;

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
