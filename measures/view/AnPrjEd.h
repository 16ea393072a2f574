#pragma once

#include "product/entity/fields/QelEditMember.h"

class CZyrRadio;

// The members that pick a measure, a procedure, a step of a measure network or the solution of an
// emergency event.
namespace QelEditSpecs {
extern const E NazAnPrj;
extern const E IdeAnPrj;
// The measure that an event's solution names, and a feasibility variant picked by name.
extern const E NazOpa;
extern const E NazAnPrjPro;
extern const E NazAnPrjHlv;
extern const E IdeAnPrjHlv;
// The typical measure a catalogue sheet follows.
extern const E OblKatList;
extern const E NazUdalosti;
extern const E IdeUdalosti;
extern const E NazAnPrjSlo;
extern const E NazAnPrjSloChar001;
extern const E NazAnPrjRes;
// The name and identifier of a feasibility variant.
extern const E NazOpaPro;
extern const E IdeOpaPro;
} // namespace QelEditSpecs

// A step below the top of a measure's network. With a measure edit linked, the condition of a
// field bound to a plan chapter names the measure table and adds the head measure's solution
// and the linked measure's identifier and name.
class CNazAnPrjSloEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pMeasureIdentEdit = nullptr;
    CZyrBoundEdit* m_pMeasureNameEdit = nullptr;
    long m_nSolutionMode = 0;
};

// The solution of an emergency event: simulated or real events as the linked radio group
// chooses, narrowed by the two linked combos.
class CNazAnPrjResEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override;
    // A typed name is looked up among the solutions of the chosen kind.
    void PrepareLookupSet(CZyrRecordset* pSet) override;

    CZyrComboBox* m_pFirstCombo = nullptr;
    CZyrComboBox* m_pSecondCombo = nullptr;
    CZyrRadio* m_pEventKindCtrl = nullptr;
};
