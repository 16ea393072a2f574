#pragma once

#include "app/core/testkit/ProductTestSupport.h"
#include "framework/platform/DbException.h"

#include <functional>

// A register's recordsets on the seeded product database of the own node 1: rows are saved
// through the recordset as a form saves them.
class RegisterRecordsetTest : public SeededProductTest
{
protected:
    static constexpr long kOwnNode = 1;
    static constexpr long kOtherNode = 2;

    void SetUp() override
    {
        SeededProductTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
    }

    // Adds a row (or edits the row with the key) through the recordset; false when the save was
    // refused, the refusal's text in m_strError. The saved row's key in m_nKey.
    template <typename T> bool Save(const std::function<void(T&)>& fill, long key = 0)
    {
        m_strError.clear();
        T rows;
        rows.Initialize();
        if (key)
            rows.SetKeyFilter(key);
        EXPECT_TRUE(rows.Open());
        try {
            if (key)
                rows.Edit();
            else
                rows.AddNew();
            fill(rows);
            if (!rows.Update()) {
                rows.CancelUpdate();
                return false;
            }
            m_nKey = rows.GetKey();
            return true;
        } catch (const CDBException& e) {
            m_strError = e.m_strError;
            rows.CancelUpdate();
            return false;
        }
    }
    void Exec(const QString& sql) { ZyrDb().ExecuteSQL(sql); }

    QString m_strError;
    long m_nKey = 0;
};
