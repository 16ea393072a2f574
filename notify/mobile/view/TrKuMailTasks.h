#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMessages.h"

#include <functional>

class CKuNazAnPrjSheet;

// The lines of the mail of tasks for the forces under a mobile resource: the emergency event is asked for first,
// then per force its name, person, function, unit and organisation and its open planned tasks in the event's main
// project. It only reads.
class CTrKuMailTasks : public CZyrTransaction
{
public:
    // Runs the sheet to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CKuNazAnPrjSheet&)>;

    CTrKuMailTasks(long nMobileResource, QObject* form);
    ~CTrKuMailTasks() override;

    // How every sheet of the command runs: modally, unless a runner is given (a test answers it); an empty
    // function puts the modal run back.
    static void SetRunner(Runner runner);
    bool DoPrepare() override;
    bool Exec() override;
    const CZyrMessages& GetMessages() const { return m_messages; }

private:
    // The current line becomes a message and the line starts empty again.
    void AddLine();
    void AddLine(const QString& text);
    void AddTasksOfResource(long nForce);

    long m_nMobileResource;
    long m_nAnPrj = 0;
    long m_nKodReseni = 0;
    QString m_strIdeAnPrj;
    QString m_strNazAnPrj;
    QString m_strLine;
    CZyrMessages m_messages;
    std::unique_ptr<CKuNazAnPrjSheet> m_pSheet;
};
