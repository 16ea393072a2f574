#pragma once

#include "query/view/pages/WizQPage.h"

// The situation-report search pages: reports (CWizQHlasSit) and reports down to their parts and
// parameters (CWizQHlasPar). The pickers fill a template, a report number, a situation time or a
// parameter from the lists of existing rows.
class CWizQHlas : public CWizQPage
{
public:
    static constexpr int kSimulated = 8061;
    static constexpr int kReal = 8062;
    static constexpr int kNazOrgRes = 7313;
    static constexpr int kNazRes = 7365;
    static constexpr int kNazAnPrj = 7278;
    static constexpr int kIdeAnPrj = 6510;
    static constexpr int kIdeEvidUdal = 8966;
    static constexpr int kPorHlas = 8906;
    static constexpr int kPickPorHlas = 8965;
    static constexpr int kDatSitOd = 8969;
    static constexpr int kPickDatSitOd = 8970;
    static constexpr int kDatSitDo = 8971;
    static constexpr int kPickDatSitDo = 8972;
    static constexpr int kIdeHlas = 8904;
    static constexpr int kPickIdeHlas = 8964;
    static constexpr int kPorHlasCast = 8932;
    static constexpr int kNazSitPar = 8900;
    static constexpr int kPickNazSitPar = 8943;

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
