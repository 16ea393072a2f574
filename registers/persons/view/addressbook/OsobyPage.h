#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

class CRsOsoby;

// The page of the person copy: the person shown as he is, the organisation he is copied into
// (typed or picked from the address book, which proposes the next identifier there) and his new
// identifier.
class COsobyPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8750;
    static constexpr int kCapSheet = 3340;
    static constexpr int kCapHeader = 3341;
    static constexpr int kCapIdeOsobyNew = 5684;
    static constexpr int kCapNazOrgNew = 5685;

    COsobyPage();

    // The person copied and the name of his organisation.
    void SetSource(const CRsOsoby& person, const QString& organisation);
    QString GetNewIdentifier() const { return m_strNewIdentifier; }
    QString GetNewOrganisation() const { return m_strNewOrganisation; }
    // The next identifier of a new person in the organisation, shown in the identifier edit.
    void ProposeIdentifier(long organisation);

    // The page in the copy's wizard, shown modally; true when the user finished it.
    static bool ShowInWizard(COsobyPage& page);
    // The organisation of this node that carries the new organisation's name: its key, 0 when there is none; false
    // when it could not be looked for.
    bool FindNewOrganisation(long& key) const;
    // The message that no organisation of this node carries the new organisation's name.
    QString MissingOrganisationText() const;

    bool OnInitDialog() override;
    // The wizard finishes only with an organisation that exists: else the user corrects its name on the page.
    bool OnWizardFinish() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // An organisation picked in the address book fills the organisation edit.
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    // The organisations of this node, those containing the typed text when there is one.
    void PickOrganisation();

    QString m_strTitulPred;
    QString m_strJmeno;
    QString m_strPrijmeni;
    QString m_strTitulZa;
    QString m_strIdeOsoby;
    QString m_strNazOrg;
    QString m_strNewOrganisation;
    QString m_strNewIdentifier;
};
