#pragma once

#include "framework/report/ZyrReportTemplate.h"

#include <functional>

// The base of every report template of the product: its page foot carries the product word, and
// the report recordset of a list report takes over what some lists compute beyond their query.
class CRtQel : public CZyrReportTemplate
{
public:
    // What a list report's recordset takes over from the list's: a module registers it for the
    // title ids of its reports, since its recordset classes lie above this layer. A title id has one adjustment:
    // a second registration throws, naming both registrants, and the first stands.
    using FAdjustment = std::function<void(CZyrRecordset& report, const CZyrRecordset& list)>;
    static void RegisterAdjustment(int nTitleId, FAdjustment adjustment);

    explicit CRtQel(int nTitleId);

    void AdjustRecordset(CZyrRecordset* pReport, CZyrRecordset* pList) override;
    QString GetProductWord() const override;
};
