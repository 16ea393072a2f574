#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>

class CTrWizFtpClient;
class QLineEdit;

// The one page of the sending wizard: the file to send, and the server it goes to.
class CWizFtpClientSelFile : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8653;
    static inline const QString kFilter = QStringLiteral("Přenosové soubory (*.nst)|*.nst|XML soubory (*.xml)|*.xml||");

    CWizFtpClientSelFile();

    void SetTexts(const QString& fileName, const QString& label, const QString& address);
    QString GetFileName() const;
    // Finish only with a server to send to; there is no other page.
    bool OnSetActive() override;
    // A file name is required.
    bool OnWizardFinish() override;
    // The file chooser's answer: the chosen path, or nothing after Cancel.
    void TakeChosenFile(const QString& path);
    bool OnCommand(int nId, qintptr argument) override;

    QLineEdit* FileNameEdit() const;

private:
    void Browse();
};

// The sending wizard of command 1597, over the command's server texts; in the TPKV edition the
// page proposes today's transfer file of the node.
class CWizFtpClient : public CZyrPropertySheetEx
{
public:
    explicit CWizFtpClient(QWidget* parent = nullptr);
    void AddPages() override;

    // Fills the page from the command.
    void Prepare(const CTrWizFtpClient& command);
    // The wizard of the command, run to its end; after Finish the command has the chosen file.
    static bool Run(CTrWizFtpClient& command);

    CWizFtpClientSelFile m_pageSelFile;
};
