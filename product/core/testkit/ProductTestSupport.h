#pragma once

#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <memory>

// A test on a database that the product's database object opened as the application does: the
// tables of the framework, the core and every module the test program registered created, and
// the code tree seeded; the product application is the running one. The case starts from a copy
// of the database so opened once per build of the test program, and opens it again.
class SeededProductTest : public ZyrDataTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    const CReadyDatabase* ReadyDatabase() override;

    CTestDataApp& Product() { return *m_pProduct; }
    // Set before SetUp: the product application runs with the product's global context
    // (CQelParam, reached through QelGetParam) instead of the test's own.
    bool m_bProductContext = false;
    // This database's key of a built-in row.
    long TypeKey(const QString& guid) const;
    // The keys the query selects, sorted.
    QList<long> Keys(const QString& sql);
    // The recordset opened on the rows of the filter, expected to hold one.
    template <class T> std::unique_ptr<T> Opened(const QString& filter)
    {
        auto set = std::make_unique<T>(&ZyrDb());
        set->SetFilter(filter);
        EXPECT_TRUE(set->Open() && !set->IsEOF()) << filter.toStdString();
        return set;
    }

private:
    std::unique_ptr<CTestDataApp> m_pProduct;
    CReadyDatabase m_ready;
};
