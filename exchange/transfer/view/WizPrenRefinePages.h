#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

class QButtonGroup;
class QComboBox;
class QTreeWidget;

// The data group of the own node that the export carries.
class CWizPrenExpSkup : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8449;

    explicit CWizPrenExpSkup(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;

private:
    QButtonGroup* m_pGroup;
};

// The nodes whose data the export carries, several at once.
class CWizPrenSelNode : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8455;

    explicit CWizPrenSelNode(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    QTreeWidget* GetList() const;

private:
    void EnableNext();
};

// The kind of an export without personal data, and the department of the two departmental kinds.
class CWizPrenExpTpkv : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8450;

    explicit CWizPrenExpTpkv(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    QComboBox* GetDepartment() const;

private:
    void ShowDepartment();

    QButtonGroup* m_pKind;
};

// The record store that replaces the current one in an export of accounting items.
class CWizPrenExpEvidUct : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8638;

    explicit CWizPrenExpEvidUct(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int NextTarget() override;
    QComboBox* GetStore() const;
};
