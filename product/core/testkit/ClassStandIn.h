#pragma once

#include "product/core/ZyrClassRegistry.h"

#include <QString>

// A test's class in place of the one registered under the name while it lives (a null or empty class: none);
// what it replaced comes back after it, for the tests that follow in the same process.
template <typename T, T (*Replace)(const QString&, T)> class CClassStandIn
{
public:
    CClassStandIn(const QString& name, T standIn) : m_strName(name), m_replaced(Replace(name, std::move(standIn))) {}
    ~CClassStandIn() { Replace(m_strName, std::move(m_replaced)); }
    CClassStandIn(const CClassStandIn&) = delete;
    CClassStandIn& operator=(const CClassStandIn&) = delete;

private:
    QString m_strName;
    T m_replaced;
};

using CRecordsetClassStandIn = CClassStandIn<const CZyrRecordsetClass*, ZyrReplaceRecordsetClass>;
using CViewClassStandIn = CClassStandIn<CZyrViewFactory, ZyrReplaceViewClass>;
