#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>
#include <memory>

class CRsUzle;

// The page of the custodians' catalogue workbooks: the node or all nodes, and the folder of the workbooks.
class CZepoProstrXlsPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8658;

    CZepoProstrXlsPage();
    ~CZepoProstrXlsPage() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The node's GUID, "*" for all nodes.
    QString GetNodeGuid() const;
    // The folder with its trailing "/", or empty.
    QString GetFolder() const;

private:
    void OnBrowseFolder();

    std::unique_ptr<CRsUzle> m_pNode;
    QString m_strFolder;
};

// The one-page wizard of the catalogue workbooks.
class CZepoProstrXlsSheet : public CZyrPropertySheetEx
{
public:
    explicit CZepoProstrXlsSheet(QWidget* parent = nullptr);
    void AddPages() override;

    CZepoProstrXlsPage m_page;
};
