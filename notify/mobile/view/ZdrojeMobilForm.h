#pragma once

#include "registers/resources/view/forces/ZdrojeForm.h"

class CMobilSilyList;
class CRsAnZdrojeStruMobilySily;
class CZyrMessages;

// One mobile resource: a device known by its name and IMEI, its contacts and the switches that say how the
// communication server may reach it; on the page "Identifikace" the organisation, unit, function and person it
// belongs to and its means, on the page "Podřízené síly" the forces under it, each picked by its identifier or name
// and shown with what the force's own form keeps.
class CZdrojeMobilForm : public CZdrojeForm
{
public:
    // Outside the pages.
    static constexpr int kNazAnZdrojeMob = 7148;
    static constexpr int kIdeAnZdrojeMob = 6444;
    static constexpr int kKodMobEmail = 6906;
    static constexpr int kKodMobSpoje = 6908;
    static constexpr int kKodMobEmailVyr = 6910;
    static constexpr int kPoznEmailVyr = 6912;
    static constexpr int kDatPozice = 6133;
    static constexpr int kJeEmail = 6597;
    static constexpr int kJeEmailVyr = 6598;
    static constexpr int kJeMobil = 6690;
    static constexpr int kJeMobilVyr = 6692;
    static constexpr int kJeVzdAkt = 6691;
    static constexpr int kZaslatEmail = 7924;
    static constexpr int kZaslatUkoly = 7923;
    static constexpr int kZaslatKody = 7925;
    // The page "Identifikace".
    static constexpr int kNazOrgMob = 7303;
    static constexpr int kPickOrgMob = 7674;
    static constexpr int kOrgMobVice = 6236;
    static constexpr int kNazOrgStruktMob = 7318;
    static constexpr int kPickOrgStruktMob = 7687;
    static constexpr int kOrgStruktMobVice = 8564;
    static constexpr int kNazFunkceMob = 7214;
    static constexpr int kPickFunkceMob = 7660;
    static constexpr int kPrijmeniMob = 7838;
    static constexpr int kPickPrijmeniMob = 7700;
    static constexpr int kOsobaMobVice = 6250;
    static constexpr int kJmenoMob = 6837;
    static constexpr int kIdeOsobyMob = 6522;
    static constexpr int kNazProstrMob = 7357;
    static constexpr int kPickProstrMob = 7706;
    static constexpr int kProstrMobVice = 6266;
    // The page "Podřízené síly".
    static constexpr int kSilyList = 7940;
    static constexpr int kNovaSila = 7939;
    static constexpr int kIdeAnZdrojeSily = 6449;
    static constexpr int kPickIdeSily = 7635;
    static constexpr int kNazAnZdrojeSily = 7152;
    static constexpr int kPickNazSily = 7640;
    static constexpr int kZdrojSilyVice = 6293;
    static constexpr int kNazFunkceSily = 7206;
    static constexpr int kJeVyk = 7938;
    static constexpr int kJeRid = 7937;
    static constexpr int kPrijmeniSily = 7836;
    static constexpr int kJmenoSily = 6835;
    static constexpr int kIdeOsobySily = 6520;
    static constexpr int kOsobaSilyVice = 6249;

    CZdrojeMobilForm();

    bool PrepareRecord(CRsAnZdroje& resource) override;
    void OnInitialUpdate() override;
    bool ValidateRecord() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The resource's own mail program with a new message to its main address (7924); the node's activation codes
    // (7925) and the tasks of the resource's forces for a chosen event (7923) mailed through the installation's
    // account, each offering a check copy afterwards.
    void OnMailTo();
    void OnSendCodes();
    void OnSendTasks();
    // Types the header and the lines into a new document without template and hands it to the desktop.
    void WriteMailCopy(const QString& header, const CZyrMessages& lines);

    CRsAnZdrojeStruMobilySily* GetForceRow() const { return m_pForceRow; }
    CMobilSilyList* GetForceList() const { return m_pForceList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CZyrRecordset* LookupOfPicker(int nPickerId) const override;
    std::span<const SMoreAbout> MoreAbouts() const override;

private:
    // The start of every mail command: a record being edited is saved and the resource has an address; false ends
    // the command.
    bool PrepareMail();
    // Sends the lines (after the first line, when given) to the resource's address, then asks whether to show the
    // check copy, with the texts of success and failure.
    void SendMail(const QString& subject, const QString& firstLine, const CZyrMessages& lines,
                  const QString& successText, const QString& failureText);
    // The picked force into the structure row, with everything the page shows of it.
    bool TakeForce(CZyrRecordset* pForce);
    void ShowControlValues(std::initializer_list<int> ids);
    // Empties the force's shown data for a new structure row and starts it in the list.
    void NewForce();
    // The form of the force's person, once a record being edited is saved.
    void OpenForcePerson(CZyrRecordset* pPerson);
    // The structure tree of the organisation, once a record being edited is saved.
    void OpenUnits(CZyrRecordset* pOrganisation);

    CRsAnZdrojeStruMobilySily* m_pForceRow = nullptr;
    CMobilSilyList* m_pForceList = nullptr;
};

// The same form started on a new mobile resource.
class CZdrojeMobilFormAdd : public CZdrojeMobilForm
{
public:
    CZdrojeMobilFormAdd() { SetAddForm(true); }
};
