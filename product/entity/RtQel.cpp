/*
 * Lets a module change a report's recordset by the list it is made from: the adjustment is
 * registered under the report's title id, and AdjustRecordset looks it up by the template's own.
 */
#include "product/entity/RtQel.h"

#include "framework/util/ZyrRegistrant.h"

#include <QHash>

namespace {

QHash<int, CRtQel::FAdjustment>& Adjustments()
{
    static QHash<int, CRtQel::FAdjustment> adjustments;
    return adjustments;
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("úpravy sestavy"));
    return registrants;
}

} // namespace

void CRtQel::RegisterAdjustment(int nTitleId, FAdjustment adjustment)
{
    // The claim comes first because QHash::insert would silently replace an adjustment already
    // there.
    Registrants().Claim(nTitleId);
    Adjustments().insert(nTitleId, std::move(adjustment));
}

CRtQel::CRtQel(int nTitleId) : CZyrReportTemplate(nTitleId) {}

void CRtQel::AdjustRecordset(CZyrRecordset* pReport, CZyrRecordset* pList)
{
    const auto found = Adjustments().constFind(GetTitleId());
    // The adjustment takes references, so both recordsets must exist.
    if (found != Adjustments().constEnd() && pReport && pList)
        (*found)(*pReport, *pList);
}

QString CRtQel::GetProductWord() const
{
    return QStringLiteral("QELZYR");
}
