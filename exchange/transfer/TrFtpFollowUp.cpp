/*
 * Runs each follow-up step as a command of its own under the parent, created and destroyed within
 * the call.
 */
#include "exchange/transfer/TrFtpFollowUp.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/update/TrWizFtpUpdate.h"

bool CTrFtpFollowUp::Upload(CZyrTransaction& parent, const QString& file)
{
    CTrWizFtpClient sender(&parent);
    sender.SetFileName(file);
    return sender.Execute();
}

bool CTrFtpFollowUp::Update(CZyrTransaction& parent, bool& prepared, QString& error)
{
    CTrWizFtpUpdate update(&parent);
    const bool ok = update.Execute();
    // Both are read on failure too, before the command is gone.
    prepared = update.GetPrepareResult();
    error = update.GetErrorText();
    return ok;
}
