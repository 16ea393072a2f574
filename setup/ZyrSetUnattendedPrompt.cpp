/*
 * Answers a run without a screen: boxes and questions go to standard error, every question is
 * refused, and the wizard step accepts the default folder. Progress calls are dropped.
 */
#include "setup/ZyrSetUnattendedPrompt.h"

#include "setup/ZyrSetFolder.h"
#include "setup/ZyrSetProgressView.h"

#include <cstdio>

namespace {

// Storno is never reported, so a run cannot be cancelled through this view.
class CSilentProgress : public CZyrSetProgressView
{
public:
    void SetStatus(const QString&) override {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override {}
    bool CheckCancelled() override { return false; }
};

void Write(const QString& line)
{
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
}

} // namespace

void CZyrSetUnattendedPrompt::ShowBox(const QString& text, const QString& caption)
{
    Write(caption + QStringLiteral(": ") + text);
}

// The default button is ignored: even a question with Yes as its default returns false, and the
// line written shows the answer, "Ne" or "Zrušit".
bool CZyrSetUnattendedPrompt::Ask(const QString& text, const QString& caption, EZyrSetButtons buttons, bool)
{
    Write(caption + QStringLiteral(": ") + text + QStringLiteral("\n-> ") +
          (buttons == EZyrSetButtons::YesNo ? QStringLiteral("Ne") : QStringLiteral("Zrušit")));
    return false;
}

std::optional<QString> CZyrSetUnattendedPrompt::RunWizard(const QString& defaultFolder, bool)
{
    // Always a value, so the run never takes the wizard for left.
    return ZyrSetFolder::Normalised(defaultFolder);
}

QString CZyrSetUnattendedPrompt::ChooseFolder(const QString&)
{
    return QString();
}

std::unique_ptr<CZyrSetProgressView> CZyrSetUnattendedPrompt::CreateProgress(int)
{
    return std::make_unique<CSilentProgress>();
}
