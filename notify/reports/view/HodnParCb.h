#pragma once

#include "notify/reports/RsSitParHodn.h"
#include "product/entity/fields/QelComboBoxMember.h"

// A value offered for a situation-report parameter: on a report's parameter row only that
// parameter's values.
class CHodnParCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
};

namespace QelComboSpecs {
extern const C HodnParText;
extern const C HodnParNum;
} // namespace QelComboSpecs
