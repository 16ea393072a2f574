#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrWritersLock.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/data/recordset/ZyrRowValues.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/util/TextHelpers.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr int kOutlineOrderDigits = 5;
constexpr qsizetype kMaxTextLength = 255;

bool IsDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool CZyrRecordset::CanFollowMaster() const
{
    // A text recordset keeps its own record states over its rows.
    if (IsTextRecordset())
        return true;
    return IsOpen() && !m_d->m_bMultiFetch && (IsEmptyResult() || (!IsEOF() && !IsBOF()));
}

// ---- Starting a record.

void CZyrRecordset::AddNew()
{
    if (m_d->m_bMultiFetch || m_d->m_bReadOnly)
        return;
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed && lookup->CanFollowMaster())
            lookup->AddNew();
    }
    for (const auto& subRecord : m_d->m_subRecords) {
        if (subRecord->m_d->m_bIsSubRecord && subRecord->CanFollowMaster())
            subRecord->AddNew();
    }
    for (const auto& detail : m_d->m_details) {
        if (detail->m_d->m_bIsDetail && detail->CanFollowMaster())
            detail->AddNew();
    }
    for (const auto& child : m_d->m_children) {
        if (child->m_d->m_bIsChild && child->CanFollowMaster())
            child->AddNew();
    }
    if (m_d->m_bCopyMode)
        m_d->m_nCopySourceKey = GetKey();
    CRecordset::AddNew();
    ClearComputedFields();
    SetDefaultValues();
}

void CZyrRecordset::AddNewMarked()
{
    AddNew();
    m_d->m_bAddNewMarked = true;
}

void CZyrRecordset::SetDefaultValues()
{
    if (m_d->m_pOrder)
        *m_d->m_pOrder = m_nNullKey;
}

void CZyrRecordset::Edit()
{
    if (m_d->m_bMultiFetch || m_d->m_bReadOnly)
        return;
    SyncLookupToMaster();
    if (CRecordset::CanUpdate() && !IsDeleted()) {
        for (const auto& lookup : m_d->m_lookups) {
            if (lookup->m_d->m_bUsed && lookup->CanFollowMaster())
                lookup->Edit();
        }
        for (const auto& subRecord : m_d->m_subRecords) {
            if (subRecord->CanFollowMaster())
                subRecord->Edit();
        }
    }
    for (const auto& detail : m_d->m_details) {
        if (detail->CanFollowMaster())
            detail->Edit();
    }
    for (const auto& child : m_d->m_children) {
        if (child->CanFollowMaster())
            child->Edit();
    }

    if (m_d->m_bIsSubRecord && IsEmptyResult()) {
        if (m_nEditMode != addnew)
            AddNewMarked();
        return;
    }
    if (IsEmptyResult()) {
        if (m_nEditMode == addnew)
            return;
        if (m_d->m_pMaster && m_d->m_bUsed && m_d->m_pFkValue && GetKey() == m_nNullKey && *m_d->m_pFkValue != GetKey())
            m_d->m_pMaster->RereadLookup(this);
        if (IsEmptyResult()) {
            AddNew();
            return;
        }
    }
    if (m_nEditMode == noMode) {
        CRecordset::Edit();
        AfterEdit();
    }
}

// ---- Writing a record.

bool CZyrRecordset::BeforeSave()
{
    if (m_d->m_bGenerateKey && m_d->m_pKey && (*m_d->m_pKey == 0 || *m_d->m_pKey == m_nNullKey) &&
        IsFieldDirty(nullptr)) {
        *m_d->m_pKey = SelectMaxKey() + 1;
        m_d->m_nKeyGiven = *m_d->m_pKey;
        m_d->m_bKeyGenerated = true;
    }
    if (HasGuidColumn() && m_d->m_pGuid->isEmpty() && IsFieldDirty(nullptr))
        *m_d->m_pGuid = NewGuidString();
    if (IsTreeTable())
        ComputeOutlineNumber();
    return true;
}

bool CZyrRecordset::IsGeneratedKeyTaken()
{
    if (m_nEditMode != addnew || !m_d->m_bKeyGenerated)
        return false;
    // Another writer took the same MAX + 1 when a row with the key is there now.
    return SelectCount(*this, SqlKeyTerm(m_d->m_strKeyColumn, QLatin1StringView("="), *m_d->m_pKey)) > 0;
}

bool CZyrRecordset::TakeFreeValuesAgain(const CZyrUniqueRule* refused)
{
    // The identifier the save's numbering gave, numbered again as the table stands now; false when the row holds
    // another one or the new number is the same.
    const auto numberAgain = [this] {
        QString* member = NumberedMember();
        if (!member)
            return false;
        const CZyrRecordsetPrivate::SNumbering numbering = *m_d->m_numbering;
        const QScopedValueRollback parent(m_d->m_numberedParent, numbering.parent);
        *member = AutoIdentifierWithin(numbering.condition, numbering.column, numbering.minWidth, numbering.prefix);
        return *member != numbering.given;
    };
    if (IsGeneratedKeyTaken()) {
        *m_d->m_pKey = SelectMaxKey() + 1;
        m_d->m_nKeyGiven = *m_d->m_pKey;
        // The identifier was numbered from the same view that missed the other writer's rows, which may hold it
        // where no index guards it.
        numberAgain();
        return true;
    }
    return refused && m_d->m_numbering && m_d->m_numbering->column == refused->textColumn && numberAgain();
}

void CZyrRecordset::GiveBackTakenValues()
{
    // A refused row keeps nothing the save handed it: the key and the identifier are taken again, as the table stands
    // then, when the row is saved once more.
    if (m_nEditMode == addnew && m_d->m_bKeyGenerated && m_d->m_pKey) {
        *m_d->m_pKey = m_nNullKey;
        m_d->m_nKeyGiven = 0;
        m_d->m_bKeyGenerated = false;
    }
    if (QString* member = NumberedMember())
        member->clear();
    m_d->m_numbering.reset();
}

QString* CZyrRecordset::NumberedMember() const
{
    const std::optional<CZyrRecordsetPrivate::SNumbering>& numbering = m_d->m_numbering;
    if (m_nEditMode != addnew || !numbering)
        return nullptr;
    const auto column = std::ranges::find(m_d->m_columns, numbering->column, &CZyrColumn::name);
    if (column == m_d->m_columns.end())
        return nullptr;
    auto* member = static_cast<QString*>(column->member);
    return *member == numbering->given ? member : nullptr;
}

// What a save may change in one recordset of a record's family.
struct CZyrSaveState::SRecordset
{
    CZyrRecordset* set;
    CRecordset::SEditState buffer;
    long keyGiven;
    long replacedKey;
    long copySourceKey;
    bool keyGenerated;
    bool rowWritten;
    bool copyMode;
    bool addNewMarked;
    std::optional<CZyrRecordsetPrivate::SNumbering> numbering;
};

CZyrSaveState::CZyrSaveState() = default;
CZyrSaveState::~CZyrSaveState() = default;
CZyrSaveState::CZyrSaveState(CZyrSaveState&&) noexcept = default;
CZyrSaveState& CZyrSaveState::operator=(CZyrSaveState&&) noexcept = default;

CZyrSaveState CZyrRecordset::TakeSaveState()
{
    CZyrSaveState state;
    const std::function<void(CZyrRecordset&)> take = [&state, &take](CZyrRecordset& set) {
        const CZyrRecordsetPrivate& d = *set.m_d;
        state.m_recordsets.push_back({&set, set.TakeEditState(), d.m_nKeyGiven, d.m_nReplacedKey, d.m_nCopySourceKey,
                                      d.m_bKeyGenerated, d.m_bRowWritten, d.m_bCopyMode, d.m_bAddNewMarked,
                                      d.m_numbering});
        for (const auto* rows : {&d.m_lookups, &d.m_subRecords, &d.m_details, &d.m_children}) {
            for (const auto& row : *rows)
                take(*row);
        }
    };
    take(*this);
    return state;
}

void CZyrRecordset::PutSaveState(const CZyrSaveState& state)
{
    for (const CZyrSaveState::SRecordset& was : state.m_recordsets) {
        CZyrRecordsetPrivate& d = *was.set->m_d;
        was.set->PutEditState(was.buffer);
        d.m_nKeyGiven = was.keyGiven;
        d.m_nReplacedKey = was.replacedKey;
        d.m_nCopySourceKey = was.copySourceKey;
        d.m_bKeyGenerated = was.keyGenerated;
        d.m_bRowWritten = was.rowWritten;
        d.m_bCopyMode = was.copyMode;
        d.m_bAddNewMarked = was.addNewMarked;
        d.m_numbering = was.numbering;
        // A memo told of the rows the undone writes made would answer by them.
        if (d.m_pTableMemo)
            d.m_pTableMemo->Forget();
    }
}

bool CZyrRecordset::UpdateAsOneUnit()
{
    CZyrDatabase* database = m_d->m_pZyrDatabase;
    if (!database || !database->IsOpen())
        return Update();
    const CZyrSaveState before = TakeSaveState();
    CZyrTransactionScope unit(*database);
    try {
        const bool written = Update();
        unit.Commit();
        return written;
    } catch (...) {
        unit.Rollback();
        PutSaveState(before);
        throw;
    }
}

bool CZyrRecordset::WriteRow(const std::function<void()>& check)
{
    // A few writers at once may each take the same next value: enough tries for them.
    constexpr int kWriteAttempts = 8;
    for (int attempt = 1;; ++attempt) {
        try {
            // Asked before every try: a key or a number taken again may meet any rule anew.
            if (check)
                check();
            return CRecordset::Update();
        } catch (const CDBException& e) {
            if (ZyrDbFailureOf(e) != EZyrDbFailure::Duplicate)
                throw;
            // The row another writer stored meanwhile is not in the memo: its answers are read again.
            if (CZyrTableMemo* memo = RunMemo())
                memo->Forget();
            const CZyrUniqueRule* refused = RefusedRule(e);
            if (attempt < kWriteAttempts && TakeFreeValuesAgain(refused))
                continue;
            if (refused)
                ReportDuplicate();
            throw;
        }
    }
}

long CZyrRecordset::WrittenKey(bool addedAsLookup)
{
    if (addedAsLookup)
        return m_d->m_nKeyGiven;
    // The key member holds the key of an edited or generated row; a key the database gives is
    // found by the row's unique condition.
    if (m_d->m_pKey && *m_d->m_pKey != m_nNullKey && *m_d->m_pKey != 0)
        return *m_d->m_pKey;
    return FindUniqueMatch();
}

bool CZyrRecordset::SaveFamily(bool addedAsLookup)
{
    std::vector<CZyrRecordset*> family;
    for (const auto& subRecord : m_d->m_subRecords) {
        if (!subRecord->m_d->m_bReadOnly)
            family.push_back(subRecord.get());
    }
    for (const auto& detail : m_d->m_details) {
        if (!detail->m_d->m_bReadOnly)
            family.push_back(detail.get());
    }
    for (const auto& child : m_d->m_children) {
        if (!child->m_d->m_bReadOnly && child->IsTextRecordset())
            family.push_back(child.get());
    }
    if (family.empty())
        return true;
    const long key = WrittenKey(addedAsLookup);
    bool ok = true;
    for (CZyrRecordset* member : family) {
        if (member->m_pMasterKey)
            *member->m_pMasterKey = key;
        ok = member->Update() && ok;
    }
    return ok;
}

bool CZyrRecordset::Update()
{
    m_d->m_bRowWritten = false;
    m_d->m_numbering.reset();
    if (m_d->m_bMultiFetch || m_d->m_bReadOnly)
        return true;
    const bool wasAdding = m_nEditMode == addnew;
    if (m_d->m_bCopyMode && !PrepareCopy())
        return false;
    const bool asLookup = m_d->m_pMaster && m_d->m_bUsed;
    // Decided before any hook of the class may change the row: a stored row left alone is linked as it is,
    // neither written again nor copied.
    if (asLookup && IsStoredLookupLeftAlone()) {
        m_d->m_nReplacedKey = 0;
        // The rows it links are left alone too, and their own rows saved with them.
        for (const auto& lookup : m_d->m_lookups) {
            if (lookup->m_d->m_bUsed)
                lookup->Update();
        }
        CancelUpdate();
        SetLookupKey(GetKey());
        SaveFamily(false);
        RefreshComputed();
        return true;
    }
    // A row of another node is never written, and what was typed stays for the caller to show.
    if (!asLookup && m_nEditMode != noMode && !IsOwnRow())
        return false;
    m_d->m_bKeyGenerated = false;

    bool ok = CanUpdate();
    if (ok) {
        for (const auto& lookup : m_d->m_lookups) {
            if (lookup->m_d->m_bUsed)
                lookup->Update();
        }
    }
    // A link detail whose lookup links no row stands for nothing: a stored one goes, a new one is not written.
    if (ok && m_d->m_pLinkOf && !ZyrIsSetKey(*m_d->m_pLinkOf->m_d->m_pFkValue)) {
        const bool stored = m_nEditMode == edit;
        CancelUpdate();
        if (stored)
            Delete();
        return true;
    }
    BeforeWrite();

    if (asLookup) {
        if (ok)
            ok = UpdateAsLookup();
    } else {
        QString classCondition;
        CZyrRecordsetPrivate::SBoundCondition classBound;
        bool checkDuplicates = false;
        if (m_d->m_bCheckUnique) {
            m_d->m_strUniqueCondition.clear();
            DefineUniqueKey();
            classCondition = m_d->m_strUniqueCondition;
            classBound = m_d->m_uniqueBound;
            m_d->m_strUniqueCondition.clear();
            AddGuidKey();
            checkDuplicates = !classCondition.isEmpty() && classCondition != m_d->m_strUniqueCondition;
        }
        // Where the save's own check holds a rule, no other writer of the table numbers, checks and writes between
        // this one's check and its commit; what the wait let it write meanwhile is read again.
        std::optional<CZyrWritersLock> writers;
        if (m_d->m_bCheckUnique && m_nEditMode != noMode && (checkDuplicates || wasAdding)) {
            try {
                writers.emplace(*m_d->m_pZyrDatabase, GetTableName());
            } catch (CDBException&) {
                AfterUpdate(false);
                throw;
            }
            if (CZyrTableMemo* memo = RunMemo(); memo && writers->Waited())
                memo->Forget();
        }
        if (!BeforeSave()) {
            CancelUpdate();
        } else {
            bool unidentified = false;
            if (!m_d->m_subRecords.empty() || !m_d->m_details.empty() || m_d->m_bIsSubRecord || m_d->m_bIsDetail ||
                m_d->m_bCopyMode) {
                m_d->m_strUniqueCondition.clear();
                DefineUniqueKey();
                unidentified = (m_d->m_bIsSubRecord || m_d->m_bIsDetail) && m_d->m_strUniqueCondition.isEmpty();
            }
            const QString rowCondition = m_d->m_strUniqueCondition;
            const CZyrRecordsetPrivate::SBoundCondition rowBound = m_d->m_uniqueBound;
            try {
                // A sub-record or detail with nothing that identifies it has nothing to write, unless the user typed
                // into it: what was typed is not dropped without a word.
                if (unidentified) {
                    RefuseTypedWithoutIdentity();
                    m_nEditMode = noMode;
                }
                if (m_nEditMode != noMode) {
                    const auto check = [&] {
                        if (!checkDuplicates)
                            return;
                        m_d->m_strUniqueCondition = classCondition;
                        m_d->m_uniqueBound = classBound;
                        const long other = FindUniqueMatch(
                            m_d->m_pKey && GetKey() != m_nNullKey ? std::optional(GetKey()) : std::nullopt);
                        m_d->m_strUniqueCondition = rowCondition;
                        m_d->m_uniqueBound = rowBound;
                        if (other != m_nNullKey)
                            ReportDuplicate(other);
                    };
                    m_d->m_bRowWritten = WriteRow(check);
                    if (!m_d->m_bRowWritten)
                        m_nEditMode = noMode;
                    // The run's memo reads what the row holds now: the rest of its transaction sees it.
                    else if (CZyrTableMemo* memo = RunMemo(); memo && GetKey() != m_nNullKey && GetKey() != 0)
                        memo->RowWritten(GetKey());
                }
                AfterUpdate(ok);
                if (m_d->m_bCopyMode) {
                    if (m_d->m_pKey)
                        *m_d->m_pKey = WrittenKey(false);
                    m_d->m_bCopyMode = false;
                    AfterCopy();
                }
            } catch (CDBException& e) {
                GiveBackTakenValues();
                TranslateError(e.m_strError);
                AfterUpdate(false);
                throw;
            }
        }
    }

    const bool familyOk = SaveFamily(asLookup && wasAdding);
    if (!wasAdding)
        RefreshComputed();
    if (asLookup)
        return true;
    DeleteReplacedLookupRows();
    return familyOk;
}

void CZyrRecordset::MarkTyped(void* member)
{
    m_d->m_typed.insert(member);
}

void CZyrRecordset::ForgetTyped()
{
    m_d->m_typed.clear();
    for (const auto* rows : {&m_d->m_lookups, &m_d->m_subRecords, &m_d->m_details}) {
        for (const auto& row : *rows)
            row->ForgetTyped();
    }
}

void CZyrRecordset::RefuseTypedWithoutIdentity()
{
    // A field emptied is no value typed.
    if (std::ranges::none_of(m_d->m_typed, [this](void* member) { return !IsFieldNull(member); }))
        return;
    // Only a field the form shows can be filled: a column it names.
    for (const CZyrColumn& column : m_d->m_columns) {
        if (column.member != m_d->m_pKey && column.member != m_d->m_pGuid && column.member != m_pMasterKey &&
            IsColumnNamed(column.name) && IsFieldNull(column.member) && BuildUniqueFilter(column.member))
            throw CZyrFieldRequired(GetColumnCaption(column.name), column.member);
    }
}

bool CZyrRecordset::UpdateAsLookup()
{
    // A lookup by a GUID text only links its master; it is never written from there.
    if (!m_d->m_pFkValue)
        return true;
    const long oldKey = GetKey();
    m_d->m_nReplacedKey = 0;
    m_d->m_strUniqueCondition.clear();
    m_d->m_identifierAlternative.reset();
    // Decided before the class's hook may make up an identifier from what the row it showed left in it.
    const bool emptied = IsReleasedAndEmptied();
    BeforeLookupSave();

    // Nothing identifies a row: the reference is dropped, and no row is made for it.
    if (emptied || IdentifiesNoRow()) {
        const long linked = *m_d->m_pFkValue;
        UnlinkLookup(false);
        if (m_d->m_pKey && oldKey != m_nNullKey)
            m_d->m_nReplacedKey = oldKey;
        else if (emptied && ZyrIsSetKey(linked))
            m_d->m_nReplacedKey = linked;
        return true;
    }
    m_d->m_strUniqueCondition.clear();
    m_d->m_identifierAlternative.reset();
    DefineUniqueKey();

    long key = *m_d->m_pFkValue;
    if ((key == m_nNullKey || !IsLookupUpdate()) && IsLookupFind()) {
        key = FindLookupMatch();
        if (key == 0)
            return false;
    }
    if (key == m_nNullKey) {
        if (!IsLookupInsert()) {
            const QString denied =
                ZyrLoadString(kStrLookupInsertDenied) + ZyrTableCaption(GetTableName()) + QStringLiteral("' !");
            // What the user typed is refused by its field.
            if (IsTypedAlone(m_d->m_pIdentifier))
                throw CZyrNotInCodeList(denied, m_d->m_pIdentifier);
            ZyrThrowDbError(denied);
        }
        if (!IsLookupUpdate() && oldKey != m_nNullKey)
            m_d->m_nReplacedKey = oldKey;
        key = InsertAsLookupRow();
        if (key == 0)
            return false;
        // Another lookup of the table may write a row of it before the master commits.
        if (CZyrTableMemo* memo = RunMemo())
            memo->RowWritten(key);
        // The lookup stands on the row it wrote, as on any row it links: its key, a later edit and what an undo
        // restores are that row's.
        if (m_d->m_pKey)
            ReopenAtKey(key);
    } else if (!IsLookupUpdate()) {
        if (oldKey != m_nNullKey)
            m_d->m_nReplacedKey = oldKey;
        // Cancelled first: the values the form put into the edit would otherwise give way to those
        // read before it, and a save retried without the form's exchange would find no row by them.
        CancelUpdate();
        if (key != GetKey())
            ReopenAtKey(key);
    } else {
        // A row picked into the edit of the row linked before is the picked one, written as an edit of it.
        const SqlValue edited = m_nEditMode == edit ? TakeEditState().rowKey : SqlValue();
        const bool editsAnotherRow = std::holds_alternative<qint64>(edited) && std::get<qint64>(edited) != key;
        if (m_nEditMode == addnew || editsAnotherRow) {
            // A stored row in a lookup that was being added is that row, written as an edit of it,
            // never inserted: a row picked for a new master with all the lookup holds now, a row
            // that the typed values identify with what was typed.
            const bool picked = key == GetKey();
            const CZyrRowValues held = ZyrTakeRowValues(*this);
            std::vector<bool> typed;
            for (const CZyrColumn& column : GetColumns())
                typed.push_back(column.member != m_d->m_pKey && column.member != m_d->m_pGuid &&
                                IsFieldDirty(column.member));
            CancelUpdate();
            ReopenAtKey(key);
            if (!IsEOF()) {
                Edit();
                CZyrRowValues values = ZyrTakeRowValues(*this);
                for (size_t i = 0; i < values.size() && i < held.size(); ++i) {
                    if (picked || typed[i])
                        values[i] = held[i];
                }
                ZyrPutRowValues(*this, values);
            }
        } else if (key != GetKey()) {
            ReopenAtKey(key);
        }
        try {
            if (BeforeSave() && m_nEditMode != noMode) {
                m_d->m_bRowWritten = WriteRow();
                if (!m_d->m_bRowWritten)
                    CancelUpdate();
                else if (CZyrTableMemo* memo = RunMemo())
                    memo->RowWritten(key);
                AfterUpdate(m_d->m_bRowWritten);
            }
        } catch (CDBException& e) {
            CancelUpdate();
            AfterUpdate(false);
            TranslateError(e.m_strError);
            throw;
        }
    }
    SetLookupKey(key);
    return true;
}

long CZyrRecordset::OtherWritersRow(const CDBException& refusal)
{
    const bool duplicate =
        ZyrDbFailureOf(refusal) == EZyrDbFailure::Duplicate ||
        refusal.m_strError.startsWith(ZyrLoadString(kStrDuplicateRecord).section(QLatin1Char('\n'), 0, 0));
    if (!duplicate || !IsLookupFind())
        return m_nNullKey;
    m_d->m_strUniqueCondition.clear();
    m_d->m_identifierAlternative.reset();
    DefineUniqueKey();
    const long found = FindLookupMatch();
    return found == 0 ? m_nNullKey : found;
}

bool CZyrRecordset::IsStoredLookupLeftAlone() const
{
    if (!m_d->m_pFkValue || !m_d->m_pKey || !ZyrIsSetKey(GetKey()) || *m_d->m_pFkValue != GetKey() || !IsRowUnchanged())
        return false;
    // A row it links may be new or changed, and with it the reference this row holds.
    return std::ranges::all_of(m_d->m_lookups, [](const std::unique_ptr<CZyrRecordset>& lookup) {
        if (!lookup->m_d->m_bUsed || !lookup->m_d->m_pFkValue)
            return true;
        if (lookup->IsStoredLookupLeftAlone())
            return true;
        return !ZyrIsSetKey(*lookup->m_d->m_pFkValue) && !lookup->IsAdding() && lookup->IsRowUnchanged();
    });
}

bool CZyrRecordset::IsReleasedAndEmptied() const
{
    if (m_nEditMode != edit || !m_d->m_pKey || ZyrIsSetKey(*m_d->m_pKey))
        return false;
    // A reference to a row of its own is the row's lookup's to decide.
    const auto isReference = [this](const void* member) {
        return std::ranges::any_of(m_d->m_lookups, [member](const std::unique_ptr<CZyrRecordset>& lookup) {
            return lookup->m_d->m_pFkValue == member;
        });
    };
    bool typed = false;
    for (const CZyrColumn& column : m_d->m_columns) {
        if (column.member == m_d->m_pKey || column.member == m_d->m_pGuid || isReference(column.member) ||
            !IsFieldChanged(column.member))
            continue;
        const bool empty = IsFieldNull(column.member) || (column.type == EZyrColumnType::Varchar &&
                                                          static_cast<const QString*>(column.member)->isEmpty());
        if (!empty)
            return false;
        typed = true;
    }
    return typed;
}

bool CZyrRecordset::IdentifiesNoRow()
{
    {
        const QScopedValueRollback noFreshGuid(m_d->m_bNoFreshGuid, true);
        m_d->m_strUniqueCondition.clear();
        DefineUniqueKey();
    }
    const bool named = !m_d->m_strUniqueCondition.isEmpty();
    m_d->m_strUniqueCondition.clear();
    m_d->m_identifierAlternative.reset();
    if (named)
        return false;
    const QScopedValueRollback noFreshGuid(m_d->m_bNoFreshGuid, true);
    // A class keys its row by a GUID it makes up only once something of the row is there (an address by its parts):
    // before that nothing identifies it.
    if (!HasGuidColumn() || !BuildUniqueFilter(m_d->m_pGuid))
        return true;
    // Known by values that are empty now: the made-up GUID is no identity.
    return std::ranges::any_of(m_d->m_columns, [this](const CZyrColumn& column) {
        return column.member != m_d->m_pKey && column.member != m_d->m_pGuid && BuildUniqueFilter(column.member);
    });
}

long CZyrRecordset::InsertAsLookupRow()
{
    auto clearMember = [this](void* member) {
        SetFieldNull(member);
        SetFieldDirty(member, false);
    };
    if (m_d->m_pKey) {
        *m_d->m_pKey = m_nNullKey;
        clearMember(m_d->m_pKey);
    }
    if (HasGuidColumn()) {
        m_d->m_pGuid->clear();
        clearMember(m_d->m_pGuid);
    }
    if (m_nEditMode == noMode)
        m_nEditMode = addnew;
    if (!IsFieldDirty(nullptr))
        return 0;

    // Only what the user changed and what identifies the row goes into the new row.
    if (m_nEditMode == edit && !m_d->m_bKeepValuesOnInsert) {
        for (const CZyrColumn& column : m_d->m_columns) {
            if (!IsFieldDirty(column.member) && !BuildUniqueFilter(column.member))
                clearMember(column.member);
        }
    }
    if (m_d->m_pKey) {
        *m_d->m_pKey = m_nNullKey;
        clearMember(m_d->m_pKey);
    }
    StoreFields();
    m_nEditMode = addnew;
    SetDefaultValues();
    m_d->m_bKeyGenerated = false;
    if (!BeforeSave() || m_nEditMode == noMode)
        return 0;

    bool written = false;
    try {
        written = WriteRow();
        if (!written)
            CancelUpdate();
        AfterUpdate(written);
    } catch (CDBException& e) {
        CancelUpdate();
        AfterUpdate(false);
        TranslateError(e.m_strError);
        // Another writer stored the row after the look-up missed it: the master links that row.
        if (const long found = OtherWritersRow(e); found != m_nNullKey)
            return found;
        throw;
    }
    if (!written)
        return 0;
    if (m_d->m_bGenerateKey && m_d->m_pKey) {
        const long key = *m_d->m_pKey;
        clearMember(m_d->m_pKey);
        return key;
    }
    m_d->m_strUniqueCondition.clear();
    DefineUniqueKey();
    return FindUniqueMatch();
}

// ---- Copying.

void CZyrRecordset::LoadCopiedValues(bool keepLoadedKey)
{
    if (m_d->m_bReadOnly || m_nEditMode != addnew)
        return;
    const long newKey = GetKey();
    LoadStoredFields();
    if (!keepLoadedKey && m_d->m_pKey)
        *m_d->m_pKey = newKey;
    for (const auto& lookup : m_d->m_lookups) {
        if (!lookup->m_d->m_bUsed)
            continue;
        lookup->LoadCopiedValues(keepLoadedKey);
        lookup->SetMasterFkValue(lookup->GetKey());
    }
    for (const auto& subRecord : m_d->m_subRecords)
        subRecord->LoadCopiedValues(keepLoadedKey);
    for (const auto& detail : m_d->m_details)
        detail->LoadCopiedValues(keepLoadedKey);
}

// ---- Numbers and identifiers.

QString CZyrRecordset::SelectMaxText(const QString& column)
{
    return SelectMaxTextWhere(column, QString());
}

QString CZyrRecordset::SelectMaxTextOfLength(const QString& column, qsizetype length, const QString& prefix)
{
    QString condition = QStringLiteral("LENGTH(%1) = %2").arg(column).arg(length);
    if (!prefix.isEmpty())
        condition = SqlAnd(condition,
                           SqlTextEquals(QStringLiteral("SUBSTR(%1, 1, %2)").arg(column).arg(prefix.size()), prefix));
    return SelectMaxTextWhere(column, condition);
}

QString CZyrRecordset::SelectMaxTextWhere(const QString& column, const QString& condition)
{
    if (CZyrTableMemo* memo = RunMemo()) {
        const std::optional<QString> largest =
            memo->MaxText(SqlAnd(GetOpenBaseFilter(), condition), column, m_d->m_numberedParent);
        if (!largest)
            return QString();
        QString text = *largest;
        AdjustMaxText(text);
        return text;
    }
    CRecordset maximum(m_d->m_pZyrDatabase);
    OpenMaximum(maximum, column, true, condition);
    if (maximum.IsEOF())
        return QString();
    CDBVariant value;
    maximum.GetFieldValue(0, value);
    if (value.m_dwType != CDBVariant::DBVT_ASTRING)
        return QString();
    QString text = value.m_strVal;
    CODBCFieldInfo info;
    maximum.GetODBCFieldInfo(0, info);
    if (info.m_nSQLType == SqlType::VarChar && info.m_nPrecision > quint64(kMaxTextLength))
        text.truncate(kMaxTextLength);
    AdjustMaxText(text);
    return text;
}

long CZyrRecordset::SelectMaxNumber(const QString& column, bool withinBaseFilter, CZyrDatabase* pDatabase)
{
    if (CZyrTableMemo* memo = RunMemo(); memo && (!pDatabase || pDatabase == m_d->m_pZyrDatabase)) {
        if (const std::optional<long> largest =
                memo->MaxWholeNumber(withinBaseFilter ? GetOpenBaseFilter() : QString(), column))
            return *largest;
    }
    CRecordset maximum(pDatabase ? pDatabase : m_d->m_pZyrDatabase);
    OpenMaximum(maximum, column, withinBaseFilter);
    if (maximum.IsEOF())
        return 0;
    CDBVariant value;
    maximum.GetFieldValue(0, value);
    return VariantToLong(value, 0);
}

long CZyrRecordset::NextNumber(const QString& column, long step)
{
    return SelectMaxNumber(column) + step;
}

long CZyrRecordset::NextNumberWithin(const QString& condition, const QString& column, long step)
{
    const QString saved = m_d->m_strBaseFilter;
    const auto restore = qScopeGuard([&] { m_d->m_strBaseFilter = saved; });
    m_d->m_strBaseFilter = condition;
    return NextNumber(column, step);
}

QString CZyrRecordset::AutoIdentifierWithin(const QString& condition, const QString& column, int minWidth,
                                            const QString& prefix)
{
    const QString saved = m_d->m_strBaseFilter;
    const auto restore = qScopeGuard([&] { m_d->m_strBaseFilter = saved; });
    m_d->m_strBaseFilter = condition;
    QString given = AutoIdentifier(column, minWidth, prefix);
    m_d->m_numbering =
        CZyrRecordsetPrivate::SNumbering{condition, column, minWidth, prefix, m_d->m_numberedParent, given};
    return given;
}

QString CZyrRecordset::AutoIdentifierWithin(const QString& condition, const CZyrParentKey& parent,
                                            const QString& column, int minWidth)
{
    const QString within = SqlAnd(condition, parent.column + QStringLiteral(" = ") + QString::number(parent.key));
    if (!RunMemo())
        return AutoIdentifierWithin(within, column, minWidth);
    const auto restore = qScopeGuard([&] { m_d->m_numberedParent.reset(); });
    m_d->m_numberedParent = parent;
    return AutoIdentifierWithin(condition, column, minWidth);
}

void CZyrRecordset::SetLastIdentifier(const QString& last)
{
    m_d->m_strLastIdentifier = last;
}

QString CZyrRecordset::AutoIdentifier(const QString& column, int minWidth, const QString& prefix)
{
    const QString last = m_d->m_strLastIdentifier.isEmpty() ? SelectMaxText(column) : m_d->m_strLastIdentifier;
    QString rest = last;
    if (!prefix.isEmpty() && rest.size() >= prefix.size())
        rest = rest.mid(prefix.size());
    qsizetype start = rest.size();
    while (start > 0 && IsDecimalDigit(rest[start - 1]))
        --start;
    const QString digits = rest.mid(start);
    const qsizetype width = std::max<qsizetype>(minWidth, digits.size());
    const QString usedPrefix = !prefix.isEmpty() ? prefix : rest.left(start);

    QString result = QString::number(digits.toLongLong() + 1);
    const bool longer = result.size() > width && prefix.isEmpty();
    if (!longer)
        result = result.rightJustified(width, QLatin1Char('0'));
    const qsizetype numberWidth = result.size();
    result = usedPrefix + result;
    // The text maximum misses a larger number written wider ("999" sorts above "1000") or narrower
    // ("R2" above "R003"): the numbering goes on after the largest identifier of the new one's
    // length, then takes the first free number, never handing out a taken one twice.
    qlonglong number = result.mid(usedPrefix.size()).toLongLong();
    const auto next = [&] {
        return usedPrefix + QString::number(++number).rightJustified(numberWidth, QLatin1Char('0'));
    };
    // The largest identifier the numbering went on after, as the messages name it.
    QString largest = last;
    if (HoldsText(column, result)) {
        const QString widest = SelectMaxTextOfLength(column, result.size(), usedPrefix).mid(usedPrefix.size());
        if (!widest.isEmpty() && std::all_of(widest.begin(), widest.end(), IsDecimalDigit) &&
            widest.toLongLong() >= number) {
            number = widest.toLongLong();
            largest = usedPrefix + widest;
        }
        result = next();
    }
    while (HoldsText(column, result))
        result = next();
    const int size = GetFieldPrecisionByName(column);
    if (size > 0 && result.size() > size)
        ZyrThrowDbError(QStringLiteral("Chyba při automatické tvorbě identifikátoru!\n"
                                       "Došlo k překročení povolené maximální délky identifikátoru!\n"
                                       "Max. délka je: ") +
                        QString::number(size) + QStringLiteral("\n\nPředchozí poslední identifikátor: '") + largest +
                        QStringLiteral("'\nNový automaticky přidělený identifikátor: '") + result +
                        QStringLiteral("'\n\nZadejte identifikátor ručně nebo změňte poslední platný identifikátor."
                                       "\n\nTabulka: ") +
                        GetTableName() + QStringLiteral("'!"));
    if (longer) {
        // Once for the recordset, or for the run where a memo serves the recordsets of its table, and
        // only for a number handed out.
        CZyrTableMemo* memo = RunMemo();
        const bool warned = memo ? !memo->FirstLongerIdentifier() : m_d->m_bIdentifierGrewWarned;
        if (!warned)
            ZyrShowMessage(EZyrMessage::Warning,
                           QStringLiteral("Chyba při automatické tvorbě identifikátoru !\n"
                                          "Došlo ke změně původní délky identifikátoru.\n\n"
                                          "Předchozí poslední identifikátor: '") +
                               largest + QStringLiteral("'\nNový přidělený identifikátor: '") +
                               result.mid(usedPrefix.size()) +
                               QStringLiteral("'\n\nPro správné automatické přidělení nového identifikátoru je nutné\n"
                                              "přidat ke všem starým identifikátorům na začátek jednu nulu.\n"
                                              "Do té doby je nutné doplňovat identifikátory ručně."));
        m_d->m_bIdentifierGrewWarned = true;
    }
    return result;
}

// ---- Outline numbers of tree rows.

QString CZyrRecordset::ParentOutline(long parentKey)
{
    CZyrRecordset* parent = CreateParentLookup(true);
    const bool held = m_nEditMode != addnew && parent->IsOpen() && !parent->IsEOF() && !parent->IsBOF() &&
                      parent->GetKey() == parentKey;
    if (!held) {
        parent->CancelUpdate();
        parent->SetKeyFilter(parentKey);
        if (parent->IsOpen())
            parent->Close();
        if (!parent->Open())
            return QString();
    }
    // A parent that is not there is not written.
    if (parent->IsEOF() || parent->IsBOF())
        return QString();
    QString outline = parent->GetWbsText();
    if (!outline.isEmpty() || !parent->m_d->m_pWbs)
        return outline;

    outline = parent->HasGuidColumn() && !parent->m_d->m_pGuid->isEmpty() ? *parent->m_d->m_pGuid : NewGuidString();
    parent->SetReadOnly(false);
    parent->SetUnused();
    // The parent is a row of this table: a memo that serves the recordset learns of it from its save.
    ShareTableMemo(*parent);
    const auto restore = qScopeGuard([parent] {
        parent->m_d->m_pTableMemo = nullptr;
        parent->SetUsed();
        parent->SetReadOnly(true);
    });
    parent->Edit();
    *parent->m_d->m_pWbs = outline;
    parent->Update();
    return outline;
}

void CZyrRecordset::ComputeOutlineNumber()
{
    const long parentKey = *m_d->m_pParent;
    QString outline;
    if (parentKey == 0 || parentKey == m_nNullKey) {
        outline = HasGuidColumn() ? *m_d->m_pGuid : NewGuidString();
    } else {
        const QString parentOutline = ParentOutline(parentKey);
        // A memo of the table counts the parent's rows as the table holds them, without a scan for each row.
        if (CZyrTableMemo* memo = RunMemo(); *m_d->m_pOrder == m_nNullKey)
            *m_d->m_pOrder =
                (memo ? long(memo->KeysOfNumber(QString(), m_d->m_strParentColumn, parentKey).size())
                      : SelectCount(*this, m_d->m_strParentColumn + QLatin1Char('=') + QString::number(parentKey))) +
                1;
        outline = parentOutline + QLatin1Char('.') +
                  QString::number(*m_d->m_pOrder).rightJustified(kOutlineOrderDigits, QLatin1Char('0'));
    }
    if (m_nEditMode == edit && outline != *m_d->m_pWbs)
        UpdateChildOutlines(outline);
    *m_d->m_pWbs = outline;
}

void CZyrRecordset::UpdateChildOutlines(const QString& outline)
{
    std::unique_ptr<CZyrRecordset> children = CreateSameClass(m_d->m_pZyrDatabase);
    children->Initialize();
    // The rows below, and theirs in turn, are told to the memo by their own saves.
    ShareTableMemo(*children);
    children->SetFilter(SqlKeyTerm(m_d->m_strParentColumn, QLatin1StringView(" = "), GetKey()));
    children->OpenOrThrow();
    try {
        for (; !children->IsEOF(); children->MoveNextRow()) {
            children->Edit();
            if (CZyrRecordset* parent = children->GetParentLookup(); parent && parent->m_d->m_pWbs)
                *parent->m_d->m_pWbs = outline;
            children->Update();
        }
    } catch (CDBException& e) {
        ZyrPrefixError("CZyrRecordset::UpdateChildOutlines", e);
        throw;
    }
}
