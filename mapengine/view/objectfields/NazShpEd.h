#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members with which register forms pick a map object by its name or identifier.
namespace QelEditSpecs {
extern const E NazShp;
extern const E NazShpBod;
extern const E NazShpUsek;
extern const E NazShpPlocha;
extern const E IdeShp;
} // namespace QelEditSpecs

// The list of the map objects of the kind the bound map-object recordset is set to: points,
// segments or areas; none for another kind or another recordset.
int QelMapObjectTemplate(CZyrRecordset* pSet);

// A map object of the group chosen in the linked combo; the name is found anywhere in the name.
class CNazShpEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};

// The identifier of a map object of the group chosen in the linked combo.
class CIdeShpEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};
