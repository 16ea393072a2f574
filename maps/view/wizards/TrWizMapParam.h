#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <functional>
#include <memory>

class CWizMapParam;

// Sets one of the two map values of the system table in a one-page wizard: the default map
// profile (by the name of a profile of the own node) or the date of the last GPS reading. It
// needs the write right.
class CTrWizMapParam : public CZyrTransaction
{
public:
    static constexpr long kGpsLastRead = 100004;
    static constexpr long kDefaultProfile = 100005;

    // Runs the sheet to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CWizMapParam&)>;
    static void SetRunner(Runner runner);

    CTrWizMapParam(long mode, QObject* callingWindow);
    ~CTrWizMapParam() override;

    // The current value is shown; true when the wizard ended with Finish.
    bool DoPrepare() override;
    // Writes the value; a name no profile of the own node has clears it after a warning.
    bool Exec() override;

private:
    long m_nMode;
    std::unique_ptr<CWizMapParam> m_pSheet;
};
