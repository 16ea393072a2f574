#pragma once

#include <QString>

// The switches of a transfer verb of the command line, as the shell has sorted them for the transfer command.
struct CQelTransferSwitches
{
    bool bImport = false;
    bool bExport = false;
    bool bDeleteAll = false;
    bool bDelete = false;
    bool bNoTransaction = false;
    bool bInsertOnly = false;
    bool bProgress = false;
    QString strFile{};
    QString strExportProfile{};
    QString strExportNote{};
    QString strImportParam3{};
    QString strImportParam4{};
};
