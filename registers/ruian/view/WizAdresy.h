#pragma once

#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "registers/ruian/view/WizRuianInfo.h"

// The folder page of the address points' import.
class CWizAdresyInfo : public CWizRuianInfo
{
public:
    static constexpr int kTemplate = 8626;

    CWizAdresyInfo();
};

// The one-page wizard of the address points' import.
class CWizAdresy : public CZyrPropertySheetEx
{
public:
    explicit CWizAdresy(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard; true after Finish, with the page's folder.
    bool Ask(QString& folder);

    CWizAdresyInfo m_pageInfo;
};
