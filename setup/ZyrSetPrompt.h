#pragma once

#include <QString>
#include <memory>
#include <optional>

class CZyrSetProgressView;

enum class EZyrSetButtons
{
    YesNo,
    OkCancel
};

// Everything the installer shows and asks, so that a run can be answered without a screen.
class CZyrSetPrompt
{
public:
    virtual ~CZyrSetPrompt() = default;

    // A box without an owner, on top of other windows, with the warning icon.
    virtual void ShowBox(const QString& text, const QString& caption) = 0;
    // A question in such a box, with Yes and No or with OK and Cancel and the default button given:
    // true for Yes or OK.
    virtual bool Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool defaultYes) = 0;
    // The wizard opened on the default folder, with only its folder page when pathOnly is set:
    // the folder finished with, normalised; none when the wizard was left.
    virtual std::optional<QString> RunWizard(const QString& defaultFolder, bool pathOnly) = 0;
    // The folder chosen in the folder chooser with the title; empty when none was chosen.
    virtual QString ChooseFolder(const QString& title) = 0;
    // The modeless progress window under the caption of the string id, shown; none when it could
    // not be made.
    virtual std::unique_ptr<CZyrSetProgressView> CreateProgress(int captionId) = 0;
};
