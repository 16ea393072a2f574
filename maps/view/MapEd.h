#pragma once

#include "app/entity/QelEditMember.h"

// The members that pick a map object, its group or a background file.
namespace QelEditSpecs {
inline constexpr E NazShpSkup{"NazShpSkup", 4557, "Název skupiny mapových objektů", 0, 0, kS};
inline constexpr E NazSoub{"NazSoub", 4565, "Název podkladového souboru"};
inline constexpr E NazShp{
    .column = "NazShp", .captionId = 4553, .caption = "Název mapového objektu", .targetId = 7710, .flags = kS};
inline constexpr E NazShpBod{.targetId = 7711};
inline constexpr E NazShpUsek{.targetId = 7712};
inline constexpr E NazShpPlocha{.captionId = 4556, .caption = "Název mapové plochy"};
inline constexpr E IdeShp{
    .column = "IdeShp", .captionId = 4196, .caption = "Ident.map.obj.", .targetId = 7709, .flags = kS};
} // namespace QelEditSpecs

using CNazShpSkupEd = CQelEditOf<QelEditSpecs::NazShpSkup>;

// The name of a background file: the combos that list its contents are filled again.
class CNazSoubEd : public CQelEditOf<QelEditSpecs::NazSoub>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CanCommit() override;
};

// The list of the map objects of the kind the bound map-object recordset is set to: points,
// segments or areas; none for another kind or another recordset.
int QelMapObjectTemplate(CZyrRecordset* pSet);

// A map object of the group chosen in the linked combo; the name is found anywhere in the name.
class CNazShpEd : public CQelEditOf<QelEditSpecs::NazShp>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};

using CNazShpBodEd = CQelEditOf<QelEditSpecs::NazShpBod, CNazShpEd>;

using CNazShpUsekEd = CQelEditOf<QelEditSpecs::NazShpUsek, CNazShpEd>;

using CNazShpPlochaEd = CQelEditOf<QelEditSpecs::NazShpPlocha, CNazShpEd>;

// The identifier of a map object of the group chosen in the linked combo.
class CIdeShpEd : public CQelEditOf<QelEditSpecs::IdeShp>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};
