#pragma once

#include "framework/data/ZyrMessageService.h"
#include "framework/platform/MessageBoxIds.h"

#include <QString>

// Message boxes on the screen (QMessageBox), the message service of a window run.
class CZyrScreenMessageBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override;
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override;
};

// The adapter of the Windows message box over the one message service: the MB_ flags name the
// kind, the buttons and the default button, the answer comes back as IDOK, IDYES, IDNO or
// IDCANCEL. A box with OK alone is a message (ZyrShowMessage), any other a question (ZyrAsk);
// the first button's flag is no flag at all, so it names no default.
int ZyrMessageBox(const QString& text, unsigned type = MB_OK | MB_ICONWARNING);
// A warning box with OK: a form's refusal or report.
void ZyrWarn(const QString& text);
// A Yes/No question with the warning icon that names no default button: true on Yes.
bool ZyrAskYes(const QString& text);
// The answer as the Windows id, and back, for callers that still speak the ids.
int ZyrAnswerId(EZyrAnswer answer);
EZyrAnswer ZyrAnswerOfId(int id);
