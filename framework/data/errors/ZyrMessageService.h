#pragma once

#include <QString>
#include <optional>

// The kinds of message that deep layers report: a plain notice, a warning (exclamation icon), a
// failed statement shown with its table, error and SQL text, an error (error icon), a box with the
// text alone (no icon), and a question (question-mark icon).
enum class EZyrMessage
{
    Information,
    Warning,
    SqlError,
    Error,
    Plain,
    Question,
};

// The buttons of a question, in their order on the box.
enum class EZyrButtons
{
    OkCancel,
    YesNo,
    YesNoCancel,
};

// The buttons that answer a question.
enum class EZyrAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// The button of a Yes/No question that Enter answers.
enum class EZyrDefaultButton
{
    No,
    Yes,
};

// A message may carry details after its text: the database's own words behind a refusal in the program's. They travel
// in the one text, after a mark, so that the layers that prefix a message or pass it on keep them; the message service
// shows them apart from the text (a box's details), the log on lines of their own.
QString ZyrWithDetails(const QString& text, const QString& details);
// The message without its details, and its details alone (empty when it has none).
QString ZyrTextOf(const QString& message);
QString ZyrDetailsOf(const QString& message);
// The message with more words after its text, before its details (a question that follows a refusal).
QString ZyrAppendText(const QString& message, const QString& more);
// The message as one text of lines, its details on their own below it: what the log writes.
QString ZyrPlainMessage(const QString& message);

// The answer to a question that no user is there to answer, the one policy of every question:
// its default button when it names one, else the refusing one (No, or Cancel where it has one).
// The log gets a line that names the question and the answer.
EZyrAnswer ZyrAnswerUnattended(const QString& question, EZyrButtons buttons, std::optional<EZyrAnswer> defaultButton);

// Shows the messages and asks the questions of every layer: the one service of the program,
// installed on the application object (CZyrDataApp::SetMessageService). The shell installs one
// that shows message boxes; tests install their own. Without one, and while the program carries
// out a command from its command line, messages go to the log and questions take the one
// unattended answer (ZyrAnswerUnattended).
class CZyrMessageService
{
public:
    virtual ~CZyrMessageService() = default;
    virtual void ShowMessage(EZyrMessage kind, const QString& text) = 0;
    // A message with its details (ZyrWithDetails); a service that shows no details shows the text alone.
    virtual void ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString&)
    {
        ShowMessage(kind, text);
    }
    // A question with the buttons; defaultButton is the one Enter answers (none named: the
    // first). Returns the button the user chose. A service that shows no questions leaves them
    // to the unattended answer.
    virtual EZyrAnswer Ask(EZyrMessage, const QString& text, EZyrButtons buttons,
                           std::optional<EZyrAnswer> defaultButton)
    {
        return ZyrAnswerUnattended(text, buttons, defaultButton);
    }
};
