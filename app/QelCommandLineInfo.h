#pragma once

#include "app/ZyrCommandLineInfo.h"

// The product's switches: data transfer ("imp", "exp" and their variants), creating and deleting
// a node, issuing a plan, any command id with parameters ("transaction"), and the flags "gsm"
// (the message overview at start) and "DD" (delete all before the import). Positional parameters
// count from the first argument, the switch included.
class CQelCommandLineInfo : public CZyrCommandLineInfo
{
public:
    void ParseParam(const QString& param, bool isFlag, bool isLast) override;
    void Reset() override;
    // "transaction" needs the number of a command after it.
    QString GetRefusal() const override;

    int m_nParam = 0;
    bool m_bMessageOverview = false;
    bool m_bImport = false;
    bool m_bExport = false;
    bool m_bDeleteAll = false;
    bool m_bDelete = false;
    bool m_bGeneric = false;
    bool m_bProgress = false;
    bool m_bCreateNode = false;
    bool m_bNoTransaction = false;
    bool m_bInsertOnly = false;

    QString m_strTransferFile;
    QString m_strExportProfile;
    QString m_strExportNote;
    QString m_strExportNote2;
    QString m_strNodeToDelete;
    QString m_strNewNodeName;
    QString m_strNewNodeNumber;
    QString m_strFileParam;
    QString m_strParams[4];
    QString m_strImportParam3;
    QString m_strImportParam4;

protected:
    // The import's third and fourth parameters carry the key's passphrase.
    bool IsSecretParam(int position) const override;
    // The file of a transfer and of a numbered command.
    bool IsPathParam(int position) const override;

private:
    void ApplySwitch(const QString& param);
    void ApplyPosition(const QString& param);
};
