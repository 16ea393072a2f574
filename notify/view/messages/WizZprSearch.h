#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

#include <QString>
#include <vector>

class CWizZprAdresat;
class CRsSpoje;
class QCheckBox;
class QComboBox;
struct CZyrControlDecl;
class QLineEdit;

// What the searches for addressees among the contacts share: the node, the main and crisis contacts only, and the
// contact types; Next searches and returns to the addressee list, Back returns without searching.
class CWizZprSearch : public CZyrPropertyPageEx
{
public:
    // The page's own fields stand between the node and the contact kinds; the pick commands are its "..." buttons'.
    CWizZprSearch(int nTemplateId, int nSubtitleId, CWizZprAdresat& addressees,
                  const std::vector<CZyrControlDecl>& fields, std::vector<int> pickCommands);
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The condition of the criteria; every typed text enters it as a literal.
    QString BuildCondition() const;
    // Counts the contacts found, asks and adds them to the addressee list.
    void FindContacts();

    QComboBox* Node() const { return m_pNode; }
    QCheckBox* Check(int nId) const;
    QLineEdit* Field(int nId) const;

protected:
    // The terms of the page's own criteria, joined by " AND "; empty without any.
    virtual QString PageCondition() const = 0;
    // The contacts' columns, the fixed condition and the order of the page's search.
    virtual QString Columns() const = 0;
    virtual QString FixedCondition() const = 0;
    virtual QString Order() const = 0;
    // The found row's addressee, person and organisation, by the page's rules.
    virtual void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const = 0;
    virtual void UseLookups(CRsSpoje& contacts) const = 0;
    // The chosen node's key; 0 for every node.
    long ChosenNode() const;
    // Opens a lookup list as a picker for the command, filtered by the terms that are not empty.
    void OpenPicker(int nCommand, int nTemplateId, const QStringList& terms, const QString& sort);

private:
    CWizZprAdresat& m_addressees;
    QComboBox* m_pNode;
    std::vector<int> m_pickCommands;
};

// The contacts of organisations, by name, abbreviation and user distinction.
class CWizZprOrgQ : public CWizZprSearch
{
public:
    static constexpr int kTemplate = 8519;

    explicit CWizZprOrgQ(CWizZprAdresat& addressees);

protected:
    QString PageCondition() const override;
    QString Columns() const override;
    QString FixedCondition() const override;
    QString Order() const override;
    void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const override;
    void UseLookups(CRsSpoje& contacts) const override;

private:
    QLineEdit* m_pNazOrg;
    QLineEdit* m_pIdeOrg;
    QLineEdit* m_pUzivRozlis;
};

// The contacts of persons, by organisation, organisational unit (with its subordinate units) and surname.
class CWizZprOsobyQ : public CWizZprSearch
{
public:
    static constexpr int kTemplate = 8520;

    explicit CWizZprOsobyQ(CWizZprAdresat& addressees);
    QCheckBox* Subunits() const { return m_pPodrizene; }
    // The picked unit's outline number, which the unit condition compares.
    QString GetUnitOutline() const { return m_strWbsOrgStrukt; }

    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    QString PageCondition() const override;
    QString Columns() const override;
    QString FixedCondition() const override;
    QString Order() const override;
    void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const override;
    void UseLookups(CRsSpoje& contacts) const override;

private:
    // The typed organisation name as a contains term; empty without a name.
    QString OrganisationNameTerm() const;
    // The node and organisation-name terms both pickers filter by.
    QStringList OrganisationTerms() const;

    QLineEdit* m_pNazOrg;
    QLineEdit* m_pNazOrgStrukt;
    QLineEdit* m_pPrijmeni;
    QCheckBox* m_pPodrizene;
    QString m_strWbsOrgStrukt;
};

// The contacts of the members of a crisis-management group: its persons, organisations and workplaces.
class CWizZprSkrQ : public CWizZprSearch
{
public:
    static constexpr int kTemplate = 8521;

    explicit CWizZprSkrQ(CWizZprAdresat& addressees);

    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    QString PageCondition() const override;
    QString Columns() const override;
    QString FixedCondition() const override;
    QString Order() const override;
    void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const override;
    void UseLookups(CRsSpoje& contacts) const override;

private:
    QLineEdit* m_pIdeSkupiny;
    QLineEdit* m_pNazSkupiny;
};
