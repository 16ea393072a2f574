#pragma once

#include "exchange/update/TrEvidNstSend.h"

// Sends the selected stocking orders (kind 5), unstocking orders (kind 7) or entry permits
// (kind 9) of a list to their target nodes. A document that names no node goes to the node of the
// own node's branch unit that it names.
class CTrEvidDoklNst final : public CTrEvidNstSend
{
public:
    static constexpr long kStockingOrders = 5;
    static constexpr long kUnstockingOrders = 7;
    static constexpr long kEntryPermits = 9;

    // The list's selected documents, from the top row down.
    CTrEvidDoklNst(QObject* listWindow, long kind, std::vector<long> keys);

private:
    QString TargetOf(CZyrRecordset& record) override;
    bool ShowsProgress() const override { return true; }
    std::vector<long> GroupingOrder() const override { return m_keys; }
};
