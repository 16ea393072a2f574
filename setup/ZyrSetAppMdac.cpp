#include "setup/ZyrSetAppMdac.h"

#include "setup/ZyrSetProgressView.h"

#include <QDir>

CZyrSetAppMdac::CZyrSetAppMdac(CZyrSetPrompt& prompt, const QString& programFile) : CZyrSetApp(prompt, programFile)
{
    m_bMdac = true;
}

void CZyrSetAppMdac::RunInstall()
{
    if (!RunWizard()) {
        m_bFailed = true;
        return;
    }
    m_placement.CreateFolderPath(m_strTargetFolder);
    m_log.LogOk(QStringLiteral("PATH: ") + m_strTargetFolder);
    if (!WithProgress([this](CZyrSetProgressView&) { ExtractAll(); }))
        return;
    if (!m_bFailed)
        FinishInstall();
}

void CZyrSetAppMdac::FinishInstall()
{
    WithProgress([this](CZyrSetProgressView& progress) {
        progress.SetRange(0, 3);
        // The temporary folder goes once it is empty; one that still holds files stays.
        QDir().rmdir(GetTempFolder());
        progress.StepIt();
        RegisterLibraries();
        progress.StepIt();
        RecordVersion();
        CreateShortcuts();
        progress.StepIt();
    });
    if (m_bFailed)
        return;
    // The final line's failure is shown while the installed program stays.
    CommitInstall();
    if (m_log.IsOn())
        m_log.LogOk(QString());
    else
        ShowSuccess();
}
