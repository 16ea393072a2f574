#pragma once

#include "app/entity/EntityForm.h"
#include "risk/RsOhrozeni.h"

// What the threat form and the threatened-building form share: the header of the processor the
// form was opened for, a new threat bound to that processor, the context the views opened from it
// get, and the save that comes before a command.
class COhrozeniFormBase : public CEntityForm<CRsOhrozeni>
{
public:
    static constexpr int kNazOrgZpr = 7461;
    static constexpr int kTypuOhrozeni = 7409;
    static constexpr int kIdeOhrozeni = 8633;
    static constexpr int kNazOhrozeni = 7275;
    static constexpr int kNazRizMista = 7368;
    static constexpr int kRizMistaMore = 6267;

    using CEntityForm::CEntityForm;

    bool ValidateRecord() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

protected:
    // Reads "department, organisation" of the processor the form was opened for; false when the
    // processor cannot be read.
    bool ReadProcessor(CZyrDatabase* pDatabase);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordShown() override;
    QString ControlText(int nId) const;
    // The threat's key once it is stored; 0 for a new one.
    long StoredKey() const;
    // The threat being edited is saved; false when that did not succeed.
    bool SaveFirst();
    // The threat is stored and saved when edited.
    bool StoredAndSaved();
    // An embedded list takes the width the form gives it: its many columns scroll rather than widen
    // the form past the screen.
    static void FitListToForm(QWidget* pList);
    // Opens the form of the looked-up row of the button, when the field beside it holds a name.
    void OpenMore(int nTemplateId, int nButton, int nField, CZyrRecordset* pRow);

private:
    void ShowProcessor();

    QString m_strProcessor;
};
