#pragma once

#include "query/view/pages/WizQPage.h"

// The situation-report search pages: reports (CWizQHlasSit) and reports down to their parts and
// parameters (CWizQHlasPar). The pickers fill a template, a report number, a situation time or a
// parameter from the lists of existing rows.
class CWizQHlas : public CWizQPage
{
public:
    explicit CWizQHlas(const SWizQPageDecl& decl);

    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    bool OnInitDialog() override;
    bool OnCommand(int nId, qintptr argument) override;
    // The picked report's number, time or template, or the picked parameter, into its edit.
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    // Emptying the page returns it to the simulated events.
    void ClearPage() override;

private:
    // "KodReseni = " by the radio pair; empty when neither button is chosen.
    QString KindTerm() const;
    // The bound of the situation time of the edit; empty while it shows no time.
    QString TimeTerm(int nCtrlId, const char* op) const;
    // "column = " and the typed whole number; empty for an empty or malformed text.
    QString NumberTerm(const char* column, int nCtrlId) const;
    // The term of the text of a control; empty while it holds none.
    QString TextTerm(EWizQForm form, const char* column, int nCtrlId) const;
    // Opens the list of the picker with the filter and sort.
    void OpenPicker(int nCommand, int nTemplateId, const QString& filter, const QString& sort);
};

class CWizQHlasSit : public CWizQHlas
{
public:
    CWizQHlasSit();
};

class CWizQHlasPar : public CWizQHlas
{
public:
    CWizQHlasPar();
};

// Enters the pages into the search sheet.
void QelRegisterNotifySearchPages();
