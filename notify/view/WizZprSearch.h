#pragma once

#include "framework/ui/ZyrPropertyPageEx.h"

#include <QString>

class CWizZprAdresat;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

// What the searches for addressees among the contacts share: the node, the main and crisis contacts only, and the
// contact types; Next searches and returns to the addressee list, Back returns without searching.
class CWizZprSearch : public CZyrPropertyPageEx
{
public:
    static constexpr int kNazUzlu = 7440;
    static constexpr int kJeHlavni = 6670;
    static constexpr int kJeKrizovy = 6685;
    static constexpr int kEmail = 6597;
    static constexpr int kMobil = 6690;
    static constexpr int kFax = 6599;
    static constexpr int kTelefon = 6789;

    CWizZprSearch(int nTemplateId, int nSubtitleId, CWizZprAdresat& addressees);
    bool OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    // The condition of the criteria; every typed text enters it as a literal.
    QString BuildCondition() const;
    // Counts the contacts found, asks and adds them to the addressee list.
    void FindContacts();

    QComboBox* Node() const { return m_pNode; }
    QCheckBox* Check(int nId) const;

protected:
    // The terms of the page's own criteria, joined by " AND "; empty without any.
    virtual QString PageCondition() const = 0;
    // The contacts' columns, the fixed condition and the order of the page's search.
    virtual QString Columns() const = 0;
    virtual QString FixedCondition() const = 0;
    virtual QString Order() const = 0;
    // The found row's addressee, person and organisation, by the page's rules.
    virtual void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const = 0;
    virtual void UseLookups(CZyrRecordset& contacts) const = 0;

    QFormLayout* m_pForm;

private:
    CWizZprAdresat& m_addressees;
    QComboBox* m_pNode;
};

// The contacts of organisations, by name, abbreviation and user distinction.
class CWizZprOrgQ : public CWizZprSearch
{
public:
    static constexpr int kTemplate = 8519;
    static constexpr int kNazOrg = 7286;
    static constexpr int kIdeOrg = 6513;
    static constexpr int kUzivRozlis = 8096;

    explicit CWizZprOrgQ(CWizZprAdresat& addressees);
    QLineEdit* Field(int nId) const;

protected:
    QString PageCondition() const override;
    QString Columns() const override;
    QString FixedCondition() const override;
    QString Order() const override;
    void MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const override;
    void UseLookups(CZyrRecordset& contacts) const override;

private:
    QLineEdit* m_pNazOrg;
    QLineEdit* m_pIdeOrg;
    QLineEdit* m_pUzivRozlis;
};
