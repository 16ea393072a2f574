#pragma once

#include "measures/RsAnPrj.h"

// The kinds of analysis projects: each opens only the rows of its type and, where the kind fixes
// it, of its solution code.

// Measures of every kind.
class CRsOpa : public CZyrDynCreate<CRsOpa, CRsAnPrj>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetTypeGuid() const override { return kMeasureGuid; }
};

// Measures of a crisis plan: of processors (no solution code) unless a solution code is set.
class CRsOpaKp : public CZyrDynCreate<CRsOpaKp, CRsOpa>
{
public:
    static constexpr long kNoSolutionCode = -1;

    using CZyrDynCreate::CZyrDynCreate;

    QString GetTypeGuid() const override { return kPlanMeasureGuid; }
    long GetKindCode() const override;
    // The solution code the rows have; kNoSolutionCode for the measures of processors.
    virtual void SetSolutionCode(long code) { m_nSolutionCode = code; }

private:
    long m_nSolutionCode = kNoSolutionCode;
};

// The solutions of simulated events.
class CRsOpaUdalSim : public CZyrDynCreate<CRsOpaUdalSim, CRsOpaKp>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    long GetKindCode() const override { return kSimulatedEvent; }
};

// The solutions of real events.
class CRsOpaUdalSku : public CZyrDynCreate<CRsOpaUdalSku, CRsOpaKp>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    long GetKindCode() const override { return kRealEvent; }
};

// The procedures of measures.
class CRsOpaSlo : public CZyrDynCreate<CRsOpaSlo, CRsAnPrj>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetTypeGuid() const override { return kProcedureGuid; }
};

// The feasibility variants.
class CRsOpaPro : public CZyrDynCreate<CRsOpaPro, CRsAnPrj>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetTypeGuid() const override { return kFeasibilityGuid; }
    long GetKindCode() const override { return kFeasibilityVariant; }
};
