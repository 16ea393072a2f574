/*
 * Shows the message service's messages and questions as modal QMessageBox windows. Both meet in
 * ShowBox, which takes the caption, the kind and the list of answers, while small switches turn
 * the service's values into Qt's. ZyrWarn and ZyrAskYes open no box themselves: they go through
 * ZyrShowMessage and ZyrAsk.
 */
#include "framework/ui/dialogs/ZyrMessageBox.h"

#include "framework/data/ZyrDataApp.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The order matters: Ask takes the first answer as the default when none is named, and ShowBox
// takes the last as the refusal when there is no Cancel.
QList<EZyrAnswer> Answers(EZyrButtons buttons)
{
    switch (buttons) {
    case EZyrButtons::OkCancel:
        return {EZyrAnswer::Ok, EZyrAnswer::Cancel};
    case EZyrButtons::YesNoCancel:
        return {EZyrAnswer::Yes, EZyrAnswer::No, EZyrAnswer::Cancel};
    case EZyrButtons::YesNo:
        break;
    }
    return {EZyrAnswer::Yes, EZyrAnswer::No};
}

QMessageBox::StandardButton ButtonOf(EZyrAnswer answer)
{
    switch (answer) {
    case EZyrAnswer::Cancel:
        return QMessageBox::Cancel;
    case EZyrAnswer::Yes:
        return QMessageBox::Yes;
    case EZyrAnswer::No:
        return QMessageBox::No;
    case EZyrAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(EZyrMessage kind)
{
    switch (kind) {
    case EZyrMessage::Error:
        return QMessageBox::Critical;
    case EZyrMessage::Question:
        return QMessageBox::Question;
    case EZyrMessage::Information:
        return QMessageBox::Information;
    case EZyrMessage::Plain:
        return QMessageBox::NoIcon;
    case EZyrMessage::Warning:
    case EZyrMessage::SqlError:
        break;
    }
    return QMessageBox::Warning;
}

// A modal box with the buttons; the one clicked, or the refusing one when the box was closed.
EZyrAnswer ShowBox(const QString& caption, EZyrMessage kind, const QString& text, const QList<EZyrAnswer>& answers,
                   EZyrAnswer defaultButton, const QString& details = QString())
{
    QMessageBox box(IconOf(kind), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setDetailedText(details);
    for (const EZyrAnswer answer : answers)
        box.addButton(ButtonOf(answer));
    // The default is looked up among the buttons already added, so this comes after the loop.
    box.setDefaultButton(ButtonOf(defaultButton));
    const int clicked = box.exec();
    for (const EZyrAnswer answer : answers) {
        if (clicked == ButtonOf(answer))
            return answer;
    }
    // Reached when exec returns none of the offered buttons: a YesNo box then counts as No, an
    // OkCancel box as Cancel, and a plain message as Ok.
    return answers.contains(EZyrAnswer::Cancel) ? EZyrAnswer::Cancel : answers.last();
}

} // namespace

QString CZyrScreenMessageBoxes::Caption() const
{
    const QString caption = m_caption ? m_caption() : QString();
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

void CZyrScreenMessageBoxes::ShowMessage(EZyrMessage kind, const QString& text)
{
    ShowBox(Caption(), kind, text, {EZyrAnswer::Ok}, EZyrAnswer::Ok);
}

void CZyrScreenMessageBoxes::ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString& details)
{
    ShowBox(Caption(), kind, text, {EZyrAnswer::Ok}, EZyrAnswer::Ok, details);
}

EZyrAnswer CZyrScreenMessageBoxes::Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                                       std::optional<EZyrAnswer> defaultButton)
{
    const QList<EZyrAnswer> answers = Answers(buttons);
    return ShowBox(Caption(), kind, text, answers, defaultButton.value_or(answers.first()));
}

void ZyrWarn(const QString& text)
{
    ZyrShowMessage(EZyrMessage::Warning, text);
}

bool ZyrAskYes(const QString& text)
{
    // std::nullopt leaves the default to the service; CZyrScreenMessageBoxes then takes Yes, the
    // first answer.
    return ZyrAsk(EZyrMessage::Question, text, EZyrButtons::YesNo, std::nullopt) == EZyrAnswer::Yes;
}
