#pragma once

#include "setup/view/ZyrSetPage.h"

#include <memory>

class CZyrSetPrompt;
namespace Ui {
class ZyrSetPageExPath;
}

// The wizard's target-folder page: the folder typed or chosen in the folder chooser.
class CZyrSetPageExPath : public CZyrSetPage
{
public:
    CZyrSetPageExPath(CZyrSetPrompt& prompt, const QString& folder);
    ~CZyrSetPageExPath() override;

    // The folder text normalised, written back into the page.
    QString GetFolder();
    void OnBrowse();

private:
    CZyrSetPrompt& m_prompt;
    std::unique_ptr<Ui::ZyrSetPageExPath> m_ui;
};
