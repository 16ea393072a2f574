#pragma once

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrSelect.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/db/Recordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrDateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

class CZyrClock;
class CZyrTableMemo;
struct CZyrRecordsetPrivate;
struct CZyrShownColumn;
class CZyrRecordsetTransfer;

// What a save may change in a recordset, its lookups and its own rows: their edit buffers and what the save handed
// out (keys, numbers). Taken before a save and put back once its transaction is undone, the next save starts where
// the undone one started.
class CZyrSaveState
{
public:
    CZyrSaveState();
    ~CZyrSaveState();
    CZyrSaveState(CZyrSaveState&&) noexcept;
    CZyrSaveState& operator=(CZyrSaveState&&) noexcept;

private:
    friend class CZyrRecordset;
    struct SRecordset;
    std::vector<SRecordset> m_recordsets;
};

// How a dependant that a delete attaches takes part in it.
enum class EZyrDependant
{
    Delete,  // deleted with the row
    Detach,  // kept, its column that refers to the row set to NULL
    Cascade, // deleted with the row, without dependants of its own
};

// The base of every recordset. A derived recordset is a declaration: its constructor declares
// the table, the columns with their SQL types and members, the key, GUID and tree roles, the
// attached lookups (code lists joined by LEFT OUTER JOIN and saved before the master), details
// (one-to-one rows), children (one-to-many rows) and sub-records, and its pseudo-columns. From
// them the recordset composes its SELECT, reads rows one by one (plain mode, re-reading lookups
// and children on every move) or in rowsets of texts (bulk mode, one joined statement), checks
// unique keys and gives the texts of its fields.
class CZyrRecordset : public CRecordset
{
public:
    explicit CZyrRecordset(CZyrDatabase* pDatabase = nullptr);
    ~CZyrRecordset() override;

    CZyrDatabase* GetDatabase() const;
    // The runtime class of the recordset's class (CZyrDynCreate gives it to a class).
    virtual const CZyrRecordsetClass* GetRuntimeClass() const;
    // A new instance of the same class on the database.
    std::unique_ptr<CZyrRecordset> CreateSameClass(CZyrDatabase* pDatabase) const;

    // ---- The table and its roles.
    void SetDefaultSQL(const QString& table);
    QString GetDefaultSQL() const override;
    void SetSourceName(const QString& alias);
    // The alias of the table in FROM; the table name when none is declared.
    virtual QString GetSourceName() const;
    long* GetKeyMember() const;
    // Only the name, for a table read in bulk without members.
    void SetKeyColumn(const QString& name);
    QString GetKeyColumn() const;
    // 0 when no key member is declared.
    long GetKey() const;
    // Only the name, for a table read generically: the GUID member is then the stored name.
    void SetGuidColumnName(const QString& name);
    QString GetGuidColumn() const;
    bool HasGuidColumn() const;
    QString* GetGuidMember() const;
    void SetParentColumn(long* member, const QString& name);
    virtual QString GetParentColumn() const;
    bool HasParentColumn() const;
    long* GetParentMember() const;
    long GetParentKey() const;
    void SetOrderColumn(long* member, const QString& name);
    QString GetOrderColumn() const;
    bool HasOrderColumn() const;
    long* GetOrderMember() const;
    long GetOrderValue() const;
    void SetGroupColumn(long* member, const QString& name);
    QString GetGroupColumn() const;
    bool HasGroupColumn() const;
    long* GetGroupMember() const;
    void SetWbsColumn(QString* member, const QString& name);
    QString GetWbsColumn() const;
    QString* GetWbsMember() const;
    QString GetWbsText() const;
    // Outline, parent and order roles are all declared.
    bool IsTreeTable() const;

    void SetBaseFilter(const QString& condition);
    virtual QString GetBaseFilter() const;
    void DisableBaseFilter();
    // The sort of the next open, kept also as the default order.
    void SetSort(const QString& sort);
    void DisableDefaultOrder();
    void DisableKeyOrder();

    void SetGenerateKey();
    bool IsGenerateKey() const;
    void SetFormatNumbers(bool format);
    bool IsFormatNumbers() const;
    void SetReadOnly(bool readOnly);
    // Composed texts that list several values put each on a line of its own (overview tables).
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const;
    bool IsReadOnly() const;
    void SetRowNotify(bool notify);
    void SetCheckUnique(bool check);
    bool IsCheckUnique() const;
    // A run of many saves answers the texts and identifiers it checks from the memo instead of
    // the table (none: the table). The run owns the memo.
    void SetTableMemo(CZyrTableMemo* memo);
    // A short, long or text value of a one-value query as a long; the fallback for anything else.
    static long VariantToLong(const CDBVariant& value, long fallback);
    bool IsInitialized() const;
    bool IsMultiFetch() const;
    bool IsEditing() const { return m_nEditMode == edit; }
    bool IsAdding() const { return m_nEditMode == addnew; }
    bool IsCopyMode() const;
    // SetEmptyFilter was used: the recordset was opened empty for a new row.
    bool IsEmptyOnPurpose() const;
    // Open on no row and in no edit, its lookups too, each with empty fields, and with no recordset
    // that follows its rows: as an open by a condition that selects nothing leaves it, so that a
    // new row can be added without opening it again.
    bool IsOpenOnNoRow() const;
    bool HasBinaryColumns() const;
    void SetRight(long rightCode, long rightRecord);
    long GetRightCode() const;
    long GetRightRecord() const;
    void SetHasBinaryData();
    virtual bool HasBinaryData() const;
    void SetKeepValuesOnInsert(bool keep);
    bool IsKeepValuesOnInsert() const;
    const CZyrDateTime& GetLastDate() const { return m_tmLastDate; }
    void SetHideSeconds(bool hide) { m_tmLastDate.SetHideSeconds(hide ? 1 : 0); }
    // Off, a date-time shows its time as well as its date.
    void SetDateOnly(bool dateOnly) { m_bDateOnly = dateOnly; }
    // The database's own messages for driver texts about missing rights.
    void TranslateError(QString& text) const;

    static CZyrDatabase* GetAppDatabase();
    // The C library's reading of a decimal long: blanks, a sign, the digits up to another character.
    static long TextToLong(const QString& text);
    // This recordset works on an outside or import database, not the application's.
    bool UsesOtherDatabase() const;
    // The kind of this recordset's database (the application's when it has none).
    bool IsOracle() const;
    bool IsSqlServer() const;
    bool IsPostgreSql() const;
    bool UsesSchema() const { return IsSqlServer() || IsOracle(); }

    // ---- Columns: the members the field exchange binds and the SQL types of the table.
    const std::vector<CZyrColumn>& GetColumns() const;
    // Columns of the table that the recordset does not bind (others write or select them by name).
    const std::vector<CZyrColumn>& GetTableOnlyColumns() const;

    // ---- Fetch mode.
    // Bulk mode with rowsets of nRows over the column expressions (and the extra ones).
    void SetMultiFetch(long nRows, const QString& columns);
    void SetMultiFetchRows(long nRows);
    // One-row bulk reading of exactly these columns (no key column in front).
    void SetFetchColumns(const QString& columns);
    // Takes over the statement that another recordset last composed, with its columns; its own
    // filter and sort no longer apply.
    void UseSqlOf(const CZyrRecordset& other);
    // The taken-over statement keeps only the row of the key, in each of its union parts.
    void KeepOnlyRow(long key);
    // The statement that the last bulk open composed or took over.
    const CZyrSelect& GetSelect() const;
    void SetSelectListOnly(bool selectListOnly);
    bool IsSelectListOnly() const;
    void SetSelectPrefix(const QString& prefix);
    QString GetFetchColumns() const;
    long GetRowsetIndex() const;
    long GetRowNumber() const;
    bool IsRowFetched() const;
    void SetRowFetched();
    void SetRowsetPosition(long index, bool rowFetched);

    // ---- Pseudo-columns ("var..."): a text member per name, addressed by name or by the field
    // index -n of the n-th one. Types 1 text, 3 decimal number, 60 money.
    void AddVariable(const QString& name, QString* value, const QString& sortText = QString());
    void AddVariableEx(const QString& name, QString* value, int decimals, const QString& sortText = QString());
    void AddMoneyVariable(const QString& name, QString* value, const QString& sortText = QString());
    bool GetVariable(const QString& name, QString& text, int& type, int& decimals) const;
    bool GetVariableByIndex(int n, QString& text, int& type, int& decimals) const;
    bool GetVariableSortText(int n, QString& text) const;
    int GetVariableIndex(const QString& name) const;

    // ---- Attached recordsets; each passes to this recordset, which deletes it.
    template <typename T> T* AddLookup(long* fkMember, const QString& fkColumn, std::unique_ptr<T> lookup)
    {
        return static_cast<T*>(AttachLookup(fkMember, nullptr, fkColumn, std::move(lookup)));
    }
    // The lookup attached here as its class T, which the caller names: the lookup of a module above this
    // recordset's, which its register could attach only by class name. Throws std::logic_error for a recordset
    // that is no lookup of this one or whose class is not exactly T.
    template <typename T> T* LookupAs(CZyrRecordset& attached)
    {
        RequireLookupOfClass(attached, typeid(T));
        return static_cast<T*>(&attached);
    }
    // A lookup whose foreign key holds the referenced row's GUID.
    template <typename T> T* AddTextLookup(QString* fkMember, const QString& fkColumn, std::unique_ptr<T> lookup)
    {
        return static_cast<T*>(AttachLookup(nullptr, fkMember, fkColumn, std::move(lookup)));
    }
    // Joined on master.masterColumn = detail.masterColumn (or detail.detailColumn).
    template <typename T>
    T* AddDetail(const QString& masterColumn, const QString& relationName, std::unique_ptr<T> detail)
    {
        return static_cast<T*>(AttachDetail(masterColumn, QString(), QString(), relationName, std::move(detail)));
    }
    template <typename T>
    T* AddDetailEx(const QString& masterColumn, const QString& detailColumn, const QString& relationName,
                   std::unique_ptr<T> detail)
    {
        return static_cast<T*>(AttachDetail(masterColumn, detailColumn, QString(), relationName, std::move(detail)));
    }
    // Joined on the condition as it stands.
    template <typename T>
    T* AddDetailNamed(const QString& joinCondition, const QString& relationName, std::unique_ptr<T> detail)
    {
        return static_cast<T*>(AttachDetail(QString(), QString(), joinCondition, relationName, std::move(detail)));
    }
    // The member of the detail receives the master's key when the master is saved.
    template <typename T>
    T* AddDetailWithKeyMember(const QString& masterColumn, const QString& relationName, std::unique_ptr<T> detail,
                              long* masterKeyMember)
    {
        detail->m_pMasterKey = masterKeyMember;
        return AddDetail(masterColumn, relationName, std::move(detail));
    }
    // The detail is only the master's link to the row of its lookup (a one-to-one link row): when the lookup links
    // no row, the master's save deletes the stored link and inserts none.
    void SetLinkOf(const CZyrRecordset& lookup);
    template <typename T>
    T* AddChild(const QString& masterColumn, const QString& relationName, std::unique_ptr<T> child)
    {
        return static_cast<T*>(AttachChild(masterColumn, relationName, false, std::move(child)));
    }
    // A child read together with the master in bulk mode and walked side by side with it: the
    // master's next row first advances each child that has a further row of the master's key, and
    // moves the master only when none has. The child's query takes the master's conditions and
    // order, so it joins the master's tables through its own lookups; a child's fields read empty
    // on master rows past its own rows.
    template <typename T>
    T* AddParallelChild(const QString& relationName, const QString& fkColumn, std::unique_ptr<T> child)
    {
        return static_cast<T*>(AttachChild(fkColumn, relationName, true, std::move(child)));
    }
    // One row of a dependent table that a form edits with the master while pListSet (a child)
    // lists them all.
    template <typename T>
    T* AddSubRecord(CZyrRecordset* pListSet, std::unique_ptr<T> subRecord, long* masterKeyMember, int ctrlId)
    {
        return static_cast<T*>(AttachSubRecord(pListSet, std::move(subRecord), masterKeyMember, ctrlId));
    }

    const std::vector<std::unique_ptr<CZyrRecordset>>& GetLookups() const;
    const std::vector<std::unique_ptr<CZyrRecordset>>& GetDetails() const;
    const std::vector<std::unique_ptr<CZyrRecordset>>& GetChildren() const;
    const std::vector<std::unique_ptr<CZyrRecordset>>& GetSubRecords() const;
    CZyrRecordset* GetMaster() const;
    CZyrRecordset* GetParentSet() const;
    // The master a recordset made for a delete belongs to, as the one it was taken from.
    void SetParentSet(CZyrRecordset* master);
    bool IsDetail() const;
    bool IsChild() const;
    bool IsSubRecord() const;
    // The list a sub-record's row is one of; none for other recordsets.
    CZyrRecordset* GetListSet() const;
    long* GetFkMember() const;
    QString* GetFkTextMember() const;

    void SetLookupPolicy(EZyrLookupPolicy policy);
    bool IsLookupInsert() const;
    bool IsLookupUpdate() const;
    bool IsLookupFind() const;
    bool IsLookupOwned() const;
    void SetUsed();
    void SetUnused();
    bool IsUsed() const;

    void SetFkColumn(const QString& name);
    QString GetFkColumn() const;
    void SetMasterColumn(const QString& name);
    QString GetMasterColumn() const;
    void SetDetailColumn(const QString& name);
    // The linking column of this table: the detail column when declared, else the master column.
    QString GetLinkColumn() const;
    void SetRelationName(const QString& name);
    QString GetRelationName() const;
    void SetJoinCondition(const QString& condition);
    QString GetJoinCondition() const;
    int GetCtrlId() const;

    CZyrRecordset* FindLookup(const QString& fkColumn) const;
    // The master's column that holds this lookup's key; empty for a recordset that is no lookup.
    QString GetLookupFkColumn() const;
    template <typename T> T* FindLookupOfClass() const
    {
        for (const auto& lookup : GetLookups()) {
            const CZyrRecordset& set = *lookup;
            if (typeid(set) == typeid(T))
                return static_cast<T*>(lookup.get());
        }
        return nullptr;
    }
    CZyrRecordset* FindChild(const QString& relationName) const;
    // Skips details in bulk mode.
    CZyrRecordset* FindDetail(const QString& relationName) const;
    CZyrRecordset* FindSubRecordOf(const CZyrRecordset* pListSet) const;
    bool IsMergedChild() const;

    // ---- Preparing the joins: Initialize marks every lookup unused; callers mark the ones a
    // view needs (SetUsed) and RemoveUnusedLookups deletes the others.
    void Initialize();
    void RemoveUnusedLookups();
    void InitializeWithoutLookups();
    void CopyLookupState(const CZyrRecordset& source);
    std::unique_ptr<CZyrRecordset> Clone() const;

    // ---- Copying a row and keeping lookups in step.
    virtual void SetCopyMode(bool deep);
    virtual bool PrepareCopy();
    virtual void ResetIdentity();
    void UnlinkLookup(bool force);
    void SetLookupKey(long key);
    void SetMasterFkValue(long value);
    void SyncLookupToMaster();
    void DeleteReplacedLookupRows();
    void DeleteOwnedLookups();
    // AddNew, Edit and Update that answer false for a database failure, whose text (empty when it
    // has been shown) GetTryFailure gives until the next of them.
    bool TryAddNew();
    bool TryEdit();
    bool TryUpdate();
    QString GetTryFailure() const;

    // ---- The save path. AddNew and Edit take the record's family along (used lookups,
    // sub-records, details, children). Update writes the used lookups first (their keys go into
    // this row's foreign keys), then the row, then its sub-records, details and text children
    // (they receive its key), and deletes owned lookup rows that lost their reference last. It
    // returns false when a copy is refused and when the row, a sub-record or a detail belongs to
    // another node; such a row is not written and its edit stays pending.
    void AddNew() override;
    void Edit() override;
    bool Update() override;
    // Update as one unit of work: a failure anywhere undoes what the save wrote before it (a lookup's new row, a row
    // it renamed), and the recordset, its lookups and its own rows stand again as they stood before, so that the
    // next Update, once the refused value is mended, writes it all anew. Throws what Update throws.
    bool UpdateAsOneUnit();
    CZyrSaveState TakeSaveState();
    void PutSaveState(const CZyrSaveState& state);
    // AddNew that marks the record as added by the form's own command.
    virtual void AddNewMarked();
    bool IsAddNewMarked() const;
    // The last Update wrote the recordset's own row.
    bool IsRowWritten() const;
    // Whether Update may write the used lookups; entity recordsets refuse. (The platform's
    // updatability is CRecordset::CanUpdate.)
    virtual bool CanUpdate() { return true; }
    // Whether the row belongs to this installation's node; rows of another node are never saved.
    virtual bool IsOwnRow() { return true; }
    // After AddNew in copy mode: the values of the row that was current come back into the new
    // row, its lookups, sub-records and details, each master's foreign key following its lookup's
    // key. Unless keepLoadedKey, the key stays the new row's (none), so that the save gives one.
    void LoadCopiedValues(bool keepLoadedKey);
    // SelectMaxNumber + step.
    long NextNumber(const QString& column, long step);
    // NextNumber among the rows of the condition: it stands for the base filter during the call.
    long NextNumberWithin(const QString& condition, const QString& column, long step);
    // The next readable identifier after the largest one of the column (within the base
    // filter): its trailing number plus one, padded to the larger of minWidth and the old width.
    QString AutoIdentifier(const QString& column, int minWidth, const QString& prefix = QString());
    // The identifier that AutoIdentifier numbers on from instead of the table's greatest: a run that writes several
    // rows hands on the last one it gave, which the table's greatest may not show yet. Empty: the table's.
    void SetLastIdentifier(const QString& last);
    // AutoIdentifier among the rows of the condition: it stands for the base filter during the call.
    QString AutoIdentifierWithin(const QString& condition, const QString& column, int minWidth,
                                 const QString& prefix = QString());
    // The same within the parent's rows too ("condition AND parent's column = key"): where a memo of
    // the table serves the recordset, it answers every parent from one read of the rows of all of them.
    QString AutoIdentifierWithin(const QString& condition, const CZyrParentKey& parent, const QString& column,
                                 int minWidth);
    // The largest text of the column within the base filter; empty when there is none. Throws
    // the database's exception.
    QString SelectMaxText(const QString& column);
    // The largest value of the column (within the base filter unless told otherwise) as an
    // integer; 0 when none. pDatabase, when given, is asked instead of the recordset's. Throws
    // the database's exception.
    long SelectMaxNumber(const QString& column, bool withinBaseFilter = true, CZyrDatabase* pDatabase = nullptr);
    // Outline numbers of tree rows: a root takes its GUID, a child its parent's outline, "." and
    // its order in five digits; a changed outline renumbers the descendants.
    void ComputeOutlineNumber();
    void UpdateChildOutlines(const QString& outline);
    // A used lookup saved on behalf of its master: the referenced row is found, inserted or
    // written as the lookup's flags allow, and its key goes into the master's foreign key.
    virtual bool UpdateAsLookup();
    // A lookup whose master links a stored row that nobody changed, nor any row it links in turn.
    bool IsStoredLookupLeftAlone() const;
    // Nothing typed into the lookup names a row: the columns that identify its rows are empty, or it has none
    // and no GUID of a stored row. A GUID the save would make up identifies only where no column does.
    bool IdentifiesNoRow();
    // A sub-record or detail that nothing identifies, with a value the user typed: refused by the first field that
    // identifies its rows and is empty, named as the form names it (CZyrFieldRequired). Nothing typed: nothing to say.
    void RefuseTypedWithoutIdentity();
    // The user released the lookup from the row it showed and emptied what they typed: what that row left in it
    // names nothing.
    bool IsReleasedAndEmptied() const;
    // Inserts the lookup's values as a new row; its key, or 0 when nothing was written.
    virtual long InsertAsLookupRow();
    // A text recordset child is saved with its master (CZyrRecordsetTxt).
    virtual bool IsTextRecordset() const { return false; }

    // ---- The delete path. Delete removes the current row with the children attached for it
    // (InitForDelete), then the owned lookup rows, around the hooks BeforeDelete and AfterDelete;
    // in OM-key mode it detaches the row instead.
    void Delete() override;
    // The delete of the current row as a command with the user's right, offering to delete the
    // dependants when the plain delete fails. Throws CDBException with the text to show (empty
    // when the user said No).
    virtual void DeleteRecord();
    // Throws the refusal when the user lacks the recordset's right; asks the database nothing.
    void CheckDeleteRight() const;
    // Attaches, as children, the recordsets of the tables that depend on the row (and with
    // delete-dependants also those deleted only on request).
    virtual void InitForDelete() { Initialize(); }
    virtual QString GetDeleteQuestion() const { return QString(); }
    virtual QString GetDeleteErrorText() const { return QString(); }
    void DeleteChildRows();
    void SetDeleteDependants(bool flag);
    bool IsDeleteDependants() const;
    void SetMayOfferDependants(bool flag);
    bool IsMayOfferDependants() const;
    void SetOmKeyMode(bool flag);
    bool IsOmKeyMode() const;
    // Marked by the master whose delete takes this row along without its own dependants.
    void SetCascadeChild(bool flag);
    bool IsCascadeChild() const;
    // A dependant of the delete that InitForDelete prepares, on this recordset's database, and
    // attaches as a child on its column that refers to this row. Only a deleted one prepares its
    // own dependants, in this recordset's mode; a detached or cascade-marked one attaches none.
    template <typename T>
    T* AddDeleteDependant(const QString& column, const QString& relationName, EZyrDependant how = EZyrDependant::Delete)
    {
        return static_cast<T*>(AttachDeleteDependant(std::make_unique<T>(GetDatabase()), column, relationName, how));
    }
    // The same for a table of a module above this one, by its registered class; none when the
    // table is not registered.
    CZyrRecordset* AddDeleteDependantOfTable(const QString& table, const QString& column, const QString& relationName,
                                             EZyrDependant how);
    // The same under the relation table + "_" + column, the name most references carry.
    CZyrRecordset* AddDeleteDependantOfTable(const QString& table, const QString& column, EZyrDependant how);

    // ---- Field exchange and metadata.
    void Close() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
    void DoBulkFieldExchange(CFieldExchange* pFX) override;
    // The result column of the name (the part after a "."), -1 when none.
    virtual int GetFieldIndex(const QString& name) const;
    // A pseudo-column's name for a negative index, else the name of the field's result column.
    virtual QString GetFieldName(int nIndex) const;
    // The decimals a numeric field shows: those the recordset gives the field, else its scale.
    int GetFieldScale(int nIndex) const;
    virtual int GetFieldPrecision(int nIndex) const;
    // A number field that a list shows, by the name the result gives it (a column, or the alias
    // of an expression), is shown with these decimals, or with kShownAsDouble as a double column
    // is, whatever type the database reports: a double has no scale, and SQLite hands the value
    // of an expression back as text. A later declaration of the name replaces an earlier one.
    // Trailing zeros go as TrimsTrailingZeros says, except for kShownAsAmount: a sum of money in
    // crowns and hellers, which shows both places always, as a money column does.
    static constexpr int kShownAsDouble = -1;
    static constexpr int kShownAsAmount = -2;
    // The places of a sum of money: crowns and hellers.
    static constexpr int kAmountDecimals = 2;
    void SetFieldDecimals(const QString& name, int decimals);
    // The decimals declared for the field of the name (SetFieldDecimals), none when it has no declaration.
    std::optional<int> DeclaredDecimals(const QString& name) const;
    // Whether the field of the name is declared a sum of money (kShownAsAmount).
    bool IsAmountField(const QString& name) const;
    // The name a user knows a column by, as the form that shows it labels it: messages name a column by it. While
    // no form named it, a lookup's key is named by the caption of the table it refers to, any other column by its
    // own name.
    void SetColumnCaption(const QString& column, const QString& caption);
    QString GetColumnCaption(const QString& column) const;
    // Whether a form named the column (SetColumnCaption).
    bool IsColumnNamed(const QString& column) const;
    // The text the form's field shows for the value the column holds now (a code list's name for its code), or the
    // column of the key's lookup whose field shows the row the key links: a refused duplicate names each of its
    // values as the form shows it, a key by its row's text. GetShownValue gives the text for the value (the
    // column's as text), empty where the form showed none for that very value.
    void SetShownValue(const QString& column, const QString& text);
    void SetShownLookupColumn(const QString& keyColumn, const QString& lookupColumn);
    QString GetShownValue(const QString& column, const QString& value) const;
    // The name a form shows rows of a table no register names under (the page or group that holds their fields):
    // a refused duplicate names the rows by it.
    void SetShownCaption(const QString& caption);
    // The user typed the member's value into a field of the form, which tells it so: a row of the record's own rows
    // that nothing identifies, skipped by the save as long as nothing was typed into it, is refused then by the field
    // that would identify it. The form forgets what was typed (here, in the lookups and in the own rows) as its
    // record is shown again: a new record or an edit begins, or the edit is dropped or saved.
    void MarkTyped(void* member);
    void ForgetTyped();
    // The normalised SQL type (60 money, 4 integer for numeric(10,0)); a pseudo-column's type for
    // a negative index.
    int GetFieldSqlType(int nIndex) const;
    int GetFieldSqlTypeByName(const QString& name) const;
    int GetFieldScaleByName(const QString& name) const;
    int GetFieldPrecisionByName(const QString& name) const;
    virtual bool IsNumericType(int sqlType) const;
    static bool IsNumberType(int sqlType);
    static bool IsMoneyType(int sqlType) { return sqlType == kSqlMoney; }
    static bool IsDateType(int sqlType) { return sqlType == 9 || sqlType == 10 || sqlType == 11; }
    void FixNumericPrecision();
    void DetectBinaryColumns();
    static int CountDots(const QString& text) { return int(text.count(QLatin1Char('.'))); }
    void GetForeignKeys(std::vector<CZyrRecordsetFkInfo>& keys) const;
    void GetParentForeignKey(std::vector<CZyrRecordsetFkInfo>& keys) const;

    // ---- SQL composition helpers.
    void AddFilter(const QString& condition);
    // The rows whose column (qualified) is NULL or the value; a sort read as ordered parts reads each apart.
    void AddNullOrEqualFilter(const QString& column, long value);
    // A sort that names the lookup's columns (as the sort writes them) is read as ordered parts
    // (CZyrOrderedParts), the key last, from the main table's index of the columns in turn, which the
    // recordset declares (DeclareSortIndex), as the lookup declares the index of its columns.
    void ReadSortThrough(const CZyrRecordset& lookup, const QStringList& orderColumns, const QStringList& indexColumns);
    // One join of a sort's way: the lookup, and the index of the recordset it is a lookup of (this one's, then each
    // step's lookup's in turn) that its rows are read through, which that recordset declares.
    struct SSortStep
    {
        const CZyrRecordset* lookup = nullptr;
        QStringList indexColumns;
    };
    // A sort that names the last step's lookup's columns, reached through the lookups of the steps in turn, each
    // a lookup of the one before, is read as ordered parts so.
    void ReadSortThrough(const std::vector<SSortStep>& steps, const QStringList& orderColumns);
    // The rows without the sort's first joined row, which sort next by the columns of another lookup (as the sort
    // writes them), are read as ordered parts in turn: driven from the lookup's index of its columns, each of its rows'
    // rows read through this recordset's declared index of the columns (leading with the foreign keys those rows hold
    // NULL, then the lookup's), and the rows without the lookup's row apart. Called again, those rows in turn by the
    // next lookup; declaring the sort again (ReadSortThrough) drops them.
    void ReadBreakThrough(const CZyrRecordset& lookup, const QStringList& orderColumns,
                          const QStringList& indexColumns);
    void RemoveFilter(const QString& condition);
    virtual void SetKeyFilter(long key);
    void SetKeyNullFilter();
    virtual void SetEmptyFilter();
    void SetNewRowsFilter();
    virtual bool OpenEmpty();
    virtual bool ReopenAtKey(long key);
    // Closes and opens again; false at once for a recordset opened to execute directly.
    virtual bool Requery();
    // The table qualified with the schema on SQL Server and Oracle (and on PostgreSQL when a
    // schema is set).
    virtual QString GetTableName(const QString& table = QString()) const;
    QString GetAliasKeyword() const;
    long SelectMaxKey(CZyrDatabase* pDatabase = nullptr);
    static long SelectCount(const CZyrRecordset& recordset, const QString& condition);
    // The count of the rows of the FROM part that meet the condition.
    static long SelectCountFrom(const CZyrRecordset& recordset, const QString& from, const QString& condition);
    // The registered table whose row refers to the key that a delete refused to remove; empty
    // when none can be told.
    CZyrRecordsetFkInfo FindReferringKey(const CDBException& e, long key) const;
    // Detaches the current row: its OM-key column (the master column) becomes NULL.
    virtual void ClearOmKey();
    // Empties the texts this recordset shows as a used lookup once its key is cleared or relinked.
    virtual void ClearLookupText() {}

    // ---- Unique keys.
    // Every declared rule, each an alternative, or the GUID where none is declared. An override adds what is no rule
    // and calls this for the rules.
    virtual void DefineUniqueKey();
    // The GUID as the unique key; a new row gets its GUID here.
    void AddGuidKey();
    void AddUniqueFilter(CZyrUniqFilter& filter);
    // The register's unique rules as the constructor declared them: the schema makes an index of each.
    const std::vector<CZyrUniqueRule>& GetUniqueRules() const;
    const std::vector<QStringList>& GetSortIndexes() const;
    // Declares the column by which users name a row, its identifier: a lookup takes the row of a typed identifier
    // before a row that another alternative of the unique key names (its name), which it looks up only when no row
    // holds the identifier.
    void SetIdentifierColumn(const QString& column);
    void AddUniqueText(QString* member, const QString& column);
    // Probe: whether the member belongs to the unique key; the condition stays as it was.
    virtual bool BuildUniqueFilter(const void* member);
    bool IsCollectingUnique() const;
    const CZyrColumnValues* GetUniqueValues() const;
    void DefineUniqueKeyFromValues(const CZyrColumnValues* values);
    virtual bool HasDuplicate();
    // The key of a stored row other than the one excepted that satisfies the unique condition; the pseudo-null when
    // none. A look-up that fails throws, shown.
    long FindUniqueMatch(std::optional<long> except = std::nullopt);
    // Throws the database exception of a duplicate row (string 20357), naming the table by its caption and the
    // unique key by its fields' captions and values: of its alternatives those that the stored row it clashes with
    // holds, where that row is known.
    virtual void ReportDuplicate(std::optional<long> clash = std::nullopt);
    // The alternatives of the unique key as a user reads them (CZyrUniqFilter::GetDescription), without the GUID;
    // with a clash, those that the stored row of the key holds, all of them where it holds none.
    QString DescribeUniqueKey(std::optional<long> clash = std::nullopt);
    QString GetUniqueCondition() const;
    void SetUniqueCondition(const QString& condition);

    // ---- Open and fetch. Open never throws: a failure is shown with its statement and gives false, and its
    // caller shows nothing more. A caller that reports false or empty to its own caller answers
    // `if (!rows.Open()) return <failure value>;`; one that cannot go on calls OpenOrThrow.
    [[nodiscard]] virtual bool Open();
    // Open for a caller that cannot go on without the rows and whose caller handles exceptions (a command, a
    // transaction, a wizard's Finish): a failure is shown as by Open, then thrown as shown, so that the catching
    // layer shows no second message. Only work whose failure text goes to a log of its own (a transfer's trail, a
    // run's protocol) names the table again.
    void OpenOrThrow();
    virtual QString GetDefaultOrderBy() const;
    virtual QString GetSchemaName() const;
    void Move(long nRows, FetchOrientation wFetchType = FetchOrientation::Relative) override;
    virtual void PrepareBulkRead();
    // MoveFirstRow sets the run-start flag (the row starts a run of rows), the others clear it.
    void MoveFirstRow();
    void MoveNextRow();
    void MoveLastRow();
    void SetRunStart();
    bool IsRunStart() const;
    // Bulk reading through a static cursor (set before Open): a bookmark jump is one absolute
    // fetch of the same result, where a move backwards would otherwise run the query again.
    void SetStaticCursor(bool on);
    // A bookmark is the ordinal of the current row in the result, from 0.
    long GetBookmark() const;
    // Back to the row of a bookmark of the open result.
    void SetBookmark(long bookmark);
    // After a bookmark jump: the row number and the run-start flag it had, and the dependants
    // follow the row.
    void SetRowPosition(long rowNumber, bool runStart);
    CZyrRecordset* CreateParentLookup(bool secondLevel);
    CZyrRecordset* GetParentLookup() const;
    void SyncChild(CZyrRecordset* child, long nRows, FetchOrientation wFetchType, bool lastRow);
    QString GetActiveBaseFilter() const;
    // The base filter that an open applies: the one set explicitly, else the active one.
    QString GetOpenBaseFilter() const;
    void AddBaseFilter(const QString& condition);
    void AddFetchColumn(const QString& expression, bool check);
    // From 1 for the first expression (field 0 is the key column in front); 0 when absent. A bare
    // column name finds the one expression that fetches it ("NazOrg" finds "Org.NazOrg") or
    // names it by its alias; a bare name fetched from two sources throws a database exception
    // naming both.
    int GetFetchColumnIndex(const QString& expression) const;
    long CountWhere(const QString& condition);
    long CountAll();
    long CountCurrent();
    // The rows that the open of a row-by-row recordset read, by its own table and conditions; -1 for one that a
    // statement of its own or in bulk reads.
    long CountOpenedRows() const;
    // Re-opens once a clock second, at most 100 times, until the result has rows (or none).
    virtual bool OpenWaitForRows(long key);
    virtual bool OpenWaitForNoRows(long key);
    // The clock of the waits and of the time stamps that saves write; the system's by default.
    void SetClock(const CZyrClock* clock);
    const CZyrClock& GetClock() const;
    QString GetLookupJoinCondition() const;

    // Parts of the bulk statement.
    void SetGroupBy(const QString& groupBy);
    bool IsGrouped() const;
    void SetHaving(const QString& having);
    // A SELECT added by UNION ALL; without columns or a key column of its own it takes the
    // recordset's.
    void AddUnionPart(CZyrSelect part);

    // ---- Field texts of bulk mode.
    // Field 0 is the key column unless select-list-only; -n is the n-th pseudo-column.
    QString GetFieldText(int nIndex, bool raw = false, bool trim = false);
    QString GetFieldTextByName(const QString& name, bool raw = false, bool trim = false);
    // TextToLong of the field's raw text, read from the rowset without making the text where it
    // holds an integer column's digits: loaders read keys from every row.
    long GetFieldLong(int nIndex);
    // Whether the raw text of field nIndex is the rowset's own text in every row: no date or
    // number form and no merged detail. Who reads a whole column asks this once, not per value.
    bool IsRowsetTextField(int nIndex) const;
    virtual bool TrimsTrailingZeros(int nField) const;

    // ---- The recordset's part in the data transfer (ZyrRecordsetTransfer.h): what the export, the import and the
    // key memo ask of it beyond its rows. Made on first use by CreateTransfer.
    CZyrRecordsetTransfer& GetTransfer();

    static constexpr long kRowsetSizeDefault = 100;
    static constexpr int kSqlMoney = 60;
    static constexpr int kWaitRounds = 100;

protected:
    // The column's texts among the rows of the condition, each with its number of rows (a NULL is none): from the
    // run's memo, else from the table, whose columns the condition names by the table's own name.
    std::vector<std::pair<QString, qsizetype>> HeldTextsWithin(const QString& condition, const QString& column);
    // Column declarations of the derived constructor, in the order of the field exchange.
    // The key and the GUID are columns that also take their role.
    void AddKeyColumn(const QString& name, long* member);
    void AddGuidColumn(const QString& name, QString* member, int length = kZyrTextLength);
    void AddColumn(const QString& name, long* member);
    void AddColumn(const QString& name, QString* member, int length = kZyrTextLength);
    void AddNumericColumn(const QString& name, QString* member, int precision, int scale);
    // A decimal that the table keeps as text: stored as it stands, shown as a number with the decimals.
    void AddDecimalTextColumn(const QString& name, QString* member, int decimals);
    void AddColumn(const QString& name, double* member);
    void AddColumn(const QString& name, CZyrDateTime* member);
    void AddColumn(const QString& name, CLongBinary* member);
    void AddTableOnlyColumn(const QString& name, int length = kZyrTextLength);
    // The text of the column unique among the rows of one value of the scope column and of the key
    // columns within it (CZyrUniqueRule): the index, the save's check and the lookup's search.
    void DeclareUniqueRule(const QString& scopeColumn, const QString& textColumn, const QStringList& withinColumns = {},
                           EZyrImportMatch importMatch = EZyrImportMatch::ByRule);
    // An index of the columns in turn, which a sort read as ordered parts seeks (ReadSortThrough).
    void DeclareSortIndex(const QStringList& columns);

    // A key member without a column of its own, for a recordset that reads its rows in bulk.
    void SetKeyMember(long* member);
    QString GetRowKeyColumn() const override;
    // Every changed column of a saved row is written only where it still holds what was read:
    // of two users who change one field, the second is refused instead of the first being lost.
    bool IsCheckedOnUpdate(const QString& column) const override;
    // ClearOmKey with further assignments (", column = value" each) in the same UPDATE.
    void ClearOmKeyWith(const QString& assignments);
    // The columns declared so far stay behind the ones that derived classes declare later.
    void KeepColumnsLast();

    // Hooks of the save and delete paths.
    virtual void BeforeWrite() {}
    // Gives a new row its generated key, its GUID and its outline number; false keeps the row
    // from being written.
    virtual bool BeforeSave();
    virtual void AfterUpdate(bool) {}
    virtual void AfterEdit() {}
    // The order member of a new row becomes the pseudo-null, so that the save numbers it.
    virtual void SetDefaultValues();
    virtual void AfterCopy() {}
    virtual void BeforeLookupSave() {}
    // May adjust the largest text that SelectMaxText found.
    virtual void AdjustMaxText(QString&) {}
    virtual bool BeforeDelete() { return true; }
    virtual void AfterDelete(bool) {}
    // Deletes the rows that the database's statement table and condition select; false with the
    // database's error.
    virtual bool DeleteSelectedRows();

    // Hooks.
    virtual void InitializeOnce();
    virtual void OnParentLookupCreated(CZyrRecordset*) {}
    // A clone takes over the texts its source was asked to compute, so that both rows compute the same columns.
    virtual void OnCloned(const CZyrRecordset&) {}
    virtual void OnBeforeOpen() {}
    virtual void OnRowChanged() {}
    virtual bool SkipRow() { return false; }
    virtual void RefreshComputed();
    virtual void ClearComputedFields() {}
    virtual void CalculateFields() {}
    virtual QString GetExtraFetchColumns(const QString&) const { return QString(); }
    virtual QString GetJoinSourceName() const { return GetSourceName(); }
    // A class whose rows take part in the transfer otherwise than its base's makes its own part.
    virtual std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer();

    CZyrDateTime m_tmLastDate;
    bool m_bDateOnly = true;
    bool m_bComputed = true;
    bool m_bTrimZeros = true;
    long m_nNullKey = kPseudoNullLong;
    long* m_pMasterKey = nullptr;

    // A lookup already attached on the parent column is the parent lookup that CreateParentLookup
    // returns, so that one column never has two lookups.
    void UseAsParentLookup(CZyrRecordset* lookup);

private:
    // The memo the recordset was given, else the one that serves its table and source (CZyrTableMemo::EServes);
    // null for none.
    CZyrTableMemo* RunMemo() const;
    // Whether the stored row of the key satisfies the alternative of the unique key.
    bool HoldsAlternative(CZyrUniqFilter& filter, long key);
    // A recordset of this table made for writes of this one's own: the memo given this one serves it too.
    void ShareTableMemo(CZyrRecordset& sameTable) const;
    CZyrRecordset* AttachLookup(long* fkValue, QString* fkText, const QString& fkColumn,
                                std::unique_ptr<CZyrRecordset> lookup);
    void RequireLookupOfClass(const CZyrRecordset& attached, const std::type_info& type) const;
    CZyrRecordset* AttachDetail(const QString& masterColumn, const QString& detailColumn, const QString& joinCondition,
                                const QString& relationName, std::unique_ptr<CZyrRecordset> detail);
    CZyrRecordset* AttachChild(const QString& masterColumn, const QString& relationName, bool merged,
                               std::unique_ptr<CZyrRecordset> child);
    CZyrRecordset* AttachDeleteDependant(std::unique_ptr<CZyrRecordset> dependant, const QString& column,
                                         const QString& relationName, EZyrDependant how);
    CZyrRecordset* AttachSubRecord(CZyrRecordset* pListSet, std::unique_ptr<CZyrRecordset> subRecord,
                                   long* masterKeyMember, int ctrlId);
    void MarkLookupsUnused();
    void AddVariableOf(const QString& name, QString* value, int type, int decimals, const QString& sortText);
    int ResultColumn(int nIndex) const;
    int ShownScale(const CODBCFieldInfo& info) const;
    void AddDeclaredColumn(CZyrColumn column);
    // Not past the end of a non-empty result: an attached recordset that can follow its master
    // into add or edit mode.
    bool CanFollowMaster() const;
    bool IsEmptyResult() const { return IsEOF() && IsBOF(); }
    // The base write. A row the database refuses as a duplicate of another writer's row takes the
    // next free key or identifier where the save gave it, and is tried again; a row that breaks a
    // declared rule is refused in the register's words. The check, when given, is asked before every try.
    bool WriteRow(const std::function<void()>& check = {});
    // After a refused save: the key and the identifier the save gave the row are free again.
    void GiveBackTakenValues();
    // The member of the identifier the save numbered for the new row, while it holds that number; null otherwise.
    QString* NumberedMember() const;
    // The key of the row that another writer stored with the values of the lookup's row whose insert the database
    // refused as a duplicate; the pseudo-null for any other refusal or where the lookup may not search.
    long OtherWritersRow(const CDBException& refusal);
    // refused: the declared rule whose index refused the row, or null.
    bool TakeFreeValuesAgain(const CZyrUniqueRule* refused);
    bool IsGeneratedKeyTaken();
    const CZyrUniqueRule* RefusedRule(const CDBException& e) const;
    // FindUniqueMatch as a lookup finds its row: by the alternative of the identifier first, then by them all; a
    // lookup that only finds its row finds none where no row holds the identifier the user typed alone.
    long FindLookupMatch();
    // The user typed a value into the member (MarkTyped), and into no other member that names a row too.
    bool IsTypedAlone(const void* member);
    // The key the family of a written row receives.
    long WrittenKey(bool addedAsLookup);
    bool SaveFamily(bool addedAsLookup);
    // The outline number of the parent row, given to it from its GUID when it has none.
    QString ParentOutline(long parentKey);
    // Opens the one-value query of the column's largest value on the recordset, among the rows of
    // the condition when one is given.
    void OpenMaximum(CRecordset& maximum, const QString& column, bool withinBaseFilter,
                     const QString& condition = QString()) const;
    // The largest text of the column (within the base filter) of the length that begins with the
    // prefix, ignoring case; empty when there is none.
    QString SelectMaxTextOfLength(const QString& column, qsizetype length, const QString& prefix);
    // The largest text of the column within the base filter and the condition; empty when there is none.
    QString SelectMaxTextWhere(const QString& column, const QString& condition);
    // True when a row within the base filter holds the text in the column, ignoring case.
    bool HoldsText(const QString& column, const QString& text) const;
    const CZyrDatabase* KindDatabase() const;
    const CODBCFieldInfo& FieldInfo(int column) const;
    // Money for numeric(19,4), integer for numeric(10,0), else the column's SQL type.
    static int NormalisedSqlType(const CODBCFieldInfo& info);
    int FieldInfoIndexByName(const QString& name) const;

    CZyrSelect ComposeSelect() const;
    // The joins of the attached details and used lookups, and this recordset's own unless top.
    void AddJoins(CZyrSelect& select, const QString& upperSource, bool top) const;
    QString JoinCondition(const QString& upperSource) const;
    // Anew, the row is read again even where the key stays.
    void RereadLookup(CZyrRecordset* lookup, bool anew = false);
    void MoveBulkRow();
    void OpenMergedChildren(const QString& masterConditions);
    QString LookupJoinTerms(const QString& prefix) const;
    void SetAllFieldsNull();
    long FirstFieldAsKey();
    bool OpenWaiting(long key, bool waitForRows);
    QString ColumnText(int nIndex, bool raw);
    int FindFetchColumnIndex(const QString& expression) const;
    const CZyrShownColumn& ShownColumnOf(int nIndex, int column, const CODBCFieldInfo& info) const;

    // The recordset's state (ZyrRecordsetPrivate.h), so that a new member rebuilds only the recordset's own sources.
    const std::unique_ptr<CZyrRecordsetPrivate> m_d;
    friend class CZyrLookupLink;
    friend class CZyrRecordsetTransfer;
};

// Gives a recordset class the factory that clones and parent lookups use: a class declares
// itself as CRsX : public CZyrDynCreate<CRsX, Base> and keeps the constructor (CZyrDatabase*).
template <typename Derived, typename Base = CZyrRecordset> class CZyrDynCreate : public Base
{
public:
    using Base::Base;
    const CZyrRecordsetClass* GetRuntimeClass() const override
    {
        // A class derived further without a runtime class of its own would be created as this one.
        if (typeid(*this) != typeid(Derived))
            throw std::logic_error(std::string("recordset class without CZyrDynCreate: ") + typeid(*this).name());
        return ZyrRecordsetClassOf<Derived>();
    }
};
