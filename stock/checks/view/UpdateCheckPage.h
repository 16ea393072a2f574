#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "stock/checks/TrUpdateCheck.h"

#include <memory>

class CRsUzle;

// The page of the last-change audit: the node or all nodes and the period of change.
class CUpdateCheckPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8662;

    CUpdateCheckPage();
    ~CUpdateCheckPage() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    SUpdateCheckChoice GetChoice() const;

private:
    std::unique_ptr<CRsUzle> m_pNode;
    CZyrDateTime m_from = CZyrDateTime::NullDate();
    CZyrDateTime m_to = CZyrDateTime::NullDate();
};

// The one-page wizard of the audit, as the command runs it.
class CUpdateCheckWizard : public CZyrPropertySheetEx, public CUpdateCheckSheet
{
public:
    explicit CUpdateCheckWizard(QWidget* parent = nullptr);
    void AddPages() override;
    bool Run(SUpdateCheckChoice& choice) override;

    CUpdateCheckPage m_page;
};
