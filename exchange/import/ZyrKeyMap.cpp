/*
 * Keeps source and target keys as runs in which both grow by one. A lookup finds the run holding a
 * key, inserting extends or joins runs, and erasing splits them. Runs never overlap, so RunOf has
 * one candidate to check.
 */
#include "exchange/import/ZyrKeyMap.h"

#include <limits>

namespace {

// Keys come from the file: any long, so the steps between them are taken without overflow.
bool Follows(long key, long next)
{
    return key != std::numeric_limits<long>::max() && key + 1 == next;
}

unsigned long Distance(long from, long to)
{
    // Unsigned subtraction wraps, so even the span from the lowest to the highest long fits.
    return static_cast<unsigned long>(to) - static_cast<unsigned long>(from);
}

} // namespace

CZyrKeyMap::Runs::const_iterator CZyrKeyMap::RunOf(long source) const
{
    auto run = m_runs.upper_bound(source);
    if (run == m_runs.begin())
        return m_runs.end();
    // With runs 10-12 and 20-21, source 15 steps back to 10; distance 5 is not below length 3, so
    // no run holds it.
    --run;
    return Distance(run->first, source) < static_cast<unsigned long>(run->second.length) ? run : m_runs.end();
}

std::optional<long> CZyrKeyMap::Find(long source) const
{
    const auto run = RunOf(source);
    if (run == m_runs.end())
        return std::nullopt;
    return static_cast<long>(static_cast<unsigned long>(run->second.target) + Distance(run->first, source));
}

bool CZyrKeyMap::Insert(long source, long target)
{
    if (RunOf(source) != m_runs.end())
        return false;
    auto next = m_runs.upper_bound(source);
    const bool joinsNext = next != m_runs.end() && Follows(source, next->first) && Follows(target, next->second.target);
    if (next != m_runs.begin()) {
        auto previous = std::prev(next);
        Run& run = previous->second;
        const long last = run.length - 1;
        if (Follows(previous->first + last, source) && Follows(run.target + last, target)) {
            ++run.length;
            // The new pair may close a gap: 3 turns 1-2 and 4-5 into one run of five.
            if (joinsNext) {
                run.length += next->second.length;
                m_runs.erase(next);
            }
            return true;
        }
    }
    if (joinsNext) {
        // A run is stored under its first source, so growing it downwards needs a new entry.
        const Run joined{.length = next->second.length + 1, .target = target};
        m_runs.erase(next);
        m_runs.emplace(source, joined);
        return true;
    }
    m_runs.emplace(source, Run{.length = 1, .target = target});
    return true;
}

void CZyrKeyMap::Erase(long source)
{
    const auto found = RunOf(source);
    if (found == m_runs.end())
        return;
    // Copied first, because the erase invalidates the iterator.
    const long first = found->first;
    const Run run = found->second;
    m_runs.erase(found);
    // Erasing 12 from 10-14 gives 2: 10-11 stays, and 13-14 starts at target + 3.
    const long before = static_cast<long>(Distance(first, source));
    if (before > 0)
        m_runs.emplace(first, Run{.length = before, .target = run.target});
    if (run.length - before - 1 > 0)
        m_runs.emplace(source + 1, Run{.length = run.length - before - 1, .target = run.target + before + 1});
}
