#include "registers/railway/view/TrateCb.h"

QString CIdeTrateCb::GetListFilter() const
{
    return m_pScopeCombo ? CQelQueryComboOf::GetListFilter() : CQelComboBox::GetListFilter();
}
