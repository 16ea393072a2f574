#include "registers/railway/view/TrateCb.h"

// With a scope control its filter applies; without one, the member class's filter is bypassed.
QString CIdeTrateCb::GetListFilter() const
{
    return m_pScopeCombo ? CQelComboMember::GetListFilter() : CQelComboBox::GetListFilter();
}
