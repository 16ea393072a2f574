#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrg.h"

#include <vector>

// The organisation of the address book: its name, abbreviation, activity, seat address, numbers,
// classification flags and map object, beside its main contacts and three contact persons (read
// only, kept in their own views), and the hub that opens every view of the organisation.
class COrgExtKdForm : public CEntityForm<CRsOrg>
{
public:
    // Tabs, group boxes.
    static constexpr int kTabOrganizace = 0;
    static constexpr int kTabSpojeni = 1;
    static constexpr int kTabMapa = 2;
    static constexpr int kTabZarazeni = 3;
    static constexpr int kTabSouvisejici = 4;

    explicit COrgExtKdForm(int nTemplateId = 0);
    ~COrgExtKdForm() override;

    bool PrepareRecord(CRsOrg& org) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    // A new organisation stays shown once saved, whatever condition the form was opened with.

    // The condition of the address search of the street, postcode and place texts.
    static QString AddressCondition(const QString& street, const QString& postcode, const QString& place);

private:
    QString ControlText(int nId) const;
    void SetControlText(int nId, const QString& text);
    // The stored organisation's key; 0 for one never saved.
    long OrgKey() const;
    // Saves a new organisation first; false when it stays unsaved.
    bool SaveFirst();
    void OpenForOrganisation(int nTemplateId);
    void OpenWithKey(int nTemplateId);
    void SearchAddress();
    void ShowInMap();

    // The buildings that the address search picks from; none without their module.
    std::unique_ptr<CZyrRecordset> m_pBuildings;
    // The organisation's contact persons that the person fields show, in their fields' order; null without their
    // module.
    std::vector<CZyrRecordset*> m_persons;
};

// The organisation form opened for a new organisation.
class COrgExtKdFormAdd : public COrgExtKdForm
{
public:
    COrgExtKdFormAdd();
};
