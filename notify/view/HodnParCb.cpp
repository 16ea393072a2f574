/*
 * Narrows the offered values to the parameter of the form's row; other recordsets keep the
 * inherited filter.
 */
#include "notify/view/HodnParCb.h"

#include "notify/RsHlasPar.h"

QString CHodnParCb::GetListFilter() const
{
    if (const auto* parameter = dynamic_cast<CRsHlasPar*>(GetFormRecordset()))
        return QStringLiteral("SitParHodn.nSitPar = ") + QString::number(parameter->m_nSitPar);
    return CQelComboMember::GetListFilter();
}
