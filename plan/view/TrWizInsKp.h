#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "plan/outlines/KpTemplate.h"

#include <QString>
#include <functional>

class QObject;

// What the insert wizard asks: the processor the document is for and its name and version.
struct SKpInsert
{
    long processor = 0;
    QString name;
    QString version;
};

// Inserts a new plan document of a processor from the empty outline: the document row and its chapters in the one
// transaction of the command, so that a cancel or a failure leaves no document behind; then the document opens in
// its window.
class CTrWizInsKp : public CZyrTransaction
{
public:
    // Asks the user; false cancels the command.
    using Wizard = std::function<bool(SKpInsert&)>;

    explicit CTrWizInsKp(QObject* callingWindow = nullptr);
    // On the database given (the tests' connection).
    explicit CTrWizInsKp(CZyrDatabase* database);

    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    // The processor the wizard starts on; a user bound to one processor always starts on that one.
    void SetUserDefault(long processor);
    void SetProgressFactory(CKpTemplate::ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Executes the command and, when the document was made, tells the windows and opens it.
    bool Run();
    bool DoPrepare() override;
    bool Exec() override;

    long GetNewPlanKey() const { return m_nNewDocument; }
    long GetProcessorKey() const { return m_insert.processor; }

    // The progress window of the chapters' creation: string 3093 as its title, 3096 as its status.
    static std::unique_ptr<CZyrProgressCallback> CreateProgressWindow();

private:
    Wizard m_wizard;
    CKpTemplate::ProgressFactory m_progressFactory;
    SKpInsert m_insert;
    long m_nPresetProcessor = 0;
    long m_nNewDocument = 0;
};
