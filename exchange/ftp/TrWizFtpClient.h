#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QDate>
#include <QString>
#include <functional>

// Sends one transfer file to the exchange server: from the menu after a one-page wizard that shows
// the server and asks for the file, or for the transfer command, which hands over the file it has
// just written and shows the outcome itself. Also names the node's standard transfer files.
class CTrWizFtpClient : public CZyrTransaction
{
public:
    // The wizard over the command's texts: true after Finish, with the chosen file set. The
    // user-interface layer installs it.
    using WizardRunner = std::function<bool(CTrWizFtpClient& command)>;
    static void SetWizardRunner(WizardRunner runner);

    static inline const QString kSilentRunText =
        QStringLiteral("Přenos na FTP server nelze provést při běhu z příkazové řádky !");
    static inline const QString kSuccessText = QStringLiteral("Přenos na FTP server byl úspěšně dokončen !");

    // The menu form.
    CTrWizFtpClient();
    // The form of the command that wrote the file.
    explicit CTrWizFtpClient(CZyrTransaction* owner);

    // A file set before the preparation skips the wizard and the success box.
    void SetFileName(const QString& path) { m_strFileName = path; }
    const QString& GetFileName() const { return m_strFileName; }
    const QString& GetServerLabel() const { return m_strServerLabel; }
    const QString& GetServerAddress() const { return m_strServerAddress; }

    bool DoPrepare() override;
    bool Exec() override;

    // The server's label and its address, with the proxy when one is set.
    void ReadServerInfo();

    // The path of today's transfer file of this installation's node for the word ("TPKV", "ARCHIV"),
    // below the program's folder unless another folder (ending with "/") is given.
    static QString GetTransferFileName(const QString& word, const QString& programFolder = QString());
    // The code of a node in file names: the number ending in "U" at the end of its name with the
    // prefix of its designation, else "XXX".
    static QString NodeCode(const QString& nodeName, int designation);
    // programFolder + word + "/" + code + "_" + the date as yyyy_MM_dd + ".nst"; "ARCHIV" puts
    // "ARCHIV_" before the code.
    static QString TransferFileName(const QString& programFolder, const QString& word, const QString& code,
                                    const QDate& date);

private:
    QString m_strFileName;
    QString m_strServerLabel;
    QString m_strServerAddress;
    bool m_bPreset = false;
};
