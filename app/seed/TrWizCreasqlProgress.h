#pragma once

#include "app/seed/TrWizCreasql.h"

#include <memory>

class CZyrProgressStatus;

// The run's progress in the program's progress window with a status line; a run from the command
// line shows none.
class CTrWizCreasqlProgress : public CTrWizCreasql::CProgress
{
public:
    CTrWizCreasqlProgress();
    ~CTrWizCreasqlProgress() override;

    void Open(const QString& caption, const QString& status, int steps) override;
    void Step() override;
    bool IsCancelled() override;
    void Close() override;

    // Null while no window is open.
    CZyrProgressStatus* GetWindow() const { return m_pWindow.get(); }

private:
    std::unique_ptr<CZyrProgressStatus> m_pWindow;
};
