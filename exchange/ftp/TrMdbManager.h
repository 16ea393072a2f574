#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "product/core/QelTransferSwitches.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CTrWizPren;

// What the repair needs of the application beyond its database; the shell provides it.
struct CTrMdbManagerHost
{
    // Loads the application's command-line object with a transfer verb and its arguments as the
    // program's command line would give them (fullRestore as "DD" sets it), so that the
    // application runs them as a command of its command line; an empty list resets it.
    std::function<void(const QStringList& arguments, bool fullRestore)> loadCommandLine;
    // Closes every document window; the main window stays.
    std::function<void()> closeAllDocuments;
};

// Repairs and compacts the embedded database file: the whole database is exported into an
// archive, the file is kept as a backup copy beside it, an empty file takes its place, and the
// archive is imported into it. The export and import are batch runs of the transfer command.
class CTrMdbManager : public CZyrTransaction
{
public:
    static inline const QString kServerRefused = QStringLiteral("Na SQL databázi nelze provést opravu a komprimaci!");
    static inline const QString kNotEmbedded = QStringLiteral("Opravu a komprimaci lze provést pouze na mdb databázi!");
    static inline const QString kRepaired = QStringLiteral("Databáze mdb byla úspěšně opravena a zkomprimována!");
    static inline const QString kArchiveFailed =
        QStringLiteral("Nebylo dokončeno vytváření archivu dat pro opravu a komprimaci databáze!");

    // The archive folder lies in the program's folder unless another one (ending with "/") is given.
    explicit CTrMdbManager(CTrMdbManagerHost host = {}, const QString& programFolder = QString());

    bool DoPrepare() override;
    bool Exec() override;

    // The archive's path with the extension of the database file: the backup copy.
    static QString BackupPath(const QString& archive);

protected:
    // The transfer command of a run: with this command's window for the export, in its menu
    // form for the import.
    virtual std::unique_ptr<CTrWizPren> CreateTransfer(bool withWindow);

private:
    // One batch run of the transfer command between two resets of the command-line object;
    // false with the command's error text when it failed.
    bool RunTransfer(const QStringList& arguments, const CQelTransferSwitches& transfer, bool withWindow,
                     QString& error);
    // Copies the database file with its companions to the backup path and deletes them; the
    // error text, empty when both were done.
    QString MoveToBackup(const QString& database, const QString& backup);
    // The end of the program, which has no usable database any more.
    void CloseMainWindow();

    CTrMdbManagerHost m_host;
    QString m_strProgramFolder;
};
