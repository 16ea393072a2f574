#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <functional>
#include <memory>
#include <vector>

class CEvidDelPage;
class CZyrClock;
class CZyrDateTime;
class CZyrProgressCallback;

// Deletes the own node's accounting items of zero accounting quantity whose last stock document is
// dated on or before a chosen date, with their dependants, in one transaction; only on the day the
// whole database was backed up.
class CTrEvidDel : public CZyrTransaction
{
public:
    // Shows the page in its sheet; true when the user finished it.
    using Ask = std::function<bool(CEvidDelPage& page, QObject* callingWindow)>;
    // The progress window; null when it cannot be made, and the run then fails.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;

    explicit CTrEvidDel(Ask ask = {});
    ~CTrEvidDel() override;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // The clock of today and of the page's default date; the system's unless given.
    void SetClock(const CZyrClock* clock) { m_pClock = clock; }

    // The page, the backup check, the selection and the question.
    bool DoPrepare() override;
    // True when the whole database was backed up today; otherwise the reason is shown.
    bool CheckBackupToday();
    // Deletes the listed items from the highest key down.
    bool Exec() override;

    const std::vector<long>& GetKeys() const { return m_keys; }

private:
    const CZyrClock& Clock() const;
    void SelectKeys(const CZyrDateTime& date);

    Ask m_ask;
    ProgressFactory m_progressFactory;
    const CZyrClock* m_pClock = nullptr;
    std::vector<long> m_keys;
};
