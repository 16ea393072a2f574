#pragma once

#include "setup/ZyrSetApp.h"

// The installer's data-access variant: every run starts with the wizard, and the second stage
// follows the extraction in the same run.
class CZyrSetAppMdac : public CZyrSetApp
{
public:
    CZyrSetAppMdac(CZyrSetPrompt& prompt, const QString& programFile);

    void FinishInstall() override;
    void RunInstall() override;
};
