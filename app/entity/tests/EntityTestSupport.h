#pragma once

#include "framework/data/tests/ZyrDataTestSupport.h"

#include <QStringList>

class QComboBox;

// The texts of a combo's items, in list order.
QStringList ComboItems(const QComboBox& combo);

// A test on a database that the product's database object opened as the application does: its
// tables created and its code tree seeded, the product application the running one.
class SeededEntityTest : public ZyrDataTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CTestDataApp& Product() { return *m_pProduct; }
    // This database's key of a built-in row.
    long TypeKey(const QString& guid) const;
    // The keys the query selects, sorted.
    QList<long> Keys(const QString& sql);
    // The recordset opened on the rows of the filter, expected to hold one.
    template <class T> std::unique_ptr<T> Opened(const QString& filter)
    {
        auto set = std::make_unique<T>(&ZyrDb());
        set->m_strFilter = filter;
        EXPECT_TRUE(set->Open() && !set->IsEOF()) << filter.toStdString();
        return set;
    }

private:
    std::unique_ptr<CTestDataApp> m_pProduct;
};
