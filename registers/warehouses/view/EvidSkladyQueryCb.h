#pragma once

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "codelists/view/municipalities/CodeListQueryCb.h"
#include "product/entity/fields/QelQueryCombo.h"
#include "registers/sites/RsEvidSklady.h"

// The departments of the record stores; each chosen one is put first in the edit with the
// control id m_nTargetCtrlId, which collects them separated by ";".
class CIdeRezortuQueryCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    void OnSelected() override;
    // The collected text with the chosen identifier first and no identifier twice.
    static QString CollectChoice(const QString& collected, const QString& chosen);

    int m_nTargetCtrlId = -1;
};

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidSklady{"EvidSklady", kScopeNode};
// The region of a record store, kept as its name.
extern const C NazKrajeEvidSklady;
extern const C IdeRezortuQuery;
extern const C IdeDruhZasobQuery;
extern const C IdeEvidSkladuQuery;
} // namespace QelComboSpecs
