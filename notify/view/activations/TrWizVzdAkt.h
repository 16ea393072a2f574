#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"

#include <QString>
#include <functional>

class CWizVzdAktSheet;
class QObject;

// The local activation of an activation code: the dispatcher confirms or changes the message text in a one-page
// wizard, and one activation row in state 0 refers to the code. Only a code of the own node is activated, and a
// notification needs a text.
class CTrWizVzdAkt : public CZyrTransaction
{
public:
    // Runs the sheet to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CWizVzdAktSheet&)>;

    CTrWizVzdAkt(long nVzdKod, QObject* callingWindow);
    // On the database given (the tests' connection).
    CTrWizVzdAkt(long nVzdKod, CZyrDatabase* database);

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    bool DoPrepare() override;
    bool Exec() override;

    // The activation that the run inserted; 0 when none.
    long GetNewActivationKey() const { return m_nNewActivation; }

private:
    long m_nVzdKod;
    Runner m_runner;
    QString m_strText;
    CZyrDateTime m_dtDatZacRes;
    long m_nNewActivation = 0;
};
