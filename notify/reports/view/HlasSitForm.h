#pragma once

#include "notify/reports/view/HlasForm.h"

// One situation report of an emergency event: the event it reports on, its own texts, times, place and reporting
// person, its parts and the values of each part's parameters in the control the definition's format asks for, and its
// attached pdf document. From it the report is summed, written to Word, sent to other nodes and compared with the
// reports of the same situation.
class CHlasSitForm : public CHlasForm
{
public:
    // The transfer wizard's page of the own node's data.
    static constexpr int kExportModeOwnNode = 8;

    CHlasSitForm();

    bool PrepareRecord(CRsHlas& report) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    // A new report is made from the event's previous report or a template: an unsaved one is dropped on close.
    bool OffersSaveOfNewOnClose() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

    // The pdf commands apart from the file dialog and the question.
    void StorePdf(const QString& path);
    void RemovePdf(bool confirmed);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    void OnRecordShown() override;

private:
    // The definition's format of the current parameter; a text format without a parameter row.
    long CurrentFormat() const;
    // Counts the allowed values again when the current parameter's definition has changed.
    void RefreshAllowedValues();
    void ShowPdf();
    void Send();
    void OpenOverview(int nCommand);
    // The record may be changed here, or is being edited already.
    bool MayChange();

    long m_nAllowedKey;
    bool m_bHasTexts = false;
    bool m_bHasNumbers = false;
};

// The same form opened on a new report.
class CHlasSitFormAdd : public CHlasSitForm
{
public:
    CHlasSitFormAdd();
};
