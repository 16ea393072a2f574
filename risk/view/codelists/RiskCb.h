#pragma once

#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/threats/RsOhrozeni.h"

// The frequency class of a threat; on the threat's form the class's number becomes the threat's
// yearly frequency.
class CNazMnoRokCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    void OnSelected() override;
};

// An impact coefficient of a threat or of one of its consequences, offered only within the group
// of the coefficient the record holds. On the threat's form the chosen factor replaces the
// record's coefficient in the edited consequence's computed impact and risk.
class CNazKoefDopadCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    QString GetListFilter() const override;
    void OnSelected() override;
};

// A threat type; the threat shows the chosen type's parent beside it.
class CNazTypuOhrozeniCb : public CNazTypuParentCb
{
public:
    using CNazTypuParentCb::CNazTypuParentCb;

protected:
    bool ShowsParent(const CZyrRecordset* pRecord) const override { return dynamic_cast<const CRsOhrozeni*>(pRecord); }
};

namespace QelComboSpecs {
extern const C NazMnoRok;
// The multiplying and the dividing coefficients.
extern const C NazKoefDopadNasobici;
extern const C NazKoefDopadDelici;
extern const C NazTypuOhrozeni;
// The consequence group of a record, by its name.
extern const C NazDuslSkup;
// The group of a consequence of the register, kept by its key, by order and name.
extern const C NazDuslSkupKey;
// The coefficient group of a coefficient or a threat, by order and name.
extern const C NazKoefSkup;
// The group of a threat, by order and name.
extern const C NazOhrozSkup;
} // namespace QelComboSpecs
