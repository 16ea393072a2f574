/*
 * Copies a chapter and its descendants below another chapter inside one transaction. Exec reads
 * both chapters with their documents into m_source and m_target, lists the whole subtree, and only
 * then inserts, one CTrCopyKpObjOne per row. A map from old to new keys, filled as rows are
 * inserted, gives each copy its parent, so parents have to come before children. The links and
 * overview rows of a chapter follow right after it, because they need its new key. Failures are
 * thrown instead of returned, which ends the run at the first one.
 */
#include "plan/kinds/TrCopyKpObj.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsUdal.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/TrCopyKpObjOne.h"
#include "plan/overview/RsKpTab.h"
#include "product/core/QelParam.h"

#include <QHash>
#include <vector>

namespace {

constexpr long kSubtreeRowset = 100;
constexpr long kChildRowset = 50;

// The measure kinds, whose links name a measure project of the document's event.
bool IsMeasureKind(long kind)
{
    return kind == 15 || kind == 34 || kind == 43 || kind == 52;
}

// Turns an unset key into 0, so that the rest of the copy can compare keys with == and > 0 without
// testing for unset values again.
long KeyOf(long value)
{
    return ZyrIsSetKey(value) ? value : 0;
}

// The keys of the rows of a chapter in a child table, read before any of them is copied.
template <typename TRecordset> std::vector<long> ChildKeys(CZyrDatabase* database, long nKpObj)
{
    TRecordset rows(database);
    rows.InitializeWithoutLookups();
    rows.SetMultiFetch(kChildRowset, rows.GetKeyColumn());
    rows.SetFilter(QStringLiteral("nKpObj = ") + QString::number(nKpObj));
    rows.OpenOrThrow();
    std::vector<long> keys;
    for (; !rows.IsEOF(); rows.MoveNextRow())
        keys.push_back(CZyrRecordset::TextToLong(rows.GetFieldText(0, true)));
    rows.Close();
    return keys;
}

// Runs a one-row copy; its failure fails the whole copy with its text.
void RunCopy(CZyrTransactionCopy& copy, const QString& fallback)
{
    // The fallback text only stands in when the copy reports no text of its own.
    copy.SetQuiet();
    if (!copy.Execute())
        ZyrThrowDbError(copy.GetErrorText().isEmpty() ? fallback : copy.GetErrorText());
}

} // namespace

CTrCopyKpObj::CTrCopyKpObj(long sourceKpObj, long targetKpObj, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nSource(sourceKpObj), m_nTarget(targetKpObj)
{
}

// Opens the chapter joined with its document and the document's event, and fills out from the
// single row. On false, out is left as it was. The filter names the table because the query spans
// more than one.
bool CTrCopyKpObj::ReadChapter(long nKpObj, SDocument& out)
{
    CRsKpObj chapter(GetDatabase());
    chapter.Initialize();
    chapter.m_pKp->Initialize();
    chapter.m_pKp->SetUsed();
    chapter.m_pKp->m_pUdal->Initialize();
    chapter.m_pKp->m_pUdal->SetUsed();
    chapter.SetFilter(QStringLiteral("KpObj.nKpObj = ") + QString::number(nKpObj));
    chapter.OpenOrThrow();
    if (chapter.IsEOF())
        return false;
    out.nKp = chapter.m_nKp;
    out.wbs = chapter.m_strWbsKpObj;
    out.label = chapter.GetLabel();
    const CRsKp& document = *chapter.m_pKp;
    out.nZpr = KeyOf(document.m_nZpr);
    out.nRes = KeyOf(document.m_nRes);
    out.nUzlu = KeyOf(document.m_nUzlu);
    // The measure project comes through the event, so a document without an event gets 0.
    out.nAnPrj = ZyrIsSetKey(document.m_nUdal) && document.m_pUdal ? KeyOf(document.m_pUdal->m_nAnPrj) : 0;
    chapter.Close();
    return true;
}

bool CTrCopyKpObj::Exec()
{
    if (!ReadChapter(m_nSource, m_source))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt kapitolu krizového plánu uvedenou v paměti !"));
    if (!ReadChapter(m_nTarget, m_target))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt kapitolu krizového plánu do které se má kopírovat !"));
    CQelParam* param = QelGetParam();
    const long ownNode = param ? param->GetOwnNode() : 0;
    // Data links are copied only if both documents belong to this node; chapters and overview rows
    // are copied either way.
    const bool ownDocuments = m_source.nUzlu == ownNode && m_target.nUzlu == ownNode;
    // With processors 5 and 9 the copies are given 9; with 5 and 5 they are given 0, which leaves
    // the processor of each row alone.
    const bool processorsDiffer = m_source.nZpr != m_target.nZpr;

    // The whole subtree first, parents before children: the outline number of a descendant is the
    // source's followed by a dot.
    struct SRow
    {
        long key;
        long parent;
        long kind;
    };
    std::vector<SRow> subtree;
    {
        CRsKpObj rows(GetDatabase());
        rows.InitializeWithoutLookups();
        rows.SetMultiFetch(kSubtreeRowset, QStringLiteral("nKpObjVys, KodTypuKpObj, WbsKpObj"));
        // The filter takes in the whole source document; the loop below narrows it to the subtree
        // by outline number.
        rows.SetFilter(QStringLiteral("nKp = ") + QString::number(m_source.nKp));
        rows.SetSort(QStringLiteral("WbsKpObj"));
        rows.OpenOrThrow();
        // The dot keeps siblings out: for a source 1.2 the row 1.2.1 passes, while 1.20 does not.
        const QString below = m_source.wbs + u'.';
        for (; !rows.IsEOF(); rows.MoveNextRow()) {
            const QString wbs = rows.GetFieldTextByName(QStringLiteral("WbsKpObj"), false, true);
            if (wbs != m_source.wbs && !wbs.startsWith(below))
                continue;
            subtree.push_back(
                {CZyrRecordset::TextToLong(rows.GetFieldText(0, true)),
                 KeyOf(CZyrRecordset::TextToLong(rows.GetFieldTextByName(QStringLiteral("nKpObjVys"), true))),
                 KeyOf(CZyrRecordset::TextToLong(rows.GetFieldTextByName(QStringLiteral("KodTypuKpObj"), true)))});
        }
        rows.Close();
    }
    if (subtree.empty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt kapitolu krizového plánu uvedenou v paměti !"));

    QHash<long, long> newKeys;
    // The first row is the source chapter, whose number is a prefix of the others. Mapping its old
    // parent to the target hangs the top copy there without a special case. For a target 90 and a
    // source 7 under 3, the map starts as 3 to 90; once 7 is copied as 120, its child 8 finds
    // parent 7 and goes under 120. A source without a parent uses the entry for key 0.
    newKeys.insert(subtree.front().parent, m_nTarget);
    // The order reset and the title apply to the top copy alone; both are cleared after the first
    // row.
    bool resetOrder = true;
    QString title = m_source.label;
    const QString notInserted = QStringLiteral("Nepodařilo se vložit kapitolu krizového plánu !");
    for (const SRow& row : subtree) {
        // A parent missing from the map means the row's parent was not copied before it, and the
        // whole copy stops. The iterator must not be used after the insert below, since inserting
        // into a QHash can invalidate it.
        const auto parent = newKeys.constFind(row.parent);
        if (parent == newKeys.constEnd())
            ZyrThrowDbError(QStringLiteral("Interní chyba v hledání při kopírování kapitoly krizového plánu !"));
        CTrCopyKpObjOne copy(this, ZyrRecordsetClassOf<CRsKpObj>(), row.key, m_target.nKp, parent.value(), resetOrder,
                             processorsDiffer ? m_target.nZpr : 0, title);
        RunCopy(copy, notInserted);
        resetOrder = false;
        title.clear();
        // A successful run is not enough: without a real new key the children could not be
        // attached.
        const long newKey = copy.GetNewKey();
        if (!copy.IsCopied() || newKey <= 0)
            ZyrThrowDbError(notInserted);
        // Overwritten on each pass, so after a copy of several chapters it holds the last
        // descendant's key, not that of the top copy.
        m_nLastNewKey = newKey;
        if (!newKeys.contains(row.key))
            newKeys.insert(row.key, newKey);
        if (ownDocuments)
            CopyDataLinks(row.key, newKey, row.kind);
        CopyOverviewRows(row.key, newKey);
    }
    return true;
}

void CTrCopyKpObj::CopyDataLinks(long oldKey, long newKey, long kind)
{
    // The links still hang on the old chapter, so they are looked up by the old key and written
    // with the new one.
    const std::vector<long> links = ChildKeys<CRsKpData>(GetDatabase(), oldKey);
    // One solver's document on either side is enough for this branch. With a target nRes of 4 the
    // first link alone is copied and pointed at the target's project, even if the source nRes is
    // 0; with a target nRes of 0 no link is copied.
    if (IsMeasureKind(kind) && (m_source.nRes > 0 || m_target.nRes > 0)) {
        // A solver's measure chapter names one measure: its event's solution.
        if (links.empty() || m_target.nRes <= 0)
            return;
        CTrCopyKpDataOne copy(this, ZyrRecordsetClassOf<CRsKpData>(), links.front(), newKey, m_target.nAnPrj);
        RunCopy(copy, QString());
        return;
    }
    for (const long link : links) {
        CTrCopyKpDataOne copy(this, ZyrRecordsetClassOf<CRsKpData>(), link, newKey);
        RunCopy(copy, QString());
    }
}

void CTrCopyKpObj::CopyOverviewRows(long oldKey, long newKey)
{
    for (const long row : ChildKeys<CRsKpTab>(GetDatabase(), oldKey)) {
        CTrCopyKpTabOne copy(this, ZyrRecordsetClassOf<CRsKpTab>(), row, newKey);
        RunCopy(copy, QString());
    }
}
