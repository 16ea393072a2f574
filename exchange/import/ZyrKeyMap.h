#pragma once

#include <map>
#include <optional>

// The sender's keys of one table mapped to local keys. A file brings a table's rows in the order
// of their keys and the import numbers new rows on from the highest local key, so the pairs form
// long runs in which both keys grow by one: the map keeps runs, not pairs, and a whole table
// usually takes one entry however many rows it has. Any other order still works, at one entry
// per pair in the worst case.
class CZyrKeyMap
{
public:
    // False, and nothing changes, when the source key is mapped already.
    bool Insert(long source, long target);
    std::optional<long> Find(long source) const;
    bool Contains(long source) const { return Find(source).has_value(); }
    void Erase(long source);
    bool IsEmpty() const { return m_runs.empty(); }
    // The entries kept: what the map costs.
    size_t RunCount() const { return m_runs.size(); }

private:
    struct Run
    {
        long length = 0;
        long target = 0;
    };
    using Runs = std::map<long, Run>;

    // The run that holds the source key, or the end.
    Runs::const_iterator RunOf(long source) const;

    // By the first source key of each run.
    Runs m_runs;
};
