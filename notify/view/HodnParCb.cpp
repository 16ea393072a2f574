#include "notify/view/HodnParCb.h"

#include "notify/RsHlasPar.h"

template <const SQelComboSpec& S, class ListSet> QString CHodnParOf<S, ListSet>::GetListFilter() const
{
    if (const auto* parameter = dynamic_cast<CRsHlasPar*>(this->GetFormRecordset()))
        return QStringLiteral("SitParHodn.nSitPar = ") + QString::number(parameter->m_nSitPar);
    return CQelComboOf<S, ListSet>::GetListFilter();
}

template class CHodnParOf<QS::HodnParText, CRsSitParHodnText>;
template class CHodnParOf<QS::HodnParNum, CRsSitParHodnNum>;
