#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/ProgramPath.h"

#include <QString>
#include <functional>
#include <memory>

class CWizCreasqlConnection;
class CZyrAdo;
class CZyrAdoScriptWriter;

// Creates the program's tables, keys, indexes and views on a server database from the embedded
// database the program works on: the creation wizard chooses the server's data source, the
// catalog of the embedded database is read on a connection of its own and written as scripts
// in the server's dialect under the program's "_SQLSkripty", and the scripts run folder by
// folder on the wizard's connection. Failed statements go to "_SQLSkripty/Log.txt". Only the
// administrator may run it.
class CTrWizCreasql : public CZyrTransaction
{
public:
    // The wizard, shown modally over the connection that its data-source page opens; true when
    // the user finished it.
    using Wizard = std::function<bool(CWizCreasqlConnection& connection)>;

    // The progress window of the run: a bar of steps under a status text, and Cancel, looked at
    // only between the steps.
    class CProgress
    {
    public:
        virtual ~CProgress() = default;
        virtual void Open(const QString& caption, const QString& status, int steps) = 0;
        virtual void Step() = 0;
        virtual bool IsCancelled() = 0;
        virtual void Close() = 0;
    };

    // The creation wizard and the progress window of the program, in the program's own folder.
    CTrWizCreasql();
    // programFolder holds "_SQLSkripty"; it is the program's own folder. The run shows the
    // program's progress window.
    explicit CTrWizCreasql(Wizard wizard, const QString& programFolder = ProgramDirectory());
    ~CTrWizCreasql() override;

    // The progress window of the run; without one the run shows none and cannot be cancelled.
    void SetProgress(std::unique_ptr<CProgress> progress);

    void OnFinished() override {}
    void Cleanup() override {}
    // Refuses unless the program works on the embedded database, then shows the wizard; true
    // when it was finished.
    bool DoPrepare() override;
    void CloseRecordsets() override {}
    bool OpenRecordsets(CZyrDatabase*) override { return true; }
    // Prepares the folders, reads the catalog, writes and runs the scripts and says on which data
    // source the database was created. Throws CDBException when a step fails, the user cancels,
    // or a statement that builds the structure failed (the message names the log).
    bool Exec() override;

    // "_SQLSkripty/" in the program's folder, its log, and the folder of the target's dialect.
    QString GetScriptsFolder() const;
    QString GetLogPath() const;
    QString GetDialectFolder() const;

    // Reads the catalog of the program's database on a connection of its own.
    void Sql2Xml(CZyrAdo& catalog);
    // Writes the scripts of the catalog into the dialect's folder.
    void Xml2Scr(const CZyrAdo& catalog);
    // Creates the script folders, starts an empty log and deletes the scripts of earlier runs.
    void PrepareScriptFolders();
    static void DeleteScriptFiles(const QString& folder);
    // Runs the script folders below dialectFolder on the target in their order, the failed
    // statements logged; false when a statement that builds the structure failed.
    static bool RunScripts(CZyrDatabase& target, const QString& dialectFolder, const QString& logPath);
    // Runs every script of the folder; with retry, files that failed are run again in passes that
    // log nothing, as many as there are files, then once more with their errors logged. False
    // when a file still failed in the last pass.
    static bool RunScriptFolder(CZyrDatabase& target, const QString& folder, const QString& logPath, bool skipDrop,
                                bool retry);

private:
    void CheckCancel();
    void StepProgress();

    Wizard m_wizard;
    QString m_strProgramFolder;
    std::unique_ptr<CWizCreasqlConnection> m_pConnection;
    std::unique_ptr<CZyrAdoScriptWriter> m_pWriter;
    std::unique_ptr<CProgress> m_pProgress;
};
