#include "framework/platform/tests/support/CaseObject.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QObject> g_caseObject;

class CCaseObjectListener : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { g_caseObject.reset(); }
};

} // namespace

QObject* CaseObject()
{
    if (!g_caseObject) {
        // Between the events of the run: the listener is there for this case's end.
        [[maybe_unused]] static const bool listening = [] {
            testing::UnitTest::GetInstance()->listeners().Append(new CCaseObjectListener);
            return true;
        }();
        g_caseObject = std::make_unique<QObject>();
    }
    return g_caseObject.get();
}
