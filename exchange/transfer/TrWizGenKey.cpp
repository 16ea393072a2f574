/*
 * Creates a new key pair in three stages tied to the outcome of the run. DoPrepare gets the
 * password, Exec writes the private key to a side file and the public key to the node's row, and
 * the closing handlers act once the outcome is known. OnWorkKept moves the side file over the key
 * file, OnWorkUndone deletes it.
 */
#include "exchange/transfer/TrWizGenKey.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/TextHelpers.h"
#include "product/core/ZyrCryptFunction.h"

#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace {

// A static inside the function exists from its first use, so installing the dialog doesn't depend
// on the order in which other statics are initialised.
CTrWizGenKey::PasswordDialog& Dialog()
{
    static CTrWizGenKey::PasswordDialog dialog;
    return dialog;
}

} // namespace

void CTrWizGenKey::SetPasswordDialog(PasswordDialog dialog)
{
    Dialog() = std::move(dialog);
}

CTrWizGenKey::CTrWizGenKey(const QString& keyFile)
    : m_strKeyFile(keyFile.isEmpty() ? CZyrCryptFunction::GetPrivateKeyFilePath() : keyFile)
{
}

CTrWizGenKey::~CTrWizGenKey()
{
    // Covers the runs that end before Exec has wiped the password, such as a declined question.
    m_strPassword.fill(QLatin1Char('\0'));
}

QString CTrWizGenKey::NewKeyFile() const
{
    // Staying in the key file's folder is what lets OnWorkKept finish with a plain rename.
    return m_strKeyFile + QStringLiteral(".new");
}

bool CTrWizGenKey::DoPrepare()
{
    // With nobody to ask or no dialog installed there is no password, so the command doesn't
    // start.
    if (IsSilent() || !Dialog())
        return false;
    return Dialog()(GetCallingWindow(), m_strPassword);
}

bool CTrWizGenKey::Exec()
{
    if (QFile::exists(m_strKeyFile) &&
        !AskYesNo(QStringLiteral("Byl nalezen již vygenerovaný soukromý klíč '") + ZyrQuotedValue(m_strKeyFile) +
                  QStringLiteral("' !\n\n"
                                 "Pokud provedete přegenerování, je nutné všem spolupracujícím uzlům\n"
                                 "poslat alespoň jeden přenosový soubor nebo navštívenku pomocí "
                                 "'Export navštívenky' !\n\nPřejete si jej přegenerovat ?")))
        return false;

    // The row first: a new key that could not be stored must not replace the old one.
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const QString ownGuid = context ? context->GetOwnNodeGuid() : QString();
    CRsUzle node(GetDatabase());
    node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(ownGuid));
    node.OpenOrThrow();
    if (node.IsEOF())
        throw std::runtime_error(
            (QStringLiteral("Nepodařilo se najít vlastní uzel '") + ownGuid + QStringLiteral("' !")).toStdString());

    QString publicKey;
    const QString error =
        CZyrCryptFunction::GenRSAKeyPair(CZyrCryptFunction::kKeyBits, NewKeyFile(), m_strPassword, publicKey);
    // Wiped before the error is looked at, because the throws below would leave it in memory for
    // longer.
    m_strPassword.fill(QLatin1Char('\0'));
    if (!error.isEmpty())
        ZyrThrowDbError(error);
    if (publicKey.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat veřejný klíč"));

    node.Edit();
    node.m_strPubKeyUzlu = publicKey;
    if (!node.Update())
        ZyrThrowShownError();
    node.Close();
    // Without this mark the run counts as undone and OnWorkUndone would delete the new key file.
    SetWorkDone();
    return true;
}

void CTrWizGenKey::OnWorkKept()
{
    // A rename within the folder replaces the old file at once, never leaving none.
    if (std::rename(QFile::encodeName(NewKeyFile()).constData(), QFile::encodeName(m_strKeyFile).constData()) != 0) {
        QFile::remove(NewKeyFile());
        ShowMessage(QStringLiteral("Nepodařilo se zapsat soubor '") + ZyrQuotedValue(m_strKeyFile) +
                        QStringLiteral("' !"),
                    EZyrMessage::Error);
        return;
    }
    ShowMessage(QStringLiteral("Soukromý klíč byl vygenerován a je uložen v: \n") + m_strKeyFile +
                    QStringLiteral("\n\nVeřejný klíč je uložen v databázi QEL."),
                EZyrMessage::Warning);
}

void CTrWizGenKey::OnWorkUndone()
{
    // Also reached when no new file was written, as after a declined question; removing a missing
    // file merely returns false.
    QFile::remove(NewKeyFile());
}
