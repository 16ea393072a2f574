/*
 * Keeps one process-wide list of shutdown functions, built on first use, with the registrants of
 * their names beside it.
 */
#include "framework/util/ZyrShutdownHooks.h"

#include "framework/util/ZyrRegistrant.h"

#include <vector>

namespace {

struct SShutdownHooks
{
    CZyrRegistrants registrants{QStringLiteral("ukončení")};
    std::vector<std::function<void()>> hooks;
};

SShutdownHooks& Hooks()
{
    static SShutdownHooks hooks;
    return hooks;
}

} // namespace

void ZyrRegisterShutdownHook(const QString& name, std::function<void()> hook)
{
    SShutdownHooks& registered = Hooks();
    // Claim throws for a name already taken, so it must come before the hook is stored.
    registered.registrants.Claim(name);
    registered.hooks.push_back(std::move(hook));
}

void ZyrRunShutdownHooks()
{
    const std::vector<std::function<void()>>& hooks = Hooks().hooks;
    for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook)
        (*hook)();
}
