#pragma once

#include "framework/util/ZyrRegistrant.h"

#include <QHash>
#include <QString>
#include <utility>

// One registry of values by id: the first registration of an id claims it for its registrant, a second one is
// refused naming both, and the first value stays.
template <class Key, class Value> class CZyrRegistry
{
public:
    // kind: what the registry keeps, in the genitive, as the refusal names it.
    explicit CZyrRegistry(QString kind) : m_registrants(std::move(kind)) {}

    void Register(const Key& id, Value value)
    {
        m_registrants.Claim(id);
        m_values.insert(id, std::move(value));
    }

    bool Contains(const Key& id) const { return m_values.contains(id); }
    // The value of the id; an empty one for an id nobody registered.
    Value Find(const Key& id) const { return m_values.value(id); }

    // Puts a stand-in in the id's place (an empty one: none) without claiming the id, and gives back the value
    // it replaced.
    Value Replace(const Key& id, Value value)
    {
        Value replaced = m_values.take(id);
        if (value)
            m_values.insert(id, std::move(value));
        return replaced;
    }

private:
    CZyrRegistrants m_registrants;
    QHash<Key, Value> m_values;
};
