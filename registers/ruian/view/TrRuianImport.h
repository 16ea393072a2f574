#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "registers/ruian/RuianProgress.h"

#include <QString>
#include <functional>
#include <memory>

class CZyrProgressCallback;
class QObject;

// The base of the address register's imports: the folder of their files, asked by a wizard
// unless given, and the progress window of the run.
class CTrRuianImport : public CZyrTransaction
{
public:
    // Asks for the folder; false cancels.
    using Wizard = std::function<bool(QString& folder)>;
    // The progress window of the run over the calling window; null when it cannot be created.
    using ProgressFactory =
        std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject* parent)>;

    explicit CTrRuianImport(QObject* callingWindow);
    ~CTrRuianImport() override;

    // Put in place of the command's own wizard.
    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // A folder given in advance.
    void SetFolder(const QString& folder) { m_strFolder = folder; }

protected:
    // The folder from the wizard set, else from the command's own; an empty folder is refused
    // with a warning. False cancels the command.
    bool AskFolder(const Wizard& ownWizard);
    // False when the window cannot be created.
    bool OpenProgress(const QString& caption);
    void CloseProgress();
    const QString& GetFolder() const { return m_strFolder; }
    CRuianProgress& Progress() { return m_progress; }

private:
    Wizard m_wizard;
    ProgressFactory m_progressFactory;
    std::unique_ptr<CZyrProgressCallback> m_pProgressWindow;
    CRuianProgress m_progress;
    QString m_strFolder;
};
