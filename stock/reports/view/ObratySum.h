#pragma once

#include "framework/util/ZyrNumber.h"

#include <array>

class CZyrRecordset;

// The six figures of a turnover overview's row or of one of its sum lines: received and issued in
// the period, the stock at its end in the three units and its value.
class CObratySum
{
public:
    static constexpr int kCount = 6;

    CObratySum();
    virtual ~CObratySum() = default;

    void Reset();
    // The row's display texts; an empty text leaves its figure at 0.
    virtual void ReadRow(CZyrRecordset& row);
    void Add(const CObratySum& other);
    // Only the stock at the period end in the accounting unit and its value.
    void AddStock(const CObratySum& other);
    const CZyrNumber& Value(int index) const { return m_values[std::size_t(index)]; }
    // The figure as the overview prints it: received and issued without trailing zeros.
    QString Text(int index) const;

protected:
    void ReadColumns(CZyrRecordset& row, const std::array<const char*, kCount>& columns);

private:
    std::array<CZyrNumber, kCount> m_values;
};

// The figures of a state-and-turnover row, whose period movements the view computes itself.
class CObratyStavySum : public CObratySum
{
public:
    void ReadRow(CZyrRecordset& row) override;
    // Nothing received, nothing issued and no stock.
    bool IsZero() const;
};
