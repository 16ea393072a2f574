#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "product/core/testkit/ProductTestSupport.h"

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
        // The product's context knows its own node from the database.
        if (!m_bProductContext)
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
    // Opens the recordset as a list does and gives a line per row: the texts of the columns,
    // computed ones too, joined by "|".
    QStringList ListRows(CZyrRecordset& rows, const QStringList& columns)
    {
        QStringList lines;
        EXPECT_TRUE(rows.Open());
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow()) {
            QStringList texts;
            for (const QString& column : columns)
                texts << rows.GetFieldTextByName(column);
            lines << texts.join(u'|');
        }
        return lines;
    }

    QString m_strError;
    long m_nKey = 0;
};
