#pragma once

#include "app/entity/QelEditMember.h"
#include "app/entity/QelQueryCombo.h"
#include "registers/railway/RsInfraTrate.h"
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

namespace QelEditSpecs {
inline constexpr E IdeTrate{"IdeTrate", 4203, "Číslo tratě", 0, kTplInfraTrateList, kS};
} // namespace QelEditSpecs

// The railway line of a record, by its number.
using CIdeTrateEd = CQelEditOf<QelEditSpecs::IdeTrate>;
