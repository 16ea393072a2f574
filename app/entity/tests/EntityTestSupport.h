#pragma once

#include "framework/data/tests/ZyrDataTestSupport.h"
#include "framework/ui/ZyrMessageBox.h"

#include <QStringList>

class QComboBox;

// The texts of a combo's items, in list order.
QStringList ComboItems(const QComboBox& combo);

// Keeps the text of every box the program shows, each answered with OK.
class CCollectedBoxes : public CZyrMessageBoxService
{
public:
    int MessageBox(const QString& text, unsigned) override
    {
        m_texts << text;
        return IDOK;
    }
    QStringList m_texts;
};

// A test on a database that the product's database object opened as the application does: its
// tables created and its code tree seeded, the product application the running one; the boxes it
// shows are collected in m_boxes.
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

    CCollectedBoxes m_boxes;

private:
    std::unique_ptr<CTestDataApp> m_pProduct;
};
