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
