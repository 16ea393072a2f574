#include "exchange/transfer/TrFtpFollowUp.h"

#include "exchange/ftp/TrWizFtpClient.h"

bool CTrFtpFollowUp::Upload(CZyrTransaction& parent, const QString& file)
{
    CTrWizFtpClient sender(&parent);
    sender.SetFileName(file);
    return sender.Execute();
}

bool CTrFtpFollowUp::Update(CZyrTransaction&, bool& prepared, QString& error)
{
    prepared = false;
    error = QStringLiteral("Aktualizace z FTP serveru zatím není v programu k dispozici !");
    return false;
}
