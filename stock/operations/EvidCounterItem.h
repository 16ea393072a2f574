#pragma once

#include <QString>
#include <functional>

class CZyrTransaction;

// The counter item of a source accounting item: the accounting item of the target record store and
// inventory group that answers it, named after it with the group's and store's symbols. Found among
// the node's accounting items of the same means, price index and unit price, or created as a copy.
class CEvidCounterItem
{
public:
    // The wording of the failures: the document the counter items are for.
    enum class EDirection
    {
        Receipt,
        Issue,
    };

    // Writes the copy of the source accounting item under the identifier and name into the group and
    // store, as a step of the parent command; the new key, or 0 when the copy refused (having said why).
    using ResourceCopy = std::function<long(CZyrTransaction& parent, long sourceKey, const QString& identifier,
                                            const QString& name, long group, long store)>;
    // The copy of a means accounting item, put in by the stock module's entry point; without it a
    // missing counter item cannot be created.
    static void SetResourceCopy(ResourceCopy copy);

    CEvidCounterItem(CZyrTransaction& command, EDirection direction, long store, long group);

    // The counter item's key; 0 when none is found and create is off. With create on, a missing one is
    // created, and one that cannot be found nor created fails.
    long FindOrCreateCounterItem(long sourceKey, bool create);
    // The group's symbol and the store's: what follows the dash in a counter item's identifier.
    QString GetResourceSymbol() const;

    // The identifier and name of the source accounting item last looked at, for the callers' messages.
    const QString& GetLastIdentifier() const { return m_strLastIdentifier; }
    const QString& GetLastName() const { return m_strLastName; }

    // The source identifier without an earlier suffix (a dash and two characters), cut so that the suffix
    // still fits the column's size.
    static QString BaseIdentifier(const QString& identifier, int suffixLength, int size);

private:
    QString DocumentWord() const;

    CZyrTransaction& m_command;
    EDirection m_direction;
    long m_nStore;
    long m_nGroup;
    QString m_strLastIdentifier;
    QString m_strLastName;
};
