#pragma once

#include "framework/ui/ZyrPropertyPageEx.h"
#include "framework/ui/ZyrPropertySheetEx.h"

#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
struct SKpInsert;

// The processor page: the organisation, then one of its processors of the own node; both required.
class CWizInsKpZpr : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8471;
    static constexpr int kNazOrg = 7286;
    static constexpr int kNazZpr = 7461;

    CWizInsKpZpr();
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The processor chosen; 0 while none is.
    long GetProcessor() const;
    // Chooses the processor and its organisation; a key the page does not offer chooses nothing.
    void Preselect(long processor);
    QComboBox* Organisations() const { return m_pOrganisations; }
    QComboBox* Processors() const { return m_pProcessors; }

private:
    struct SProcessor
    {
        QString organisation;
        QString name;
        long key;
    };
    void ReadProcessors();
    void FillProcessors();

    std::vector<SProcessor> m_processors;
    QComboBox* m_pOrganisations;
    QComboBox* m_pProcessors;
};

// The document page: its name and version, both required.
class CWizInsKpDoc : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8472;
    static constexpr int kNazKp = 7239;
    static constexpr int kIdeVerKp = 6564;

    CWizInsKpDoc();
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    QLineEdit* Name() const { return m_pName; }
    QLineEdit* Version() const { return m_pVersion; }

private:
    QLineEdit* m_pName;
    QLineEdit* m_pVersion;
};

// The wizard of a new plan document: the processor page, then the document page.
class CWizInsKp : public CZyrPropertySheetEx
{
public:
    explicit CWizInsKp(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was chosen.
    bool Ask(SKpInsert& insert);
    // What the pages hold.
    void Take(SKpInsert& insert) const;

    CWizInsKpZpr m_pageZpr;
    CWizInsKpDoc m_pageDoc;
};
