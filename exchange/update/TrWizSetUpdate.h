#pragma once

#include "exchange/update/ZyrUpdateSet.h"
#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class CTrWizFtpUpdate;

// Applies one downloaded update set of the update command: checks every file against its digest,
// imports workbooks and data files, keeps NST files, installs a new program, and records the set
// in ZyrUpd. A failure leaves the set unrecorded with the error text set.
class CTrWizSetUpdate : public CZyrTransaction
{
public:
    static inline const QString kInstallerName = QStringLiteral("Setup");
    static inline const QString kProgramName = QStringLiteral("QelZyr");
    static inline const QString kArchiveName = QStringLiteral("Archiv.nst");
    static inline const QString kLogName = QStringLiteral("Setup.log");
    // The most one-second waits for each of the installer's two answers.
    static constexpr int kMaxWaits = 60;

    CTrWizSetUpdate(CTrWizFtpUpdate* owner, int kind, const CZyrUpdateSet& set);

    bool Exec() override;
    // The transfer type of the last data file imported.
    const QString& GetResult() const { return m_strResult; }

    // The file's bytes match the digest of the manifest (64 hex digits, either case).
    static bool IsDigestOK(const QString& path, const QString& sha256);

    // Reads the installer's log: the folder of the new installation, an error, the end.
    void ReadSetupLog();
    const QString& GetNewFolder() const { return m_strNewFolder; }
    const QString& GetSetupError() const { return m_strSetupError; }
    bool IsInstalled() const { return m_bInstalled; }

private:
    void CheckDigests();
    void ApplyFile(const CZyrUpdateFile& file);
    void ImportExcelFile(const CZyrUpdateFile& file);
    void ImportDataFile(const CZyrUpdateFile& file);
    void RunInstaller(const CZyrUpdateFile& file);
    void CreateEmptyLog(const QString& path);
    // Reads the log until the condition holds, an error is reported or the waits are over.
    template <class Done> void WaitForLog(Done&& done);
    void RecordAppliedUpdate();
    QString LocalPath(const QString& name) const;

    CTrWizFtpUpdate* m_pOwner;
    int m_nKind;
    CZyrUpdateSet m_set;
    QString m_strNewFolder;
    QString m_strSetupError;
    bool m_bInstalled = false;
    QString m_strResult;
};
