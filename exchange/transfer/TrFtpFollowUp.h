#pragma once

#include "exchange/transfer/TrTransferFollowUp.h"

// The upload of an exported file through the FTP sending command, and the update from the server.
class CTrFtpFollowUp final : public CTrTransferFollowUp
{
public:
    bool Upload(CZyrTransaction& parent, const QString& file) override;
    bool Update(CZyrTransaction& parent, bool& prepared, QString& error) override;
};
