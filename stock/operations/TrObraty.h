#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"
#include "stock/operations/TurnoverMap.h"

// The figures of the document turnover view: the current accounting state of each group of
// material means, and the posted movements after the end of the period (when it has an end),
// added into the view's map. Shows nothing and writes nothing.
class CTrObraty : public CZyrTransaction
{
public:
    // The period's dates; 31.12.9999 leaves a bound unset. The map is borrowed.
    CTrObraty(TurnoverMap& map, const CZyrDateTime& start, const CZyrDateTime& end);

    // False when a pass cannot read its rows; what was merged before stays in the map.
    bool Exec() override;

protected:
    // The posted movements of the items under the condition on the document date, each group's
    // received and issued quantities into the two indexes, withValues also their worth at the
    // accounting item's unit price; false when they cannot be read.
    bool AddMovements(const QString& dateCondition, TurnoverTotals::EIndex received, TurnoverTotals::EIndex issued,
                      bool withValues);

    // The group key of a figures row: the document turnover view does not show the place.
    virtual QString KeyOf(CZyrRecordset& row) const { return TurnoverKey::ToString(row, false); }

    TurnoverMap& m_map;
    CZyrDateTime m_start;
    CZyrDateTime m_end;

private:
    bool AddCurrentState();
};

// The figures of the state-and-turnover view: those of the document turnover view and the posted
// movements within the period, both bounds counted by whole days.
class CTrStavyObraty : public CTrObraty
{
public:
    using CTrObraty::CTrObraty;

    bool Exec() override;

protected:
    QString KeyOf(CZyrRecordset& row) const override { return TurnoverKey::ToString(row, true); }
};
