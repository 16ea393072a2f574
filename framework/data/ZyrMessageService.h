#pragma once

#include <QString>

// The kinds of message that deep layers report: a plain notice, a warning (exclamation icon), a
// failed statement shown with its table, error and SQL text, an error (error icon), and a box
// with the text alone (no icon).
enum class EZyrMessage
{
    Information,
    Warning,
    SqlError,
    Error,
    Plain,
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

// Shows the messages of the data layer. The application shell installs one that shows message
// boxes and the SQL error dialog; tests install their own. Without one, and while the program
// carries out a command from its command line, messages go to the log (CZyrDataApp).
class CZyrMessageService
{
public:
    virtual ~CZyrMessageService() = default;
    virtual void ShowMessage(EZyrMessage kind, const QString& text) = 0;
    // A question with Yes and No and the given default button; true for Yes. A service that
    // shows no questions answers No, whatever the default. No one asks it while no user is there
    // to answer (ZyrAnswerUnattended).
    virtual bool AskYesNo(EZyrMessage, const QString&, EZyrDefaultButton) { return false; }
};
