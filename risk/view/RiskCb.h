#pragma once

#include "app/entity/NazTypuCb.h"
#include "app/entity/QelComboBoxMember.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozeni.h"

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
inline constexpr C NazMnoRok{.column = "NazMnoRok",
                             .flags = C::kEmpty,
                             .listSort = "MnoRok, NazMnoRok",
                             .keyColumn = "nMnoRok",
                             .listSet = QelListOf<CRsMnoRok>,
                             .ownSet = QelListOf<CRsMnoRok>,
                             .create = QelComboOf<CNazMnoRokCb>};
// The multiplying and the dividing coefficients.
inline constexpr C NazKoefDopadNasobici{.column = "NazKoefDopad",
                                        .flags = C::kEmpty,
                                        .listSort = "KoefDopad, NazKoefDopad",
                                        .keyColumn = "nKoefDopad",
                                        .listSet = QelListOf<CRsKoefDopadNasobici>,
                                        .ownSet = QelListOf<CRsKoefDopad>,
                                        .create = QelComboOf<CNazKoefDopadCb>};
inline constexpr C NazKoefDopadDelici{.column = "NazKoefDopad",
                                      .flags = C::kEmpty,
                                      .listSort = "KoefDopad, NazKoefDopad",
                                      .keyColumn = "nKoefDopad",
                                      .listSet = QelListOf<CRsKoefDopadDelici>,
                                      .ownSet = QelListOf<CRsKoefDopad>,
                                      .create = QelComboOf<CNazKoefDopadCb>};
inline constexpr C NazTypuOhrozeni =
    Typu(4576, QelListOf<CRsTypyOhrozeniPlatny>, QelListOf<CRsTypyOhrozeni>, 0, kWbs, QelComboOf<CNazTypuOhrozeniCb>);
// The consequence group of a record, by its name.
inline constexpr C NazDuslSkup{.column = "NazDuslSkup", .listSet = QelListOf<CRsDuslSkup>};
} // namespace QelComboSpecs
