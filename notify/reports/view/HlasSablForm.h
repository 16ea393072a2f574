#pragma once

#include "notify/reports/view/HlasForm.h"

// One situation-report template: its texts, its parts with their comments, and the parameter definitions each part
// asks for in their order. A parameter names a definition of the register, picked or typed.
class CHlasSablForm : public CHlasForm
{
public:
    static constexpr int kNazHlas = 8903;
    static constexpr int kIdeHlas = 8904;
    static constexpr int kKomVypln = 8921;
    static constexpr int kKomTermin = 8920;
    static constexpr int kKomPredl = 8922;
    static constexpr int kKdoPredkl = 8923;
    static constexpr int kKdoPrebir = 8924;
    static constexpr int kKdoNavedomi = 8925;
    static constexpr int kKomHlasCast = 8906;
    static constexpr int kKomSitPar = 8901;
    static constexpr int kGroupHlavni = 8944;
    static constexpr int kGroupCasti = 8945;
    static constexpr int kGroupParametry = 8946;
    // Buttons, each sending its id as a command.
    static constexpr int kNewPart = 8937;
    static constexpr int kNewParameter = 8949;
    static constexpr int kPickNazSitPar = 8943;
    static constexpr int kSitParMore = 8942;

    CHlasSablForm();

    bool PrepareRecord(CRsHlas& row) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
};

// The same form opened on a new template.
class CHlasSablFormAdd : public CHlasSablForm
{
public:
    CHlasSablFormAdd();
};
