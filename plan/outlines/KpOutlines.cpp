/*
 * Keeps the registry of plan outlines and defines the members of the built-in ones. The constant
 * table kOutlines ties each built-in kind to its name, item table and factory; registration walks
 * it and fills two stores, a list of sample instances in registration order and a map from kind to
 * factory. Lookups and the edition-filtered walk use the list, and fresh instances come from the
 * map. Names and item tables are read straight from kOutlines, so they do not depend on
 * registration.
 */
#include "plan/outlines/KpOutlines.h"

#include "framework/util/ZyrRegistrant.h"
#include "plan/outlines/KpOutlineTable.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"

#include <map>

namespace {

// The outlines in registration order: their kinds, names, tables and the way to a fresh instance.
struct SOutline
{
    long kind;
    const char* displayName;
    const SKpOutlineTable* table;
    std::unique_ptr<CKpTemplate> (*create)();
};

// Gives each outline class a plain function with the same signature, so that its address fits the
// create field and CQelPlanOutlineFactory.
template <typename T> std::unique_ptr<CKpTemplate> Create()
{
    return std::make_unique<T>();
}

// The order here becomes the registration order, and so the order in which QelGetNextPlanOutline
// offers the outlines.
constexpr SOutline kOutlines[] = {
    {.kind = CKpTaEmpty::kKind,
     .displayName = "Dokument bez osnovy",
     .table = &kKpTaEmptyTable,
     .create = Create<CKpTaEmpty>},
    {.kind = CKpTaKpQbvs1::kKind,
     .displayName = "Krizový plán QBV ČR",
     .table = &kKpTaKpQbvs1Table,
     .create = Create<CKpTaKpQbvs1>},
    {.kind = CKpTaKp462::kKind,
     .displayName = "KP 462/2000 (nařízení vlády)",
     .table = &kKpTaKp462Table,
     .create = Create<CKpTaKp462>},
    {.kind = CKpTaKp462_2003_9::kKind,
     .displayName = "KP 462/2000 (metodika 2003/09)",
     .table = &kKpTaKp462_2003_9Table,
     .create = Create<CKpTaKp462_2003_9>},
    {.kind = CKpTaPkpSud1::kKind,
     .displayName = "PKP subjektu dopravy",
     .table = &kKpTaPkpSud1Table,
     .create = Create<CKpTaPkpSud1>},
    {.kind = CKpTaPkp462::kKind,
     .displayName = "PKP 462/2000 (nařízení vlády)",
     .table = &kKpTaPkp462Table,
     .create = Create<CKpTaPkp462>},
    {.kind = CKpTaTp1::kKind, .displayName = "Typový plán 2002", .table = &kKpTaTp1Table, .create = Create<CKpTaTp1>},
    {.kind = CKpTaTp2::kKind, .displayName = "Typový plán", .table = &kKpTaTp2Table, .create = Create<CKpTaTp2>},
};

const SOutline* FindOutline(long kind)
{
    for (const SOutline& outline : kOutlines) {
        if (outline.kind == kind)
            return &outline;
    }
    return nullptr;
}

QString DisplayName(long kind)
{
    const SOutline* outline = FindOutline(kind);
    // The names hold Czech letters as UTF-8 bytes, hence the explicit conversion.
    return outline ? QString::fromUtf8(outline->displayName) : QString();
}

std::vector<std::unique_ptr<CKpTemplate>>& Outlines()
{
    // A static inside the function is created at first use, so registration does not depend on the
    // order in which source files initialise their globals.
    static std::vector<std::unique_ptr<CKpTemplate>> outlines;
    return outlines;
}

// The way to a fresh instance of each registered kind.
std::map<long, CQelPlanOutlineFactory>& Factories()
{
    static std::map<long, CQelPlanOutlineFactory> factories;
    return factories;
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("osnovy"));
    return registrants;
}

} // namespace

template <long Kind> void CKpTaBuiltIn<Kind>::BuildOutline()
{
    // The lookup result is dereferenced directly: each instantiated kind needs its entry in
    // kOutlines.
    BuildFromTable(*FindOutline(Kind)->table);
}

template <long Kind> QString CKpTaBuiltIn<Kind>::GetDisplayName() const
{
    return DisplayName(Kind);
}

void QelRegisterPlanOutlines()
{
    const CZyrRegistrant registrant(QStringLiteral("plan/outlines"));
    // A repeated call ends here; going on would claim the same kinds a second time and throw.
    if (registrant.IsRepeated())
        return;
    for (const SOutline& outline : kOutlines)
        QelRegisterPlanOutline(outline.create);
}

void QelRegisterPlanOutline(CQelPlanOutlineFactory create)
{
    std::unique_ptr<CKpTemplate> outline = create();
    const long kind = outline->GetKind();
    // The claim comes before both stores are changed. It throws for a kind already taken, so
    // neither the list nor the map sees the second outline.
    Registrants().Claim(QString::number(kind));
    Factories().emplace(kind, create);
    Outlines().push_back(std::move(outline));
}

const std::vector<std::unique_ptr<CKpTemplate>>& QelPlanOutlines()
{
    return Outlines();
}

std::vector<long> QelPlanOutlineKinds()
{
    std::vector<long> kinds;
    for (const auto& outline : Outlines())
        kinds.push_back(outline->GetKind());
    return kinds;
}

const CKpTemplate* QelFindPlanOutline(long kind)
{
    for (const auto& outline : Outlines()) {
        if (outline->GetKind() == kind)
            return outline.get();
    }
    return nullptr;
}

const CKpTemplate* QelGetNextPlanOutline(size_t& position)
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    // The position also moves past outlines the edition refuses. If kinds 201, 1 and 2 are
    // registered in that order and 1 is refused, a call with position 1 returns kind 2 and leaves
    // position 3. Without an application or its edition the result is null at once, and the
    // position stays.
    while (edition && position < Outlines().size()) {
        const CKpTemplate* outline = Outlines()[position++].get();
        if (edition->IsPlanOutlineAllowed(outline->GetKind()))
            return outline;
    }
    return nullptr;
}

std::unique_ptr<CKpTemplate> QelCreatePlanOutline(long kind)
{
    const auto found = Factories().find(kind);
    return found != Factories().end() ? found->second() : nullptr;
}

const SKpOutlineTable* QelPlanOutlineTable(long kind)
{
    // Searches the built-in table, not the registry, so an outline registered only through
    // QelRegisterPlanOutline has no table here.
    const SOutline* outline = FindOutline(kind);
    return outline ? outline->table : nullptr;
}

// The template's members are defined in this source file, so other files can link only to the
// kinds instantiated here. A new built-in kind needs a line here, an entry in kOutlines and an
// alias in the header.
template class CKpTaBuiltIn<201>;
template class CKpTaBuiltIn<1>;
template class CKpTaBuiltIn<2>;
template class CKpTaBuiltIn<3>;
template class CKpTaBuiltIn<101>;
template class CKpTaBuiltIn<102>;
template class CKpTaBuiltIn<301>;
template class CKpTaBuiltIn<302>;
