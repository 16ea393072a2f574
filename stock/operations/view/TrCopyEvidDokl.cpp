/*
 * Copies a stock document with its texts, items and the links between the items, optionally with
 * the direction reversed. DoPrepare asks for the new identifier and checks it, and Exec then
 * writes the copy under that identifier. Exec goes from the texts to the document, then the items,
 * then the links, since each step needs keys made by the one before. The map from old to new item
 * keys ties the last two steps together.
 */
#include "stock/operations/view/TrCopyEvidDokl.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/util/TextHelpers.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/operations/view/EvidDoklCopyDialog.h"

#include <QWidget>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Zero, negative and null keys all count as no key.
bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

bool AskWithDialog(bool reverse, const QString& sourceIdentifier, int maxLength, QString& newIdentifier,
                   QObject* callingWindow)
{
    return CEvidDoklCopyDialog::Ask(reverse, sourceIdentifier, maxLength, newIdentifier,
                                    qobject_cast<QWidget*>(callingWindow));
}

} // namespace

// An empty ask function is replaced by the dialog, so m_ask can be called without a check.
CTrCopyEvidDokl::CTrCopyEvidDokl(long sourceKey, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_ask(ask ? std::move(ask) : Ask(&AskWithDialog))
{
}

bool CTrCopyEvidDokl::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsEvidDokl document;
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_nSourceKey);
    if (!document.Open())
        return false;
    if (document.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt evidenční doklad pro kopírování !"));
    const int maxLength = document.GetFieldPrecisionByName(QStringLiteral("IdeEvidDokl"));
    const QString sourceIdentifier = document.m_strIdeEvidDokl;
    const long kind = document.m_nKodEvidDokl;
    m_strNewIdentifier = document.ProposeIdentifier();
    // What is needed later was copied out above, because the same recordset is opened again below
    // with another filter.
    document.Close();

    // A refusal is raised as an error, so it ends the command with a message and not silently.
    if (!m_ask(m_bReverse, sourceIdentifier, maxLength, m_strNewIdentifier, GetCallingWindow()))
        ZyrThrowDbError(QStringLiteral("Kopírování bylo zrušeno !"));
    if (m_strNewIdentifier == sourceIdentifier)
        ZyrThrowDbError(QStringLiteral("Nebyl změněn identifikátor evidenčního dokladu !"));

    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // An identifier is taken only within the own node and the same kind of document: one already
    // used by another kind passes this check.
    document.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0) +
                       QStringLiteral(" AND ") +
                       SqlKeyTerm(QStringLiteral("KodEvidDokl"), QLatin1StringView(" = "), kind) +
                       QStringLiteral(" AND IdeEvidDokl = ") + SqlTextLiteral(m_strNewIdentifier));
    if (!document.Open())
        return false;
    if (!document.IsEOF())
        ZyrThrowDbError(QStringLiteral("Evidenční doklad s identifikátorem '") + ZyrQuotedValue(m_strNewIdentifier) +
                        QStringLiteral("' již existuje !"));
    return true;
}

bool CTrCopyEvidDokl::Exec()
{
    CRsEvidDokl document(GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_nSourceKey);
    document.OpenOrThrow();
    if (document.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt evidenční doklad, který se má kopírovat!"));

    // A missing text, or a text key that names no row, gives NULL in the copy.
    CRsEvidDoc texts(GetDatabase());
    const auto copyText = [&texts](long key) { return IsKey(key) ? texts.DuplicateRow(key) : kPseudoNullLong; };
    // The texts are duplicated while the document still stands on the source row, whose keys are
    // read here. The copy gets rows of its own, so a later change to its text does not alter the
    // source's.
    const long text = copyText(document.m_nEvidDocText);
    const long note = copyText(document.m_nEvidDocPozn);

    // The order matters: the source's values are loaded into the new row first and the identity is
    // reset, and only then are single fields changed, or the loaded values would overwrite them.
    document.AddNew();
    document.LoadCopiedValues(false);
    document.ResetIdentity();
    document.m_strIdeEvidDokl = m_strNewIdentifier;
    document.m_nEvidDocText = text;
    document.m_nEvidDocPozn = note;
    document.m_nSoub = kPseudoNullLong;
    document.m_strJeStavAkt.clear();
    CZyrDateTime today;
    today.SetToday();
    document.m_DatEvidDokl = today;
    document.m_Dat3 = today;
    document.m_Dat4 = today;
    // Both sides change places: a transfer from store 5 to store 8 becomes one from 8 to 5, with
    // the group, the place and the m_strJeOchr flags following their store.
    if (m_bReverse) {
        std::swap(document.m_nEvidSkladu, document.m_nEvidSkladu2);
        std::swap(document.m_nEvidInventSkup, document.m_nEvidInventSkup2);
        std::swap(document.m_strJeOchr1, document.m_strJeOchr2);
        std::swap(document.m_strZkrMista, document.m_strZkrMista2);
    }
    ZyrSaveCopiedRow(document);
    // Read after the save and before the close; every copied item refers to this key.
    m_nNewKey = document.GetKey();
    document.Close();

    CRsEvidDoklPol items(GetDatabase());
    items.InitializeWithoutLookups();
    items.SetFilter(SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nSourceKey));
    items.SetSort(QStringLiteral("nEvidDoklPol"));
    items.OpenOrThrow();
    // Only the keys are gathered here. Each item is then opened on its own, because its recordset
    // is turned to a new row to make the copy.
    std::vector<long> sourceItems;
    for (; !items.IsEOF(); items.MoveNextRow())
        sourceItems.push_back(items.m_nEvidDoklPol);
    items.Close();

    std::map<long, long> newKeys;
    // The first link from each item, in the order of the items.
    std::vector<std::pair<long, long>> links;
    for (const long sourceItem : sourceItems) {
        CRsEvidDoklPol item(GetDatabase());
        item.InitializeWithoutLookups();
        item.SetKeyFilter(sourceItem);
        item.OpenOrThrow();
        // An item that has gone since the keys were read is left out; it gets no entry in the map,
        // so its links are dropped too.
        if (item.IsEOF())
            continue;
        item.AddNew();
        item.LoadCopiedValues(false);
        item.ResetIdentity();
        item.m_nEvidDokl = m_nNewKey;
        // Reversing turns 0 into 1 and any other value into 0.
        if (m_bReverse)
            item.m_nZnam = item.m_nZnam == 0 ? 1 : 0;
        ZyrSaveCopiedRow(item);
        newKeys[sourceItem] = item.GetKey();

        CRsEvidDoklPolVaz link(GetDatabase());
        link.InitializeWithoutLookups();
        link.SetFilter(SqlKeyTerm(QStringLiteral("nEvidDoklPolOd"), QLatin1StringView(" = "), sourceItem));
        link.OpenOrThrow();
        // Kept with the source's keys for now, since the link may lead to an item that has not
        // been copied yet.
        if (!link.IsEOF())
            links.emplace_back(link.m_nEvidDoklPolOd, link.m_nEvidDoklPolDo);
    }

    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // By now every copied item is in the map. If items 11 and 12 became 21 and 22, the link 11 to
    // 12 is written as 21 to 22, or as 22 to 21 when reversed.
    for (const auto& [from, to] : links) {
        const auto newFrom = newKeys.find(from);
        const auto newTo = newKeys.find(to);
        // A link to an item outside the document has no counterpart in the copy; the others still do.
        if (newFrom == newKeys.end() || newTo == newKeys.end() || newFrom->second == 0 || newTo->second == 0)
            continue;
        CRsEvidDoklPolVaz link(GetDatabase());
        link.InitializeWithoutLookups();
        // No existing link is wanted; the recordset is opened only to add a row.
        link.SetEmptyFilter();
        link.OpenOrThrow();
        link.AddNew();
        link.m_nUzlu = param ? param->GetOwnNode() : 0;
        link.m_nEvidDoklPolOd = m_bReverse ? newTo->second : newFrom->second;
        link.m_nEvidDoklPolDo = m_bReverse ? newFrom->second : newTo->second;
        ZyrSaveCopiedRow(link);
    }
    return true;
}
