#pragma once

#include "setup/ZyrSetPrompt.h"

class QTranslator;

// The installer's prompt on the screen: message boxes, the wizard, the folder chooser and the
// progress window.
class CZyrSetWidgetPrompt : public CZyrSetPrompt
{
public:
    void ShowBox(const QString& text, const QString& caption) override;
    bool Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool defaultYes) override;
    std::optional<QString> RunWizard(const QString& defaultFolder, bool pathOnly) override;
    QString ChooseFolder(const QString& title) override;
    std::unique_ptr<CZyrSetProgressView> CreateProgress(int captionId) override;

    // Qt's own texts of the boxes' buttons and the folder chooser in Czech, while the translator lives; none when
    // the catalogue is not installed.
    static std::unique_ptr<QTranslator> InstallQtTranslation();
};
