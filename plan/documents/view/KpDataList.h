#pragma once

#include "plan/RsKpData.h"
#include "product/entity/bases/EntityList.h"

#include <span>

struct CZyrColumnDecl;

// What a chapter data list joins, whether it orders the rows within the chapter, and its columns.
struct SKpDataListSpec
{
    void (*join)(CRsKpData& rows) = nullptr;
    bool sorted = false;
    std::span<const CZyrColumnDecl> columns;
    // Read with the rows, never shown.
    const char* keyColumn = nullptr;
};

// The base of the lists of a chapter's linked register records, one per chapter kind; a chapter
// form embeds one over its chapter data rows. Each list chooses the lookups its columns need
// afresh before every open.
class CKpDataList : public CEntityList<CRsKpData>
{
public:
    bool AcceptRecord(CRsKpData& rows) override;
    void DefineColumns() override;

protected:
    CKpDataList(CZyrRecordset* pSet, const SKpDataListSpec& spec);
    explicit CKpDataList(const SKpDataListSpec& spec);

private:
    SKpDataListSpec m_spec;
};

// A list of one chapter kind: the base over that kind's declaration.
template <const SKpDataListSpec& Spec> class CKpDataListOf : public CKpDataList
{
public:
    CKpDataListOf() : CKpDataList(Spec) {}
    explicit CKpDataListOf(CZyrRecordset* pSet) : CKpDataList(pSet, Spec) {}
};

extern const SKpDataListSpec kKpDataFunkceOsoSpec;
extern const SKpDataListSpec kKpDataUdajeOrgSpec;
extern const SKpDataListSpec kKpDataOrgStruktSpec;
extern const SKpDataListSpec kKpDataOpaSpec;
extern const SKpDataListSpec kKpDataTpOpaSpec;
extern const SKpDataListSpec kKpDataRizMistaSpec;
extern const SKpDataListSpec kKpDataPricinySpec;
extern const SKpDataListSpec kKpDataDusledkySpec;
extern const SKpDataListSpec kKpDataMapZakrSpec;
extern const SKpDataListSpec kKpDataPracovSpec;
extern const SKpDataListSpec kKpDataOrgSpec;
extern const SKpDataListSpec kKpDataBudovySpec;
extern const SKpDataListSpec kKpDataSmlouvySpec;
extern const SKpDataListSpec kKpDataJmenovkySpec;

// The functions with their persons.
class CKpDataFunkceOsoList : public CKpDataListOf<kKpDataFunkceOsoSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The organisations' particulars.
class CKpDataUdajeOrgList : public CKpDataListOf<kKpDataUdajeOrgSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The organisational units.
class CKpDataOrgStruktList : public CKpDataListOf<kKpDataOrgStruktSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The measures, of the plan or of an event as the form chooses.
class CKpDataOpaList : public CKpDataListOf<kKpDataOpaSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The typical measures with their state and region flags.
class CKpDataTpOpaList : public CKpDataListOf<kKpDataTpOpaSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The places of origin.
class CKpDataRizMistaList : public CKpDataListOf<kKpDataRizMistaSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The causes.
class CKpDataPricinyList : public CKpDataListOf<kKpDataPricinySpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The consequences.
class CKpDataDusledkyList : public CKpDataListOf<kKpDataDusledkySpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The map drawings.
class CKpDataMapZakrList : public CKpDataListOf<kKpDataMapZakrSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The workplaces, in their order in the chapter.
class CKpDataPracovList : public CKpDataListOf<kKpDataPracovSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The organisations, in their order in the chapter.
class CKpDataOrgList : public CKpDataListOf<kKpDataOrgSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The buildings with their addresses and owners.
class CKpDataBudovyList : public CKpDataListOf<kKpDataBudovySpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The contracts with both sides.
class CKpDataSmlouvyList : public CKpDataListOf<kKpDataSmlouvySpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
// The nameplate lines, in their order, with the text of their kind.
class CKpDataJmenovkyList : public CKpDataListOf<kKpDataJmenovkySpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};

// The feasibility variants: the measures' list over the feasibility-variant recordset that its form
// gives the rows.
class CKpDataOpaProList : public CKpDataListOf<kKpDataOpaSpec>
{
public:
    using CKpDataListOf::CKpDataListOf;
};
