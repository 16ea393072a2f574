/*
 * Moves a recordset from row to row and keeps what hangs on it in step. In record mode Move goes
 * to the row, rereads its lookups through RereadLookup, requeries children and details through
 * SyncChild and then recomputes. In bulk mode a row is a place in the fetched rowset, held in
 * m_nRowsetIndex, and MoveBulkRow fetches again only past its end. The later functions count rows
 * through separate statements, and OpenWaiting reopens until rows appear or vanish.
 */
#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/platform/UserException.h"

void CZyrRecordset::SetAllFieldsNull()
{
    // A null field pointer stands for all fields. The dirty marks are taken off afterwards, so
    // these nulls do not count as edits to be saved.
    SetFieldNull(nullptr);
    SetFieldDirty(nullptr, false);
}

// Relies on the key being the first selected column, where ComposeSelect puts it unless only the
// select list is wanted.
long CZyrRecordset::FirstFieldAsKey()
{
    return TextToLong(GetFieldText(0, false, true));
}

void CZyrRecordset::RefreshComputed()
{
    // Lookups go first, so that this recordset's own calculation finds their computed fields
    // already up to date.
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed)
            lookup->RefreshComputed();
    }
    if (m_bComputed)
        CalculateFields();
}

void CZyrRecordset::Move(long nRows, FetchOrientation wFetchType)
{
    // Move(0) rereads the current row, and an empty recordset has none, so the base is not called
    // then.
    if (nRows != 0 || !(IsEOF() && IsBOF()))
        CRecordset::Move(nRows, wFetchType);
    if (m_d->m_bMultiFetch) {
        // A real move brings a new rowset, so the position starts again at its first row, while
        // Move(0) keeps it. Lookups and children are not synchronised in bulk mode.
        if (nRows != 0) {
            m_d->m_nRowsetIndex = 0;
            m_d->m_nRowNumber = 1;
            m_d->m_bRowFetched = true;
        }
        return;
    }
    const bool empty = IsEOF() && IsBOF();
    // Without this the members would still show the row that was current before the move.
    if (nRows != 0 && empty) {
        SetAllFieldsNull();
        ClearComputedFields();
    }
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed || lookup->m_d->m_pFkText)
            RereadLookup(lookup.get());
    }
    for (const auto& child : m_d->m_children)
        SyncChild(child.get(), nRows, wFetchType, false);
    for (const auto& detail : m_d->m_details)
        SyncChild(detail.get(), nRows, wFetchType, false);
    if (!empty)
        RefreshComputed();
}

// The lookup reads the row its master's foreign key names, by a key condition put in place of
// its base filter for this one open.
void CZyrRecordset::RereadLookup(CZyrRecordset* lookup, bool anew)
{
    const QString savedFilter = lookup->GetFilter();
    const QString savedBaseFilter = lookup->m_d->m_strBaseFilter;
    lookup->SetFilter(QString());
    bool changed = true;
    if (lookup->m_d->m_pFkText) {
        // Past the end there is no current row, so the foreign key held in the member is ignored.
        const QString value = IsEOF() ? QString() : *lookup->m_d->m_pFkText;
        lookup->m_d->m_strBaseFilter = lookup->m_d->m_strGuidColumn + QStringLiteral(" = ") + SqlTextLiteral(value);
        changed = value.isEmpty() || !lookup->m_d->m_pGuid || value != *lookup->m_d->m_pGuid;
    } else {
        const long value = IsEOF() || !lookup->m_d->m_pFkValue ? 0 : *lookup->m_d->m_pFkValue;
        lookup->m_d->m_strBaseFilter = lookup->m_d->m_strKeyColumn + QStringLiteral(" = ") + QString::number(value);
        // With the lookup on key 7, a foreign key of 7 needs only a reread, while 9 needs a query.
        // The null key is queried each time, and anew forces the query even for an equal key.
        changed = anew || value != lookup->GetKey() || value == m_nNullKey;
    }
    bool ok = true;
    if (!lookup->IsOpen())
        ok = lookup->Open();
    else if (changed)
        ok = lookup->Requery();
    else
        lookup->Move(0, FetchOrientation::Relative);
    // Put back before the throw, so that a failed read does not leave the one-row condition on the
    // lookup.
    lookup->SetFilter(savedFilter);
    lookup->m_d->m_strBaseFilter = savedBaseFilter;
    if (!ok)
        throw CUserException();
}

void CZyrRecordset::SyncChild(CZyrRecordset* child, long nRows, FetchOrientation wFetchType, bool lastRow)
{
    // A master at its end gives key 0. In bulk mode the key comes from the fetched row, not from
    // the member.
    const long masterKey = IsEOF() ? 0 : (m_d->m_bMultiFetch ? FirstFieldAsKey() : GetKey());
    child->SetFilter(SqlKeyTerm(child->GetSourceName() + QLatin1Char('.') + child->GetLinkColumn(),
                                QLatin1StringView(" = "), masterKey));
    // The open adds the child's base filter (and its join terms on Oracle) to the condition.
    const bool ok = child->IsOpen() ? child->Requery() : child->Open();
    if (!ok)
        throw CUserException();
    if (child->m_d->m_bIsDetail) {
        // The detail's row is read anew, and so are the rows its lookups show: a save may have renamed them.
        for (const auto& lookup : child->m_d->m_lookups) {
            if (lookup->m_d->m_bUsed)
                child->RereadLookup(lookup.get(), true);
        }
        return;
    }

    CZyrRecordset* subRecord = FindSubRecordOf(child);
    if (!subRecord)
        return;
    // Stays 0 when the sub-record is already open and the master has not moved, since its row is
    // then only reread.
    long key = 0;
    if (nRows != 0 || !subRecord->IsOpen()) {
        subRecord->SetFilter(QString());
        if (!child->m_d->m_bMultiFetch) {
            key = child->GetKey();
        } else if (wFetchType == FetchOrientation::Last && lastRow) {
            // The key of the last row can be read only by standing on it, so the child is moved
            // there and then back to its first row.
            child->MoveLastRow();
            key = child->FirstFieldAsKey();
            child->MoveFirstRow();
        } else {
            key = child->FirstFieldAsKey();
        }
    }
    if (!subRecord->IsOpen()) {
        subRecord->SetKeyFilter(key);
        if (!subRecord->Open())
            throw CUserException();
    } else if (nRows != 0) {
        subRecord->SetKeyFilter(key);
        subRecord->Requery();
    } else {
        // The key is still 0 on this path. If the reread row has gone, the sub-record is requeried
        // on that 0 and its fields are emptied.
        subRecord->Move(0, wFetchType);
        if (subRecord->IsDeleted() || subRecord->IsEOF()) {
            subRecord->SetKeyFilter(key);
            subRecord->Requery();
            subRecord->SetAllFieldsNull();
        }
    }
    if (key == 0 && nRows != 0)
        subRecord->SetAllFieldsNull();
}

// One row forward in bulk mode. The rowset ends at the rows fetched, so a short last rowset
// shows no rows beyond its end.
void CZyrRecordset::MoveBulkRow()
{
    // Master and children are walked side by side. A master with three child rows stays current
    // for three rows: two calls advance only the child, and the third takes the child past that
    // master and so moves the master too.
    if (m_d->m_bMergedChildren) {
        const long masterKey = FirstFieldAsKey();
        bool childOfSameMaster = false;
        for (const auto& child : m_d->m_children) {
            const int column =
                child->GetFetchColumnIndex(child->GetSourceName() + QLatin1Char('.') + child->m_d->m_strMasterColumn);
            auto belongs = [&] {
                return !child->IsEOF() && TextToLong(child->GetFieldText(column, false, true)) == masterKey;
            };
            // A child that is at its end or already on a later master waits where it is.
            if (!belongs())
                continue;
            child->MoveBulkRow();
            if (belongs())
                childOfSameMaster = true;
        }
        if (childOfSameMaster)
            return;
    }
    ++m_d->m_nRowsetIndex;
    ++m_d->m_nRowNumber;
    if (m_d->m_nRowsetIndex >= GetRowsFetched()) {
        // The base's Move is called directly, because this class's Move would set m_nRowNumber
        // back to 1 and the number has to run on across rowsets.
        CRecordset::Move(1, FetchOrientation::Next);
        m_d->m_nRowsetIndex = 0;
    }
    if (m_d->m_bRowNotify)
        OnRowChanged();
}

void CZyrRecordset::MoveNextRow()
{
    if (m_d->m_bHasBinary)
        m_d->m_textCache.clear();
    if (m_d->m_bMultiFetch) {
        MoveBulkRow();
        while (SkipRow() && !IsEOF())
            MoveBulkRow();
    } else {
        Move(1, FetchOrientation::Next);
    }
    m_d->m_bRowFetched = false;
    m_d->m_bRunStart = false;
}

void CZyrRecordset::MoveFirstRow()
{
    // Set before the test for emptiness, so it holds for an empty recordset as well.
    m_d->m_bRunStart = true;
    if (IsEOF() && IsBOF())
        return;
    if (m_d->m_bMultiFetch) {
        Move(1, FetchOrientation::First);
        m_d->m_nRowsetIndex = 0;
        m_d->m_nRowNumber = 1;
        if (m_d->m_bRowNotify)
            OnRowChanged();
        while (SkipRow() && !IsEOF() && !IsBOF())
            MoveBulkRow();
    } else {
        Move(1, FetchOrientation::First);
    }
    m_d->m_bRowFetched = true;
}

void CZyrRecordset::MoveLastRow()
{
    if (IsEOF() && IsBOF())
        return;
    if (m_d->m_bMultiFetch) {
        Move(-1, FetchOrientation::Last);
        // The last rowset may be short: its last row is the last one fetched.
        m_d->m_nRowsetIndex = GetRowsFetched() - 1;
        // Rows are numbered back from the last one: 0, then -1, -2 and so on for each row skipped.
        m_d->m_nRowNumber = 0;
        if (m_d->m_bRowNotify)
            OnRowChanged();
        while (SkipRow() && !IsEOF() && !IsBOF()) {
            --m_d->m_nRowsetIndex;
            --m_d->m_nRowNumber;
            // Stepping back from index 0 gives -1, so the previous rowset is fetched and the walk
            // goes on from its last row.
            if (m_d->m_nRowsetIndex < 0) {
                CRecordset::Move(-1, FetchOrientation::Prior);
                m_d->m_nRowsetIndex = GetRowsFetched() - 1;
            }
            if (m_d->m_bRowNotify)
                OnRowChanged();
        }
    } else {
        Move(-1, FetchOrientation::Last);
    }
    m_d->m_bRowFetched = false;
    m_d->m_bRunStart = false;
}

long CZyrRecordset::GetBookmark() const
{
    // With a rowset size of 100, index 7 of rowset 2 gives 207, and SetBookmark splits it again
    // into 207 / 100 = 2 and 207 % 100 = 7. The bookmark therefore holds only while the rowset
    // size stays the same.
    const long rowset = GetRowsetNumber();
    return m_d->m_bMultiFetch ? rowset * GetRowsetSize() + m_d->m_nRowsetIndex : rowset;
}

void CZyrRecordset::SetBookmark(long bookmark)
{
    if (m_d->m_bHasBinary)
        m_d->m_textCache.clear();
    if (!m_d->m_bMultiFetch) {
        MoveToRowset(bookmark);
        return;
    }
    MoveToRowset(bookmark / GetRowsetSize());
    m_d->m_nRowsetIndex = bookmark % GetRowsetSize();
}

// Supplies the row number and run state, which a bookmark does not carry.
void CZyrRecordset::SetRowPosition(long rowNumber, bool runStart)
{
    m_d->m_nRowNumber = rowNumber;
    m_d->m_bRunStart = runStart;
    m_d->m_bRowFetched = true;
    if (m_d->m_bMultiFetch && m_d->m_bRowNotify)
        OnRowChanged();
}

// ---- Counting and waiting.

long CZyrRecordset::CountWhere(const QString& condition)
{
    // The recordset's current filter plays no part, only its base filter and the given condition.
    const QString baseFilter = GetActiveBaseFilter();
    return SelectCount(*this, SqlAnd(baseFilter, condition));
}

long CZyrRecordset::CountAll()
{
    // Answers 0 without a table and -1 when the count could not be read.
    if (GetTableName().isEmpty())
        return 0;
    CZyrRecordset count(m_d->m_pZyrDatabase);
    count.SetMultiFetch(5, QStringLiteral("count(*)"));
    // Keeps the key column out of the select, and the next call keeps out the sort by it. Neither
    // goes with a bare count(*).
    count.SetSelectListOnly(true);
    count.DisableDefaultOrder();
    count.SetDefaultSQL(GetDefaultSQL());
    count.SetSourceName(GetSourceName());
    count.SetFilter(GetOpenBaseFilter());
    if (!count.Open() || count.IsEOF())
        return -1;
    return TextToLong(count.GetFieldText(1, false, true));
}

long CZyrRecordset::CountCurrent()
{
    if (GetTableName().isEmpty())
        return 0;
    CZyrRecordset count(m_d->m_pZyrDatabase);
    count.UseSqlOf(*this);
    count.SetMultiFetch(5, QStringLiteral("count(*)"));
    if (!count.Open() || count.IsEOF())
        return -1;
    // Both indexes lead to the first result column, because ResultColumn takes one off when only
    // the select list is fetched.
    return TextToLong(count.GetFieldText(count.IsSelectListOnly() ? 1 : 0, false, true));
}

long CZyrRecordset::CountOpenedRows() const
{
    // -1 tells the caller that this kind of open is not counted here.
    if (m_d->m_bMultiFetch || m_d->m_bExplicitSql || GetTableName().isEmpty())
        return -1;
    // The FROM and WHERE of the open itself.
    return SelectCountFrom(*this, GetTableName() + GetAliasKeyword() + GetSourceName(),
                           SqlAnd(GetFilter(), GetOpenBaseFilter()));
}

const CZyrClock& CZyrRecordset::GetClock() const
{
    return m_d->m_pClock ? *m_d->m_pClock : CZyrClock::System();
}

bool CZyrRecordset::OpenWaiting(long key, bool waitForRows)
{
    if (IsOpen())
        Close();
    // A key of 0 or less leaves the filter as the caller set it.
    if (key > 0)
        SetKeyFilter(key);
    if (!Open())
        return false;
    const CZyrClock& clock = GetClock();
    // Waiting for rows is met when the recordset is not empty, waiting for no rows when it is.
    auto met = [&] { return (IsEOF() && IsBOF()) != waitForRows; };
    // The first open is not a round, so there are at most kWaitRounds + 1 opens. The recordset
    // stays open after the last one, whether or not the wait was met.
    for (int round = 0; round < kWaitRounds && !met(); ++round) {
        Close();
        clock.WaitForNextSecond();
        if (!Open())
            return false;
    }
    return met();
}

bool CZyrRecordset::OpenWaitForRows(long key)
{
    return OpenWaiting(key, true);
}

bool CZyrRecordset::OpenWaitForNoRows(long key)
{
    return OpenWaiting(key, false);
}
