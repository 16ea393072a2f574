/*
 * Resolves a source accounting item to its counterpart in a given store and group. The search
 * reads the source row, returns it unchanged if it already stands there, and otherwise builds an
 * identifier from the source's base and the two symbols. Rows that match on node, means and price
 * are then tried by that base, and if none fits, the installed copy function may create one. The
 * function is shared by the whole process and has to be set before a creation is asked for, while
 * the last identifier and name belong to the single object.
 */
#include "stock/operations/EvidCounterItem.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/TrCopyAnZdrojeProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

#include <utility>

namespace {

// The static inside the function is built on first use, so setting the copy does not depend on the
// order in which other statics start. It stays empty until SetResourceCopy fills it.
CEvidCounterItem::ResourceCopy& InstalledCopy()
{
    static CEvidCounterItem::ResourceCopy copy;
    return copy;
}

bool IsKey(long key)
{
    // Zero, negative numbers and the pseudo-null all count as a missing key.
    return key > 0 && key != kPseudoNullLong;
}

QString SourceText(const QString& identifier, const QString& name)
{
    return QStringLiteral("Ident. zdroje: '") + identifier + QStringLiteral("'\nNázev zdroje: '") + name +
           QStringLiteral("' !");
}

// The term of a key column; a missing value fails with its own text.
QString KeyTerm(const QString& column, long key, const char16_t* missing)
{
    // The check comes before the term is built, so a missing key never reaches the SQL text. The
    // result begins with AND and therefore has to follow another term.
    if (!IsKey(key))
        ZyrThrowDbError(QString::fromUtf16(missing));
    return QStringLiteral(" AND ") + SqlKeyTerm(column, QLatin1StringView(" = "), key);
}

} // namespace

void CEvidCounterItem::SetResourceCopy(ResourceCopy copy)
{
    InstalledCopy() = std::move(copy);
}

// The command is held by reference and must outlive this object.
CEvidCounterItem::CEvidCounterItem(CZyrTransaction& command, EDirection direction, long store, long group)
    : m_command(command), m_direction(direction), m_nStore(store), m_nGroup(group)
{
}

QString CEvidCounterItem::DocumentWord() const
{
    return m_direction == EDirection::Receipt ? QStringLiteral("příjemky") : QStringLiteral("výdejky");
}

QString CEvidCounterItem::BaseIdentifier(const QString& identifier, int suffixLength, int size)
{
    // With a suffix of 3 and a column size of 5, "ABC-12" first loses "-12" and then shrinks from
    // "ABC" to "AB", as 3 + 3 exceeds 5. An identifier of three characters or fewer keeps its dash
    // part, and just one earlier suffix is taken off.
    QString base = identifier;
    if (base.size() > 3 && base.at(base.size() - 3) == u'-')
        base.chop(3);
    // A size of 0 means no limit. A suffix as long as the column leaves an empty base.
    if (size > 0 && base.size() + suffixLength > size)
        base.truncate(std::max(0, size - suffixLength));
    return base;
}

QString CEvidCounterItem::GetResourceSymbol() const
{
    // The group is read before the store, so its failure is reported first when both symbols are
    // missing. A missing row and an empty symbol fail alike; for a missing row the name in the
    // message is empty.
    CRsEvidInventSkup group(m_command.GetDatabase());
    group.InitializeWithoutLookups();
    group.SetKeyFilter(m_nGroup);
    group.OpenOrThrow();
    const QString groupSymbol = group.IsEOF() ? QString() : group.m_strSymZdroje;
    if (groupSymbol.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít symbol pro ident. zdroje (první) v inventurní skupině: \n"
                                       "Název inventurní skupiny: '") +
                        (group.IsEOF() ? QString() : group.m_strNazEvidInventSkup) + QStringLiteral("' !"));
    CRsEvidSklady store(m_command.GetDatabase());
    store.InitializeWithoutLookups();
    store.SetKeyFilter(m_nStore);
    store.OpenOrThrow();
    const QString storeSymbol = store.IsEOF() ? QString() : store.m_strSymZdroje;
    if (storeSymbol.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít symbol pro ident. zdroje (druhý) v evidenčním skladu: \n"
                                       "Název evidenčního skladu: '") +
                        (store.IsEOF() ? QString() : store.m_strNazEvidSkladu) + QStringLiteral("' !"));
    return groupSymbol + storeSymbol;
}

long CEvidCounterItem::FindOrCreateCounterItem(long sourceKey, bool create)
{
    // Emptied first, so that a source that does not exist leaves no names from an earlier call.
    m_strLastIdentifier.clear();
    m_strLastName.clear();
    CRsAnZdroje source(m_command.GetDatabase());
    source.Initialize();
    // Marked as used before the unused lookups are removed, which keeps the means joined.
    source.m_pProstr->SetUsed();
    source.RemoveUnusedLookups();
    source.SetKeyFilter(sourceKey);
    source.SetSort(QStringLiteral("nAnZdroje DESC"));
    source.OpenOrThrow();
    long result = 0;
    if (!source.IsEOF()) {
        m_strLastIdentifier = source.m_strIdeAnZdroje;
        m_strLastName = source.m_strNazAnZdroje;
        // The source is its own counterpart here, and returns before symbols and prices are
        // demanded of it.
        if (source.m_nEvidSkladu == m_nStore && source.m_nEvidInventSkup == m_nGroup)
            return sourceKey;
        // Symbols "1" and "2" give the suffix "-12", three characters that BaseIdentifier
        // reserves.
        const QString suffix = QLatin1Char('-') + GetResourceSymbol();
        const QString base = BaseIdentifier(source.m_strIdeAnZdroje, int(suffix.size()),
                                            source.GetFieldPrecisionByName(QStringLiteral("IdeAnZdroje")));
        const QString identifier = base + suffix;
        const QString name = CTrCopyAnZdrojeProstr::ProposedName(
            source.m_strNazAnZdroje, base, identifier, source.GetFieldPrecisionByName(QStringLiteral("NazAnZdroje")));

        // The node term opens the filter without AND. The checks that follow raise an error for
        // missing data even when create is off.
        QString filter = SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), source.m_nUzlu);
        filter += KeyTerm(QStringLiteral("nProstr"), source.m_nProstr, u"Ve zdroji není uveden prostředek!");
        filter += KeyTerm(QStringLiteral("nEvidSkladu"), m_nStore, u"Ve zdroji není uveden evidenční sklad!");
        filter += KeyTerm(QStringLiteral("nEvidInventSkup"), m_nGroup, u"Ve zdroji není uvedena inventurní skupina!");
        if (source.IsFieldNull(&source.m_nCenIndex))
            ZyrThrowDbError(QStringLiteral("Ve zdroji není uveden cenový index!"));
        filter += QStringLiteral(" AND ") +
                  SqlKeyTerm(QStringLiteral("CenIndex"), QLatin1StringView(" = "), source.m_nCenIndex);
        if (source.m_strCenJedn.isEmpty())
            ZyrThrowDbError(QStringLiteral("Ve zdroji není uvedena cena!"));
        filter += QStringLiteral(" AND CenJedn = ") + SqlNumberText(source.m_strCenJedn);

        CRsAnZdroje candidates(m_command.GetDatabase());
        candidates.InitializeWithoutLookups();
        candidates.SetFilter(filter);
        candidates.SetSort(QStringLiteral("nAnZdroje DESC"));
        candidates.OpenOrThrow();
        // The highest key is tried first and the first match ends the search. Only the beginning
        // of the identifier is compared, not the suffix.
        for (; !candidates.IsEOF() && result == 0; candidates.MoveNextRow())
            if (candidates.m_strIdeAnZdroje.startsWith(base))
                result = candidates.m_nAnZdroje;

        if (result == 0 && create) {
            // With no function installed, or one that returns 0, the result stays 0 and the error
            // below is raised.
            if (const ResourceCopy& copy = InstalledCopy())
                result = copy(m_command, sourceKey, identifier, name, m_nGroup, m_nStore);
        }
    }
    if (result == 0 && create)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít ani vytvořit správný zdroj ") + DocumentWord() +
                        QStringLiteral(" pro zdroj prostředku: \n") + SourceText(m_strLastIdentifier, m_strLastName));
    return result;
}
