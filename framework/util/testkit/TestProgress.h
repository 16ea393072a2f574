#pragma once

#include "framework/util/ZyrProgressCallback.h"

#include <functional>
#include <memory>
#include <utility>

// What a test's progress window was told and asked: it asks to cancel at the question given (0: never) and records
// its range, its steps and whether it was closed.
struct STestProgressLog
{
    int cancelAt = 0;
    int asked = 0;
    int steps = 0;
    std::pair<int, int> range{-1, -1};
    bool closed = false;
};

// A progress window that shows nothing and writes into its log.
class CTestProgress : public CZyrProgressCallback
{
public:
    explicit CTestProgress(STestProgressLog& log) : m_log(log) {}
    ~CTestProgress() override { m_log.closed = true; }
    void SetRange(int lower, int upper) override { m_log.range = {lower, upper}; }
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return m_log.steps++; }
    void SetText(const QString&) override {}
    bool TakeCancel() override { return ++m_log.asked == m_log.cancelAt; }
    void SetCancelShown(bool) override {}

private:
    STestProgressLog& m_log;
};

// A factory of such windows over the log.
inline std::function<std::unique_ptr<CZyrProgressCallback>()> TestProgressOf(STestProgressLog& log)
{
    return [&log] { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(log)); };
}
