#pragma once

#include "framework/data/errors/ZyrMessageService.h"

#include <QString>
#include <functional>

// Message boxes on the screen (QMessageBox), the message service of a window run; a message's details are the box's
// details, shown on the user's request.
class CZyrScreenMessageBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override;
    void ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString& details) override;
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override;
    // The title of the boxes, asked for each (the edition and the user may change); the application's name without
    // one.
    void SetCaption(std::function<QString()> caption) { m_caption = std::move(caption); }

private:
    QString Caption() const;

    std::function<QString()> m_caption;
};

// A warning box with OK: a form's refusal or report.
void ZyrWarn(const QString& text);
// A Yes/No question with the question icon that names no default button: true on Yes.
bool ZyrAskYes(const QString& text);
