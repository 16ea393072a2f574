/*
 * Answers whether a database key belongs to a fixed set of built-in rows. The sets list rows by
 * table and name; the names are turned into GUIDs once per process, and the GUIDs into keys on
 * each question through the caller's lookup. That split matters because a GUID is the same
 * everywhere while a key belongs to one database.
 */
#include "product/core/seed/SeededKinds.h"

#include "product/core/seed/SeedTypeTables.h"

#include <QStringList>
#include <span>

namespace {

// A member of a set: the seeding table that holds the row, and its name there.
struct CSeededKindRef
{
    // A function, not its span, because the tables come from functions that are not constexpr,
    // while the address of one can stand in a constexpr array.
    std::span<const CSeedType> (*table)();
    QStringView name;
};

// Names must equal the table's spelling exactly, leading underscore included, as they are the only
// link to the row.
constexpr CSeededKindRef kNeedKinds[] = {
    {ResourceTypeRows, u"Voda tekoucí pitná"},
    {ResourceTypeRows, u"Voda tekoucí užitková"},
    {ResourceTypeRows, u"Elektrická energie ze sítě"},
    {ResourceTypeRows, u"Plyn ze sítě"},
    {ResourceTypeRows, u"Ruční nářadí a pomůcky"},
    {ResourceTypeRows, u"Mechanizované nářadí a nástroje"},
    {ResourceTypeRows, u"Stroje"},
    {ResourceTypeRows, u"Dopravní prostředky"},
    {ResourceTypeRows, u"Telekomunikační prostředky"},
    {ResourceTypeRows, u"Dieselagregáty"},
    {ResourceTypeRows, u"Benzínové agregáty"},
    {ResourceTypeRows, u"Baterie a akumulátory"},
    {ResourceTypeRows, u"Výpočetní technika"},
    {ResourceTypeRows, u"Kapacitní prostředek pro OBŽI"},
    {ResourceTypeRows, u"_Nezařazené kapacitní prostředky"},
    {ResourceTypeRows, u"Elektrická zařízení"},
    {ResourceTypeRows, u"Přístroje"},
    {ResourceTypeRows, u"Pyrotechnika"},
    {ResourceTypeRows, u"Nádobí"},
    {ResourceTypeRows, u"Zásahové prostředky"},
    {ResourceTypeRows, u"Čerpadla a čerpací stanice"},
    {ResourceTypeRows, u"Protipovodňové prostředky"},
    {ResourceTypeRows, u"Hadice a příslušenství"},
    {ResourceTypeRows, u"Dekontaminační prostředky"},
    {ResourceTypeRows, u"Prostředky pro vyprošťování či stabilizaci"},
    {ResourceTypeRows, u"Software"},
    {ResourceTypeRows, u"Prostředky pro nouzové ubytování"},
};

constexpr CSeededKindRef kTextParams[] = {
    {MeansParameterRows, u"Palivo [druh]"},           {MeansParameterRows, u"Druh [název]"},
    {MeansParameterRows, u"Třída nemovitosti [-]"},   {MeansParameterRows, u"Odbor nemovitosti [-]"},
    {MeansParameterRows, u"Číslo součásti [-]"},      {MeansParameterRows, u"Druh vozidla podle TP [-]"},
    {MeansParameterRows, u"Složení [účinné látky]"},  {MeansParameterRows, u"Kód SÚKL"},
    {MeansParameterRows, u"Registrovaný název SÚKL"}, {MeansParameterRows, u"Doplněk názvu SÚKL"},
};

// The first two members are looked up among the retired types, so records that still point to
// those rows count as number parameters too.
constexpr CSeededKindRef kNumberParams[] = {
    {InvalidTypeRows, u"Cena celkem"},
    {InvalidTypeRows, u"Cenový index"},
    {ResourceParameterRows, u"Stav tachometru"},
    {ResourceParameterRows, u"Stav MH"},
    {ResourceParameterRows, u"Stav pneumatik počet"},
    {ResourceParameterRows, u"Počet klíčů"},
    {ResourceParameterRows, u"Počet palet vlastních"},
    {ResourceParameterRows, u"Počet palet cizích"},
    {ResourceParameterRows, u"Obvod [cm]"},
    {ResourceParameterRows, u"Objem [ml]"},
};

constexpr CSeededKindRef kDateParams[] = {
    {ResourceParameterRows, u"V evidenci ode dne"},    {ResourceParameterRows, u"STK datum provedení"},
    {ResourceParameterRows, u"Záznam o revizích dne"}, {ResourceParameterRows, u"Záznam o ošetření a opravách dne"},
    {ResourceParameterRows, u"Doba expirace do dne"},  {ResourceParameterRows, u"Doba obměny ode dne"},
    {ResourceParameterRows, u"Doba obměny do dne"},
};

constexpr CSeededKindRef kYesNoParams[] = {
    {ResourceParameterRows, u"Je v celním skladu"},
    {ResourceParameterRows, u"Je vypořádáno DPH a CLO"},
};

std::span<const CSeededKindRef> Members(ESeededKindSet set)
{
    switch (set) {
    case ESeededKindSet::NeedKind:
        return kNeedKinds;
    case ESeededKindSet::TextParam:
        return kTextParams;
    case ESeededKindSet::NumberParam:
        return kNumberParams;
    case ESeededKindSet::DateParam:
        return kDateParams;
    case ESeededKindSet::YesNoParam:
        return kYesNoParams;
    }
    // Reached only by a value that is no enumerator; it gives an empty set.
    return {};
}

QStringList ResolveGuids(ESeededKindSet set)
{
    QStringList guids;
    // A name that is missing or ambiguous in its table adds an empty string to the list and raises
    // no error.
    for (const CSeededKindRef& member : Members(set))
        guids << FindSeedTypeGuid(member.table(), member.name);
    return guids;
}

const QStringList& MemberGuids(ESeededKindSet set)
{
    // Built on the first call and kept for the process. The entries must stand in the order of the
    // enumerators, since the set's number is the index: DateParam is 3 and picks the fourth list.
    // A new enumerator needs an entry here and a case in Members.
    static const QStringList sets[] = {
        ResolveGuids(ESeededKindSet::NeedKind),    ResolveGuids(ESeededKindSet::TextParam),
        ResolveGuids(ESeededKindSet::NumberParam), ResolveGuids(ESeededKindSet::DateParam),
        ResolveGuids(ESeededKindSet::YesNoParam),
    };
    return sets[int(set)];
}

} // namespace

bool IsSeededKind(ESeededKindSet set, long key, const TypeKeyLookup& typeKey)
{
    for (const QString& guid : MemberGuids(set)) {
        const long memberKey = typeKey(guid);
        // The lookup gives 0 for a row the database lacks; without the first test, a record with
        // key 0 would match such a member.
        if (memberKey != 0 && memberKey == key)
            return true;
    }
    return false;
}
