#pragma once

#include "plan/outlines/KpTemplate.h"

#include <memory>
#include <vector>

struct SKpOutlineTable;

// A built-in outline: its name, its kind and the tree of its table; the empty document's outline holds one chapter
// that bears the outline's name.
template <long Kind> class CKpTaBuiltIn : public CKpTemplate
{
public:
    static constexpr long kKind = Kind;
    void BuildOutline() override;
    QString GetDisplayName() const override;
    long GetKind() const override { return Kind; }
};
using CKpTaEmpty = CKpTaBuiltIn<201>;
using CKpTaKpQbvs1 = CKpTaBuiltIn<1>;
using CKpTaKp462 = CKpTaBuiltIn<2>;
using CKpTaKp462_2003_9 = CKpTaBuiltIn<3>;
using CKpTaPkpSud1 = CKpTaBuiltIn<101>;
using CKpTaPkp462 = CKpTaBuiltIn<102>;
using CKpTaTp1 = CKpTaBuiltIn<301>;
using CKpTaTp2 = CKpTaBuiltIn<302>;

// The factory of an outline class.
using CQelPlanOutlineFactory = std::unique_ptr<CKpTemplate> (*)();

// The registered outlines, one of each in registration order; they are never built and serve for their names, kinds
// and fresh instances. The built-in outlines are registered once per process.
void QelRegisterPlanOutlines();
// Registers the outline of the factory's class under its kind. A kind has one outline: a second registration throws,
// naming both registrants, and the first outline stands.
void QelRegisterPlanOutline(CQelPlanOutlineFactory create);
const std::vector<std::unique_ptr<CKpTemplate>>& QelPlanOutlines();
// The kinds of the registered outlines, in their order.
std::vector<long> QelPlanOutlineKinds();
// The registered outline of the kind, whatever the edition allows; null when none is.
const CKpTemplate* QelFindPlanOutline(long kind);
// The next outline that the running edition allows, from the position on (0 for the first), in registration order;
// the position moves past it. Null at the end.
const CKpTemplate* QelGetNextPlanOutline(size_t& position);
// A fresh instance of the registered outline's class; null for a kind none has.
std::unique_ptr<CKpTemplate> QelCreatePlanOutline(long kind);
// The table the outline of the kind is built from; null for a kind no outline has.
const SKpOutlineTable* QelPlanOutlineTable(long kind);
