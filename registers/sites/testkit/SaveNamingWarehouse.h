#pragma once

#include "framework/data/ZyrStrings.h"
#include "framework/platform/db/DbException.h"
#include "registers/sites/RsSklady.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// A new row as its form saves it: the warehouse named by its name, the other lookups picked. False,
// with the duplicate-record message expected, when the row is refused.
template <typename T> bool SaveNamingWarehouse(const QString& warehouse, const std::function<void(T&)>& fill)
{
    T rows;
    rows.Initialize();
    rows.m_pSklady->SetUsed();
    rows.m_pSklady->Initialize();
    rows.SetEmptyFilter();
    EXPECT_TRUE(rows.Open());
    rows.AddNew();
    rows.m_pSklady->m_strNazSkladu = warehouse;
    fill(rows);
    try {
        if (rows.Update())
            return true;
    } catch (const CDBException& e) {
        EXPECT_TRUE(e.m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)));
    }
    rows.CancelUpdate();
    return false;
}
