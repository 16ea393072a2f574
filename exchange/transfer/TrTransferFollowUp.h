#pragma once

#include <QString>

class CZyrTransaction;

// The steps that may follow an export: the upload of the transfer file to the FTP server and the
// update from there. The FTP part of the program supplies them; a failure of either changes only
// the export's report.
class CTrTransferFollowUp
{
public:
    virtual ~CTrTransferFollowUp() = default;
    // False when the file did not reach the server.
    virtual bool Upload(CZyrTransaction& parent, const QString& file) = 0;
    // False when the update failed; prepared tells whether it got past its preparation, error
    // holds its error text.
    virtual bool Update(CZyrTransaction& parent, bool& prepared, QString& error) = 0;
};
