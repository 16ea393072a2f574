#include "plan/outlines/KpOutlines.h"

#include "app/core/QelClientVersion.h"
#include "app/core/QelShellApp.h"
#include "framework/util/ZyrRegistrant.h"

namespace {

// The outlines in registration order: their kinds, names and the way to a fresh instance.
struct SOutline
{
    long kind;
    const char* displayName;
    std::unique_ptr<CKpTemplate> (*create)();
};

template <typename T> std::unique_ptr<CKpTemplate> Create()
{
    return std::make_unique<T>();
}

constexpr SOutline kOutlines[] = {
    {.kind = CKpTaEmpty::kKind, .displayName = "Dokument bez osnovy", .create = Create<CKpTaEmpty>},
    {.kind = 1, .displayName = "Krizový plán QBV ČR", .create = Create<CKpTaKpQbvs1>},
    {.kind = 2, .displayName = "KP 462/2000 (nařízení vlády)", .create = Create<CKpTaKp462>},
    {.kind = 3, .displayName = "KP 462/2000 (metodika 2003/09)", .create = Create<CKpTaKp462_2003_9>},
    {.kind = 101, .displayName = "PKP subjektu dopravy", .create = Create<CKpTaPkpSud1>},
    {.kind = 102, .displayName = "PKP 462/2000 (nařízení vlády)", .create = Create<CKpTaPkp462>},
    {.kind = 301, .displayName = "Typový plán 2002", .create = Create<CKpTaTp1>},
    {.kind = 302, .displayName = "Typový plán", .create = Create<CKpTaTp2>},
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
    return outline ? QString::fromUtf8(outline->displayName) : QString();
}

std::vector<std::unique_ptr<CKpTemplate>>& Outlines()
{
    static std::vector<std::unique_ptr<CKpTemplate>> outlines;
    return outlines;
}

// The single item of the empty outline.
constexpr char kEmptyOutlineItem[] = "0F097EAE-EB32-4D0B-8224-A2EC6F2E96D2";

} // namespace

void CKpTaEmpty::BuildOutline()
{
    SetRoot(std::make_unique<CKpTiPopis>(GetDisplayName(), QString::fromLatin1(kEmptyOutlineItem)));
}

QString CKpTaEmpty::GetDisplayName() const
{
    return DisplayName(kKind);
}

template <long Kind> QString CKpTaNamed<Kind>::GetDisplayName() const
{
    return DisplayName(Kind);
}

void QelRegisterPlanOutlines()
{
    const CZyrRegistrant registrant(QStringLiteral("plan/outlines"));
    if (registrant.IsRepeated())
        return;
    for (const SOutline& outline : kOutlines)
        Outlines().push_back(outline.create());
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
    while (edition && position < Outlines().size()) {
        const CKpTemplate* outline = Outlines()[position++].get();
        if (edition->IsPlanOutlineAllowed(outline->GetKind()))
            return outline;
    }
    return nullptr;
}

std::unique_ptr<CKpTemplate> QelCreatePlanOutline(long kind)
{
    const SOutline* outline = QelFindPlanOutline(kind) ? FindOutline(kind) : nullptr;
    return outline ? outline->create() : nullptr;
}

template class CKpTaNamed<1>;
template class CKpTaNamed<2>;
template class CKpTaNamed<3>;
template class CKpTaNamed<101>;
template class CKpTaNamed<102>;
template class CKpTaNamed<301>;
template class CKpTaNamed<302>;
