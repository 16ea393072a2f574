#pragma once

#include "setup/ZyrSetPrompt.h"

// The prompt of an unattended run, which has no screen: the wizard is finished on its default folder, and every
// question is answered No or Cancel, so that the run changes nothing a user would be asked about and never waits.
// Each box and question is written to the standard error output, the progress window shows nothing.
class CZyrSetUnattendedPrompt : public CZyrSetPrompt
{
public:
    void ShowBox(const QString& text, const QString& caption) override;
    bool Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool defaultYes) override;
    std::optional<QString> RunWizard(const QString& defaultFolder, bool pathOnly) override;
    QString ChooseFolder(const QString& title) override;
    std::unique_ptr<CZyrSetProgressView> CreateProgress(int captionId) override;
};
