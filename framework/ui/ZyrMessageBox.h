#pragma once

#include "framework/data/ZyrMessageService.h"
#include "framework/platform/MessageBoxIds.h"

#include <QString>

// The message service of the user interface: besides the data layer's messages it asks the
// framework's questions and answers with the Windows ids (IDOK, IDYES, IDNO, IDCANCEL).
class CZyrMessageBoxService : public CZyrMessageService
{
public:
    // type: the MB_ buttons, icon and default-button flags.
    virtual int MessageBox(const QString& text, unsigned type) = 0;
    // A data-layer message as a box with the OK button and the kind's icon.
    void ShowMessage(EZyrMessage kind, const QString& text) override;
    // A data-layer question: Yes and No with the given default button.
    bool AskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton) override;
};

// Message boxes on the screen (QMessageBox), the service of a window run.
class CZyrScreenMessageBoxes : public CZyrMessageBoxService
{
public:
    int MessageBox(const QString& text, unsigned type) override;
};

// Installs the service the framework asks (not owned); null goes back to the screen boxes.
void ZyrSetMessageBoxService(CZyrMessageBoxService* service);

// Shows or asks through the installed service, the adapter of the Windows ids. While the program
// carries out a command from its command line no box is shown: the text goes to the log and a
// question takes the default button that the flags name, else No or Cancel (ZyrAnswerUnattended).
int ZyrMessageBox(const QString& text, unsigned type = MB_OK | MB_ICONWARNING);
