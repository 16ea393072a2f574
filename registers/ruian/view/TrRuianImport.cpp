/*
 * Holds the folder question and the progress window that the imports share; a folder is kept only
 * when the wizard was confirmed with a text, and without a progress factory OpenProgress fails.
 */
#include "registers/ruian/view/TrRuianImport.h"

#include "framework/util/ZyrProgressCallback.h"

CTrRuianImport::CTrRuianImport(QObject* callingWindow) : CZyrTransaction(callingWindow) {}

CTrRuianImport::~CTrRuianImport() = default;

bool CTrRuianImport::AskFolder(const Wizard& ownWizard)
{
    QString folder;
    if (!(m_wizard ? m_wizard : ownWizard)(folder))
        return false;
    if (folder.isEmpty()) {
        ShowMessage(QStringLiteral("Nebyl zadán adresář/složka s csv soubory !"), EZyrMessage::Warning);
        return false;
    }
    m_strFolder = folder;
    return true;
}

bool CTrRuianImport::OpenProgress(const QString& caption)
{
    m_pProgressWindow = m_progressFactory ? m_progressFactory(caption, GetCallingWindow()) : nullptr;
    if (!m_pProgressWindow)
        return false;
    m_pProgressWindow->SetStep(1);
    m_progress.SetWindow(m_pProgressWindow.get());
    return true;
}

void CTrRuianImport::CloseProgress()
{
    // Detached first, because m_progress was given a plain pointer to the window that reset
    // destroys.
    m_progress.SetWindow(nullptr);
    m_pProgressWindow.reset();
}
