#pragma once

#include "setup/ZyrSetLog.h"
#include "setup/ZyrSetPlacement.h"

#include <QString>
#include <QStringList>
#include <functional>

class CZyrSetPrompt;
class CZyrSetProgressView;

// The installer: its state and the course of a run from its arguments to its end. It shows and
// asks everything through the prompt. A run that does not end installed takes back what it placed.
class CZyrSetApp
{
public:
    // programFile: the path of the running installer, beside which the cabinets and the log lie.
    CZyrSetApp(CZyrSetPrompt& prompt, const QString& programFile);
    virtual ~CZyrSetApp();

    // The whole installation from the arguments after the program's name; an error that ends it is
    // shown and logged here, and what the run placed is taken back unless it ended installed.
    // Always false: the process ends when it returns.
    bool InitInstance(const QStringList& arguments);

    // Whether the default target folder ends with the version number.
    virtual bool UseVersionedFolder() const { return true; }
    // The second stage of an installation.
    virtual void FinishInstall();
    // A whole installation from the wizard on.
    virtual void RunInstall();
    // The extraction of the cabinets' files into the target folder, run under the progress window.
    virtual void ExtractAll();
    // The self-registration of libraries, which this system has no counterpart of.
    virtual void RegisterLibraries();
    // The program's entries in the menu and on the desktop.
    void CreateShortcuts();

    bool IsLog() const { return m_log.IsOn(); }
    const QString& GetAddPath() const { return m_strAddPath; }
    const QString& GetSourceFolder() const { return m_strSourceFolder; }
    const QString& GetTargetFolder() const { return m_strTargetFolder; }
    bool IsFailed() const { return m_bFailed; }
    // Whether the run ended with the installation whole: what it placed is kept.
    bool IsInstalled() const { return m_bInstalled; }
    // Whether an entry of the cabinets went to the archive folder.
    bool IsArchiveSeen() const { return m_bArchiveSeen; }
    // The folder the wizard offers: the data folder, the title, the version number and the edition word.
    QString GetDefaultFolder() const;
    // The temporary folder below the target folder.
    QString GetTempFolder() const { return m_strTargetFolder + m_strTempSubFolder; }

protected:
    // Runs the wizard; true with the target folder taken from it, false when it was left.
    bool RunWizard();
    // The folder the run installs into, and its temporary folder below it.
    void SetTargetFolder(const QString& folder);
    // The error box: caption "Chyba instalačního programu".
    void ShowError(const QString& message);
    // Shows the progress window under its caption for the work and destroys it after; the work's
    // CZyrSetException is shown and fails the run. False when the window could not be made.
    bool WithProgress(const std::function<void(CZyrSetProgressView&)>& work);
    void ShowSuccess();
    // The version installed, recorded in the target folder for the program's update.
    void RecordVersion();
    // Keeps what the run placed: the installation is whole.
    void CommitInstall();

    CZyrSetPrompt& m_prompt;
    QString m_strProgramFile;
    // Set by the data-access variant: its run always starts with the wizard.
    bool m_bMdac = false;
    CZyrSetLog m_log;
    QString m_strAddPath;
    QString m_strSourceFolder;
    QString m_strTargetFolder;
    QString m_strTempSubFolder = QStringLiteral("_zyrTmp/");
    bool m_bFailed = false;
    bool m_bArchiveSeen = false;
    bool m_bInstalled = false;
    CZyrSetPlacement m_placement;
    // The progress window while WithProgress runs its work.
    CZyrSetProgressView* m_pProgress = nullptr;

private:
    void Run(const QStringList& arguments);
    void ReportError(const QString& message);
};
