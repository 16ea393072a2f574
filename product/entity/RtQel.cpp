#include "product/entity/RtQel.h"

#include <QHash>

namespace {

QHash<int, CRtQel::FAdjustment>& Adjustments()
{
    static QHash<int, CRtQel::FAdjustment> adjustments;
    return adjustments;
}

} // namespace

void CRtQel::RegisterAdjustment(int nTitleId, FAdjustment adjustment)
{
    Adjustments().insert(nTitleId, std::move(adjustment));
}

CRtQel::CRtQel(int nTitleId) : CZyrReportTemplate(nTitleId) {}

void CRtQel::AdjustRecordset(CZyrRecordset* pReport, CZyrRecordset* pList)
{
    const auto found = Adjustments().constFind(GetTitleId());
    if (found != Adjustments().constEnd() && pReport && pList)
        (*found)(*pReport, *pList);
}

QString CRtQel::GetProductWord() const
{
    return QStringLiteral("QELZYR");
}
