#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/HlasPage.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The page of a new situation report: the event, described by the kind of event, the solver's
// organisation and name, the resolution's name and identifier and the record number, and either
// the number of the event's report or the identifier of a template to make it from.
class CHlasNewPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8733;
    static constexpr int kCapSheet = 3323;
    static constexpr int kCapSubtitle = 3324;
    static constexpr int kCapNazOrgRes = 4523;
    static constexpr int kCapNazRes = 4550;
    static constexpr int kCapNazUdalosti = 4594;
    static constexpr int kCapIdeUdalosti = 4208;
    static constexpr int kCapIdeEvidUdal = 4900;
    static constexpr int kCapNumberOrTemplate = 5589;

    using SheetRunner = CHlasPage::SheetRunner;

    CHlasNewPage();

    // The command's preset: the solver, event, report and template its recordsets hold.
    void SetRecordsets(CRsRes* pSolver, CRsUdal* pEvent, CRsHlasSit* pReport, CRsHlasSabl* pTemplate);
    SHlasSourceChoice GetChoice() const { return m_choice; }

    // Proposes the source and shows the page in its sheet; the command then takes the choice.
    // Without anything to propose the user is sent to make a template or an event first.
    static bool Run(CTrCopyHlas& copy, const SheetRunner& run = {});

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    // One event of the own node as the combos offer it.
    struct SEvent
    {
        int kind = 0;
        QString organisation;
        QString solver;
        QString measureName;
        QString measureId;
        QString number;
    };
    void ReadEvents();
    // The combo's items refilled from the events that the choices above it leave, its text kept.
    void Refill(int nCtrlId);
    void RefillBelow(int nCtrlId);
    // An event chosen by one of its texts shows the other two of that event.
    void ShowEventOf(int nCtrlId);
    void SetKind(int kind);
    void PickReport();
    QComboBox* Combo(int nCtrlId) const;
    QString Text(int nCtrlId) const;

    std::vector<SEvent> m_events;
    SHlasSourceChoice m_choice;
    QRadioButton* m_pSimulated;
    QRadioButton* m_pReal;
    QLineEdit* m_pNumber;
    QLineEdit* m_pIdentifier;
    bool m_bFilling = false;
};
