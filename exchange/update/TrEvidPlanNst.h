#pragma once

#include "exchange/update/TrEvidNstSend.h"

// Sends receipt plans (kind 0) or issue plans (kind 1) to their target nodes. From a list it sends
// the list's selected plans; from the menu or the command line the own node's issue plans marked
// for automatic sending and not yet sent. Without dialogs it shows no progress and the transfer
// reports nothing.
class CTrEvidPlanNst final : public CTrEvidNstSend
{
public:
    static constexpr long kReceiptPlans = 0;
    static constexpr long kIssuePlans = 1;

    // The menu form.
    CTrEvidPlanNst();
    // The list form: the list's selected plans, from the top row down.
    CTrEvidPlanNst(QObject* listWindow, long kind, std::vector<long> keys);

    bool DoPrepare() override;

private:
    QString TargetOf(CZyrRecordset& record) override;
    bool ShowsProgress() const override;
    std::vector<long> GroupingOrder() const override;
    void PrepareTransfer(CTrWizPren& transfer) override;

    bool m_bMenu = false;
};
