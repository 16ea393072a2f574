#pragma once

#include "plan/outlines/KpTemplate.h"

#include <memory>
#include <vector>

// The document without an outline: its one chapter bears the outline's name.
class CKpTaEmpty : public CKpTemplate
{
public:
    static constexpr long kKind = 201;
    void BuildOutline() override;
    QString GetDisplayName() const override;
    long GetKind() const override { return kKind; }
};

// The outlines whose trees are still to come: each has its name and kind, and an empty tree.
template <long Kind> class CKpTaNamed : public CKpTemplate
{
public:
    QString GetDisplayName() const override;
    long GetKind() const override { return Kind; }
};
using CKpTaKpQbvs1 = CKpTaNamed<1>;
using CKpTaKp462 = CKpTaNamed<2>;
using CKpTaKp462_2003_9 = CKpTaNamed<3>;
using CKpTaPkpSud1 = CKpTaNamed<101>;
using CKpTaPkp462 = CKpTaNamed<102>;
using CKpTaTp1 = CKpTaNamed<301>;
using CKpTaTp2 = CKpTaNamed<302>;

// The registered outlines, one of each in registration order; they are never built and serve for their names, kinds
// and fresh instances.
void QelRegisterPlanOutlines();
const std::vector<std::unique_ptr<CKpTemplate>>& QelPlanOutlines();
// The kinds of the registered outlines, in their order.
std::vector<long> QelPlanOutlineKinds();
// The first registered outline of the kind, whatever the edition allows; null when none is.
const CKpTemplate* QelFindPlanOutline(long kind);
// The next outline that the running edition allows, from the position on (0 for the first), in registration order;
// the position moves past it. Null at the end.
const CKpTemplate* QelGetNextPlanOutline(size_t& position);
// A fresh instance of the registered outline's class; null for a kind none has.
std::unique_ptr<CKpTemplate> QelCreatePlanOutline(long kind);
