/*
 * Checks that the view, recordset and table registries refuse a second registration and keep the
 * first one. Each case supplies both registrations, the expected message and a check of the
 * surviving entry, and ExpectRefusedTheSecondTime works through the cases. Two probe recordset
 * classes serve as distinguishable entries.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/testkit/RegistrationRefusal.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The probes have no columns; what matters is that the two classes yield different class
// descriptors, so an overwritten entry can be told from a kept one.
class CRsRegistryProbe : public CZyrDynCreate<CRsRegistryProbe>
{
public:
    explicit CRsRegistryProbe(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
};

class CRsOtherProbe : public CZyrDynCreate<CRsOtherProbe>
{
public:
    explicit CRsOtherProbe(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
};

// Counts by pointer identity; 2 would mean that the repeated registration was added after all.
size_t Count(const CZyrRecordsetClass* table)
{
    return std::count(QelRegisteredTables().begin(), QelRegisteredTables().end(), table);
}

TEST(QelRegistriesTest, AClassOrTableRegisteredByTwoRegistrantsIsRefusedNamingBothAndKeepsItsFirstMeaning)
{
    const CZyrRecordsetClass* probe = ZyrRecordsetClassOf<CRsRegistryProbe>();
    const CZyrRecordsetClass* other = ZyrRecordsetClassOf<CRsOtherProbe>();
    // The second view registration passes an empty factory, so a replaced entry would turn the
    // check false. The case for the framework's recordsets has an empty first step because CRsUzle
    // is already registered by product/core, as its message says.
    const SRegisteredTwice cases[] = {
        {"views", [] { ZyrRegisterViewClass(u"COsobyList"_s, [] { return nullptr; }); },
         [] { ZyrRegisterViewClass(u"COsobyList"_s, {}); },
         u"Dvojí registrace třídy pohledu COsobyList: registers/persons a registers/sites."_s,
         [] { return bool(ZyrFindViewClass(u"COsobyList"_s)); }},
        {"recordsets", [probe] { ZyrRegisterRecordsetClass(u"CRsOsoby"_s, probe); },
         [other] { ZyrRegisterRecordsetClass(u"CRsOsoby"_s, other); },
         u"Dvojí registrace třídy recordsetu CRsOsoby: registers/persons a registers/sites."_s,
         [probe] { return ZyrFindRecordsetClass(u"CRsOsoby"_s) == probe; }},
        {"the framework's recordsets", [] {}, [other] { ZyrRegisterRecordsetClass(u"CRsUzle"_s, other); },
         u"Dvojí registrace třídy recordsetu CRsUzle: product/core a registers/sites."_s,
         [other] { return ZyrFindRecordsetClass(u"CRsUzle"_s) != other; }},
        {"tables", [probe] { QelRegisterTable(probe); }, [probe] { QelRegisterTable(probe); },
         u"Dvojí registrace tabulky %1: registers/persons a registers/sites."_s.arg(
             DemangledClassName<CRsRegistryProbe>()),
         [probe] { return Count(probe) == 1; }},
    };
    ExpectRefusedTheSecondTime(cases);
    // The table list is shared by the whole process, so the probe is taken out again for the tests
    // that follow.
    QelUnregisterTable(probe);
}

} // namespace ZYR_UNITY_ID
} // namespace
