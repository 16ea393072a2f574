#include "product/entity/bases/RtQel.h"

#include "framework/util/ZyrRegistry.h"

namespace {

CZyrRegistry<int, CRtQel::FAdjustment>& Adjustments()
{
    static CZyrRegistry<int, CRtQel::FAdjustment> adjustments(QStringLiteral("úpravy sestavy"));
    return adjustments;
}

} // namespace

void CRtQel::RegisterAdjustment(int nTitleId, FAdjustment adjustment)
{
    Adjustments().Register(nTitleId, std::move(adjustment));
}

CRtQel::CRtQel(int nTitleId) : CZyrReportTemplate(nTitleId) {}

void CRtQel::AdjustRecordset(CZyrRecordset* pReport, CZyrRecordset* pList)
{
    const FAdjustment adjustment = Adjustments().Find(GetTitleId());
    if (adjustment && pReport && pList)
        adjustment(*pReport, *pList);
}

QString CRtQel::GetProductWord() const
{
    return QStringLiteral("QELZYR");
}
