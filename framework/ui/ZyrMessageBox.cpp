/*
 * Turns a text and a set of MB_ flags into an answer id. ZyrMessageBox chooses the path: a
 * command-line run is answered without a box, otherwise the installed service answers, and a
 * temporary screen box steps in when none is installed. ShowMessage and AskYesNo build the flags
 * from a message kind and call the service's MessageBox. The button list from Answers underlies
 * the screen box, the default button and the unattended answer, so these agree on which buttons a
 * type has.
 */
#include "framework/ui/ZyrMessageBox.h"

#include "framework/data/ZyrDataApp.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Not owned: the service must outlive its use here, or be replaced or set to null first.
CZyrMessageBoxService* g_pService = nullptr;

// The answers of the buttons in their order on the box.
QList<int> Answers(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    // MB_OK and any type without a case get OK alone, which AnswerUnattended then takes for a
    // message.
    default:
        return {IDOK};
    }
}

int DefaultAnswer(unsigned type)
{
    const QList<int> answers = Answers(type);
    // MB_YESNOCANCEL with MB_DEFBUTTON2 gives index 1 and so IDNO. An index past the last button
    // falls back to the first answer.
    const int index = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    return answers.value(index, answers.first());
}

EZyrAnswer AnswerOf(int id)
{
    switch (id) {
    case IDCANCEL:
        return EZyrAnswer::Cancel;
    case IDYES:
        return EZyrAnswer::Yes;
    case IDNO:
        return EZyrAnswer::No;
    default:
        return EZyrAnswer::Ok;
    }
}

int IdOf(EZyrAnswer answer)
{
    switch (answer) {
    case EZyrAnswer::Cancel:
        return IDCANCEL;
    case EZyrAnswer::Yes:
        return IDYES;
    case EZyrAnswer::No:
        return IDNO;
    case EZyrAnswer::Ok:
        break;
    }
    return IDOK;
}

// A question that no user answers takes the data layer's one policy: the default button that the
// flags name (the first button's flag is no flag at all, so it names none), else No or Cancel.
int AnswerUnattended(const CZyrDataApp& app, const QString& text, unsigned type)
{
    if (Answers(type).size() == 1) {
        // A message, no question.
        app.WriteLog(text);
        return IDOK;
    }
    std::optional<EZyrAnswer> named;
    if ((type & MB_DEFMASK) != MB_DEFBUTTON1)
        named = AnswerOf(DefaultAnswer(type));
    // Only a Yes/No box lacks Cancel, so its refusal is No. MB_OKCANCEL without a default flag
    // passes no named answer and Cancel as the refusal.
    const EZyrAnswer refusal = (type & MB_TYPEMASK) == MB_YESNO ? EZyrAnswer::No : EZyrAnswer::Cancel;
    return IdOf(ZyrAnswerUnattended(text, named, refusal));
}

// Each of the four ids needs a button of its own, because the screen box finds the answer again by
// comparing buttons.
QMessageBox::StandardButton ButtonOf(int answer)
{
    switch (answer) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Plain has no icon bits, which IconOf turns into NoIcon; a kind without a case gets the warning
// icon.
unsigned IconOfKind(EZyrMessage kind)
{
    switch (kind) {
    case EZyrMessage::Information:
        return MB_ICONINFORMATION;
    case EZyrMessage::Error:
        return MB_ICONERROR;
    case EZyrMessage::Plain:
        return 0;
    default:
        return MB_ICONWARNING;
    }
}

} // namespace

void CZyrMessageBoxService::ShowMessage(EZyrMessage kind, const QString& text)
{
    MessageBox(text, MB_OK | IconOfKind(kind));
}

bool CZyrMessageBoxService::AskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton)
{
    // A default of Yes becomes the first button's flag, so an unattended run sees no named default
    // and passes No as the refusal.
    const unsigned defaultFlag = defaultButton == EZyrDefaultButton::Yes ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return MessageBox(text, MB_YESNO | defaultFlag | IconOfKind(kind)) == IDYES;
}

int CZyrScreenMessageBoxes::MessageBox(const QString& text, unsigned type)
{
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const int answer : Answers(type))
        box.addButton(ButtonOf(answer));
    // Has to follow addButton: Qt looks the default up among the buttons already on the box.
    box.setDefaultButton(ButtonOf(DefaultAnswer(type)));
    const int clicked = box.exec();
    for (const int answer : Answers(type)) {
        if (clicked == ButtonOf(answer))
            return answer;
    }
    // A result that matches no button counts as a refusal: No for a Yes/No box, Cancel for the
    // others, even with OK alone.
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

void ZyrSetMessageBoxService(CZyrMessageBoxService* service)
{
    g_pService = service;
}

int ZyrMessageBox(const QString& text, unsigned type)
{
    // Tested before the service, so a command-line run opens no box even with a service installed.
    if (const CZyrDataApp* app = CZyrDataApp::Current(); app && app->IsCommandLineRun())
        return AnswerUnattended(*app, text, type);
    if (g_pService)
        return g_pService->MessageBox(text, type);
    CZyrScreenMessageBoxes screen;
    return screen.MessageBox(text, type);
}
