#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/persons/RsOsoby.h"

class COsobyFunkceList;
class CRsOsobyFunkce;
class CRsSpoje;
class CSpojeList;

// The record of one person: organisation, titles and names, both addresses with their
// municipality, district and region, the flags and notes, and on two tab pages the person's
// contacts and functions, each an embedded list with the controls of its current row.
class COsobyForm : public CEntityForm<CRsOsoby>
{
public:
    COsobyForm();

    bool PrepareRecord(CRsOsoby& person) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void OnBeginEdit() override;
    void SelectReportTemplate() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

    CSpojeList* GetContactsList() const { return m_pContactsList; }
    COsobyFunkceList* GetFunctionsList() const { return m_pFunctionsList; }
    CRsSpoje* GetContactRow() const { return m_pContactRow; }
    CRsOsobyFunkce* GetFunctionRow() const { return m_pFunctionRow; }

private:
    QString ControlText(int nId) const;
    // Another person of the record's node and organisation carries the record's first name and
    // surname.
    bool HasNamesake() const;
    // The function row holds nothing the user could have meant to save.
    bool IsFunctionRowEmpty() const;
    // The function row names a function of a unit of the person's organisation that the register has; refused with
    // a box otherwise.
    bool FunctionRowIsStored() const;
    bool HasContextOrg() const;
    // The person is saved when new or edited; false when that did not succeed.
    // The organisation edit takes a pick only for a new person of no context organisation.
    bool TakesOrganisation() const;
    // A picked unit fills the unit name, and the organisation when it takes one; the unit's row
    // becomes the function row's unit.
    void TakeUnit(long nOrgStrukt);
    // A picked building's address fills the street, postcode and place of the address searched.
    void TakeAddress(int nId, long nBudovy);
    // The force resources of the function row's function or of the person.
    void OpenForceResources(int nId);
    // The structure of the function row's unit's organisation, which the form keeps to from then on.
    void OpenOrgStructure();
    // The person of the form into the force resources of the function row shown.
    void TakeOverForceResources();
    // The qualification of the person, saved first when new.
    void OpenQualification();
    // The buildings whose address holds any of the ";"-separated values of the address's street,
    // postcode and place, to pick one of them.
    void SearchAddress(int nId);

    CRsSpoje* m_pContactRow = nullptr;
    CRsOsobyFunkce* m_pFunctionRow = nullptr;
    CSpojeList* m_pContactsList = nullptr;
    COsobyFunkceList* m_pFunctionsList = nullptr;
};

// The person form opened on a new person.
class COsobyFormAdd : public COsobyForm
{
public:
    COsobyFormAdd() { SetAddForm(true); }
};
