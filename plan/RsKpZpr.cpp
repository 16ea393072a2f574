/*
 * Narrows the plan documents to those with a processor set.
 */
#include "plan/RsKpZpr.h"

CRsKpZpr::CRsKpZpr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsKpZpr::GetBaseFilter() const
{
    return QStringLiteral("Kp.nZpr IS NOT NULL");
}
