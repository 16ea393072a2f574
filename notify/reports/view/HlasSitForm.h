#pragma once

#include "notify/reports/view/HlasForm.h"

// One situation report of an emergency event: the event it reports on, its own texts, times, place and reporting
// person, its parts and the values of each part's parameters in the control the definition's format asks for, and its
// attached pdf document. From it the report is summed, written to Word, sent to other nodes and compared with the
// reports of the same situation.
class CHlasSitForm : public CHlasForm
{
public:
    // The event.
    static constexpr int kNazOrgRes = 7137;
    static constexpr int kNazTypuKrizStavu = 7405;
    static constexpr int kNazAnPrj = 7143;
    static constexpr int kIdeAnPrj = 6443;
    static constexpr int kIdeEvidUdal = 9094;
    static constexpr int kSimulovana = 6760;
    static constexpr int kSkutecna = 6762;
    // The report.
    static constexpr int kNazHlas = 8903;
    static constexpr int kIdeHlas = 8904;
    static constexpr int kKomVypln = 8921;
    static constexpr int kKomTermin = 8920;
    static constexpr int kKomPredl = 8922;
    static constexpr int kKdoPredkl = 8923;
    static constexpr int kKdoPrebir = 8924;
    static constexpr int kKdoNavedomi = 8925;
    static constexpr int kPorHlas = 8906;
    static constexpr int kDatSit = 8952;
    static constexpr int kDatSitHod = 8953;
    static constexpr int kDatHlas = 8954;
    static constexpr int kDatHlasHod = 8955;
    static constexpr int kMistoHlas = 8940;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kNazOrg = 7286;
    static constexpr int kPoznHlas = 8957;
    // The current part and parameter.
    static constexpr int kPoznHlasCast = 8907;
    static constexpr int kHodnParText = 8910;
    static constexpr int kHodnParTextCb = 8909;
    static constexpr int kHodnParNum = 8914;
    static constexpr int kHodnParNumCb = 8912;
    static constexpr int kHodnParDat = 8963;
    static constexpr int kPoznHlasPar = 8959;
    static constexpr int kGroupUdalost = 8961;
    static constexpr int kGroupSablona = 8962;
    static constexpr int kGroupHlaseni = 8949;
    static constexpr int kGroupCasti = 8945;
    static constexpr int kGroupParametry = 8946;
    // The overview buttons stand under the label of this id.
    static constexpr int kGroupZobrazit = 8933;
    // Buttons, each sending its id as a command.
    static constexpr int kPickOrg = 7673;
    static constexpr int kPickPrijmeni = 7699;
    static constexpr int kOrgMore = 6235;
    static constexpr int kOsobaMore = 6249;
    static constexpr int kWord = 8975;
    static constexpr int kSum = 9101;
    static constexpr int kStorePdf = 8807;
    static constexpr int kShowPdf = 8808;
    static constexpr int kRemovePdf = 8809;
    static constexpr int kSend = 9022;
    static constexpr int kParametersOfReport = 9102;
    static constexpr int kParametersAtTime = 9096;
    static constexpr int kParametersOfSituation = 9097;
    static constexpr int kParameterAtTime = 9095;
    static constexpr int kParameterOfSituation = 9098;
    static constexpr int kReportsAtTime = 9100;
    static constexpr int kReportsOfSituation = 9099;
    static constexpr int kSolverParameters = 9103;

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
