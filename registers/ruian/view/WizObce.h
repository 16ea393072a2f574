#pragma once

#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "registers/ruian/view/WizRuianInfo.h"

// The folder page of the municipalities' import.
class CWizObceInfo : public CWizRuianInfo
{
public:
    static constexpr int kTemplate = 8627;

    CWizObceInfo();
};

// The one-page wizard of the municipalities' import.
class CWizObce : public CZyrPropertySheetEx
{
public:
    explicit CWizObce(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard; true after Finish, with the page's folder.
    bool Ask(QString& folder);

    CWizObceInfo m_pageInfo;
};
