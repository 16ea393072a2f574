#pragma once

#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelQueryCombo.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/view/RailwayTemplateIds.h"

// The railway lines of the scope's node; a combo without scope control lists the form's node's.
class CIdeTrateCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
};

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeInfraTrate{"InfraTrate", kAnyScope};
extern const C IdeTrate;
} // namespace QelComboSpecs
