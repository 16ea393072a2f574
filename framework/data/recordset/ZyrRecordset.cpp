/*
 * Holds the declared structure of a recordset: its columns with the members they fill, its fetch
 * mode, its pseudo-columns and the recordsets attached to it. Declarations are collected in the
 * private object and read later, by DoFieldExchange for the columns and by the find, clone and
 * join methods for the attachments. An attached recordset is owned by the one it hangs on and
 * itself keeps the description of the link. Lookups carry a used flag: Initialize clears it,
 * callers set it for the joins they want, and RemoveUnusedLookups then deletes the rest.
 */
#include "framework/data/recordset/ZyrRecordset.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrFieldExchange.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>

CZyrRecordset::CZyrRecordset(CZyrDatabase* pDatabase)
    : CRecordset(pDatabase ? pDatabase : GetAppDatabase()), m_d(std::make_unique<CZyrRecordsetPrivate>())
{
    // The typed pointer is kept beside the base class's one, for the questions about the kind of
    // database; it stays null when neither the caller nor the application has a database.
    m_d->m_pZyrDatabase = pDatabase ? pDatabase : GetAppDatabase();
    // A table declares a few dozen columns, and a window's lookups build hundreds of recordsets: one block each
    // instead of a growth by doubling.
    m_d->m_columns.reserve(32);
}

CZyrRecordset::~CZyrRecordset()
{
    // A handle may outlive the lookup, and its own destructor calls Bind(nullptr), which would
    // reach into this deleted object if the pointer were left.
    for (CZyrLookupLink* link : m_d->m_lookupLinks)
        link->m_pLookup = nullptr;
}

CZyrDatabase* CZyrRecordset::GetAppDatabase()
{
    return ZyrAppDatabase();
}

long CZyrRecordset::TextToLong(const QString& text)
{
    // As strtol reads it (blanks before, a sign, the digits up to the first other character, the
    // limit beyond it), without a copy of the text: loaders read a key from every row.
    const QChar* c = text.cbegin();
    const QChar* const end = text.cend();
    while (c != end && (*c == u' ' || (c->unicode() >= u'\t' && c->unicode() <= u'\r')))
        ++c;
    const bool negative = c != end && *c == u'-';
    if (c != end && (*c == u'-' || *c == u'+'))
        ++c;
    // The negative range is one larger: with a 32-bit long the limit is 2147483647, or 2147483648
    // after a minus sign.
    const unsigned long limit = static_cast<unsigned long>(std::numeric_limits<long>::max()) + (negative ? 1 : 0);
    unsigned long magnitude = 0;
    for (; c != end && c->unicode() >= u'0' && c->unicode() <= u'9'; ++c) {
        const unsigned long digit = c->unicode() - u'0';
        // Tests before multiplying, so nothing wraps. With the limit 2147483647 and 214748364 read
        // so far, a 7 still fits, while an 8 gives (limit - 8) / 10 = 214748363 and sets the
        // limit. Once there, further digits keep it there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    // The negation is done unsigned, because the magnitude of the smallest long has no positive
    // long to be negated from. A text without digits gives 0.
    return static_cast<long>(negative ? 0 - magnitude : magnitude);
}

const CZyrDatabase* CZyrRecordset::KindDatabase() const
{
    // Asks for the application's database again, since there may have been none yet when this
    // recordset was constructed. The callers below still test for null and then answer false to
    // every kind.
    return m_d->m_pZyrDatabase ? m_d->m_pZyrDatabase : GetAppDatabase();
}

bool CZyrRecordset::IsOracle() const
{
    const CZyrDatabase* database = KindDatabase();
    return database && database->IsOracle();
}

bool CZyrRecordset::IsSqlServer() const
{
    const CZyrDatabase* database = KindDatabase();
    return database && database->IsSqlServer();
}

bool CZyrRecordset::IsPostgreSql() const
{
    const CZyrDatabase* database = KindDatabase();
    return database && database->IsPostgreSql();
}

void CZyrRecordset::TranslateError(QString& text) const
{
    // Without a database of the framework's type the text stays as it came.
    if (m_d->m_pZyrDatabase)
        text = CZyrDatabase::TranslateSqlError(text);
}

QString CZyrRecordset::GetSourceName() const
{
    return m_d->m_strSourceName.isEmpty() ? GetDefaultSQL() : m_d->m_strSourceName;
}

void CZyrRecordset::SetGuidColumnName(const QString& name)
{
    m_d->m_strGuidColumn = name;
    m_d->m_pGuid = &m_d->m_strGuidColumn;
}

void CZyrRecordset::SetParentColumn(long* member, const QString& name)
{
    m_d->m_pParent = member;
    m_d->m_strParentColumn = name;
}

void CZyrRecordset::SetOrderColumn(long* member, const QString& name)
{
    m_d->m_pOrder = member;
    m_d->m_strOrderColumn = name;
}

void CZyrRecordset::SetGroupColumn(long* member, const QString& name)
{
    m_d->m_pGroup = member;
    m_d->m_strGroupColumn = name;
}

void CZyrRecordset::SetWbsColumn(QString* member, const QString& name)
{
    m_d->m_pWbs = member;
    m_d->m_strWbsColumn = name;
}

bool CZyrRecordset::IsTreeTable() const
{
    // The tree needs the WBS and parent columns with both member and name, but of the order column
    // only the member is asked for.
    return m_d->m_pWbs && !m_d->m_strWbsColumn.isEmpty() && m_d->m_pParent && !m_d->m_strParentColumn.isEmpty() &&
           m_d->m_pOrder;
}

void CZyrRecordset::SetSort(const QString& sort)
{
    // The sort becomes both the current order and the default one; SetOrderBy alone would leave
    // the remembered default unchanged.
    SetOrderBy(sort);
    m_d->m_strDefaultOrder = sort;
}

void CZyrRecordset::SetRight(long rightCode, long rightRecord)
{
    m_d->m_nRightCode = rightCode;
    m_d->m_nRightRecord = rightRecord;
}

// ---- Columns.

void CZyrRecordset::AddDeclaredColumn(CZyrColumn column)
{
    // New columns go in front of the trailing ones: with ten columns of which two are trailing,
    // the next lands at index 8. The order matters, as DoFieldExchange binds the columns in the
    // order of this list.
    m_d->m_columns.insert(m_d->m_columns.end() - std::ptrdiff_t(m_d->m_nTrailingColumns), std::move(column));
}

void CZyrRecordset::AddKeyColumn(const QString& name, long* member)
{
    // The key is remembered by member and name and is also declared as an ordinary column, so that
    // it takes part in the field exchange like the others.
    m_d->m_pKey = member;
    m_d->m_strKeyColumn = name;
    AddColumn(name, member);
}

void CZyrRecordset::AddGuidColumn(const QString& name, QString* member, int length)
{
    m_d->m_pGuid = member;
    m_d->m_strGuidColumn = name;
    AddColumn(name, member, length);
}

void CZyrRecordset::AddColumn(const QString& name, long* member)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::Integer, member});
}

void CZyrRecordset::AddColumn(const QString& name, QString* member, int length)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::Varchar, member, length});
}

void CZyrRecordset::AddNumericColumn(const QString& name, QString* member, int precision, int scale)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::Numeric, member, 0, precision, scale});
}

void CZyrRecordset::AddDecimalTextColumn(const QString& name, QString* member, int decimals)
{
    // The column is declared as text, not as Numeric, so its value is exchanged unchanged; the
    // decimals are registered apart, under the column's name.
    AddColumn(name, member);
    SetFieldDecimals(name, decimals);
}

void CZyrRecordset::AddColumn(const QString& name, double* member)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::Double, member});
}

void CZyrRecordset::AddColumn(const QString& name, CZyrDateTime* member)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::Timestamp, member});
}

void CZyrRecordset::AddColumn(const QString& name, CLongBinary* member)
{
    AddDeclaredColumn(CZyrColumn{name, EZyrColumnType::LongBinary, member});
}

void CZyrRecordset::DoFieldExchange(CFieldExchange* pFX)
{
    // Each cast relies on the type and the member having been stored together by the matching Add
    // method. A new column type needs its case here as well as its Add method, else the column is
    // silently left out of the exchange.
    for (const CZyrColumn& column : m_d->m_columns) {
        switch (column.type) {
        case EZyrColumnType::Integer:
            RFX_Long(pFX, column.name, *static_cast<long*>(column.member));
            break;
        case EZyrColumnType::Varchar:
            RFX_Text(pFX, column.name, *static_cast<QString*>(column.member));
            break;
        case EZyrColumnType::Numeric:
            RFX_ZyrDecimal(pFX, column.name, *static_cast<QString*>(column.member), column.scale);
            break;
        case EZyrColumnType::Double:
            RFX_Double(pFX, column.name, *static_cast<double*>(column.member));
            break;
        case EZyrColumnType::Timestamp:
            RFX_ZyrDateTime(pFX, column.name, *static_cast<CZyrDateTime*>(column.member));
            break;
        case EZyrColumnType::LongBinary:
            RFX_LongBinary(pFX, column.name, *static_cast<CLongBinary*>(column.member));
            break;
        }
    }
}

// ---- Fetch mode.

void CZyrRecordset::SetMultiFetch(long nRows, const QString& columns)
{
    // A row count of zero or less leaves the present mode untouched.
    if (nRows <= 0)
        return;
    SetRowsetSize(nRows);
    m_d->m_bMultiFetch = true;
    m_d->m_strFetchColumns = columns;
    const QString extra = GetExtraFetchColumns(columns);
    // The extra columns only extend a list that names some; an empty list stays empty, because
    // adding to it would turn it into a list of the extras alone.
    if (!m_d->m_strFetchColumns.isEmpty() && !extra.isEmpty())
        m_d->m_strFetchColumns += QLatin1Char(',') + extra;
    // The position starts at the first row of the rowset, counted from 0 there and from 1 in the
    // row number.
    m_d->m_nRowsetIndex = 0;
    m_d->m_nRowNumber = 1;
    m_d->m_bRowFetched = true;
    // Only a statement taken over by UseSqlOf has to be changed here, so UseSqlOf must be called
    // before this method; called after it, it would overwrite the fetch columns set above.
    if (!m_d->m_bExplicitSql)
        return;
    // The taken-over statement selects the new columns, without a sort.
    m_d->m_select.columns = columns;
    m_d->m_select.orderBy.clear();
}

void CZyrRecordset::SetFetchColumns(const QString& columns)
{
    // Uses the multi-fetch state with a rowset of a single row. Unlike SetMultiFetch it asks for
    // no extra columns: the list is taken exactly as given, which the select-list-only flag
    // records.
    SetRowsetSize(1);
    m_d->m_bMultiFetch = true;
    m_d->m_strFetchColumns = columns;
    m_d->m_bSelectListOnly = true;
    m_d->m_nRowsetIndex = 0;
    m_d->m_nRowNumber = 1;
    m_d->m_bRowFetched = true;
}

void CZyrRecordset::UseSqlOf(const CZyrRecordset& other)
{
    // Takes a copy of the statement as it is now; later changes to the other recordset's columns
    // or sort do not reach this one.
    m_d->m_bExplicitSql = true;
    m_d->m_select = other.m_d->m_select;
    m_d->m_strFetchColumns = other.m_d->m_strFetchColumns;
    m_d->m_bSelectListOnly = other.m_d->m_bSelectListOnly;
}

void CZyrRecordset::SetRowsetPosition(long index, bool rowFetched)
{
    m_d->m_nRowsetIndex = index;
    m_d->m_bRowFetched = rowFetched;
    m_d->m_nRowNumber = 0;
    // Comes last, so that OnRowChanged already sees the new index and fetched state.
    if (m_d->m_bRowNotify)
        OnRowChanged();
}

// ---- Pseudo-columns.

void CZyrRecordset::AddVariableOf(const QString& name, QString* value, int type, int decimals, const QString& sortText)
{
    // Only the pointer is stored, so the text must live as long as this recordset; readers get
    // whatever it holds at the time of the call.
    m_d->m_variables.push_back(CZyrRecordsetPrivate::Variable{name, value, type, decimals, sortText});
}

void CZyrRecordset::AddVariable(const QString& name, QString* value, const QString& sortText)
{
    AddVariableOf(name, value, 1, 0, sortText);
}

void CZyrRecordset::AddVariableEx(const QString& name, QString* value, int decimals, const QString& sortText)
{
    AddVariableOf(name, value, 3, decimals, sortText);
}

void CZyrRecordset::AddMoneyVariable(const QString& name, QString* value, const QString& sortText)
{
    AddVariableOf(name, value, kSqlMoney, 2, sortText);
}

bool CZyrRecordset::GetVariable(const QString& name, QString& text, int& type, int& decimals) const
{
    // The index is negative for a variable that was found, and negating it gives the number
    // counted from 1 that GetVariableByIndex expects.
    const int index = GetVariableIndex(name);
    return index != 0 && GetVariableByIndex(-index, text, type, decimals);
}

bool CZyrRecordset::GetVariableByIndex(int n, QString& text, int& type, int& decimals) const
{
    // Numbers count from 1. The range is tested before the element is touched, and a variable
    // declared without a value counts as not there; the output arguments are then left as they
    // were.
    if (n < 1 || n > int(m_d->m_variables.size()) || !m_d->m_variables[size_t(n - 1)].value)
        return false;
    const CZyrRecordsetPrivate::Variable& variable = m_d->m_variables[size_t(n - 1)];
    text = *variable.value;
    type = variable.type;
    decimals = variable.decimals;
    return true;
}

bool CZyrRecordset::GetVariableSortText(int n, QString& text) const
{
    // False tells the caller that the variable has no sort text of its own, as well as that the
    // number is out of range.
    if (n < 1 || n > int(m_d->m_variables.size()) || m_d->m_variables[size_t(n - 1)].sortText.isEmpty())
        return false;
    text = m_d->m_variables[size_t(n - 1)].sortText;
    return true;
}

int CZyrRecordset::GetVariableIndex(const QString& name) const
{
    // The second variable gives -2 and an unknown name 0, so a result below zero means found. The
    // comparison regards case, and of two variables with the same name the first declared wins.
    for (size_t i = 0; i < m_d->m_variables.size(); ++i) {
        if (m_d->m_variables[i].name == name)
            return -int(i + 1);
    }
    return 0;
}

// ---- Attached recordsets.

CZyrRecordset* CZyrRecordset::AttachLookup(long* fkValue, QString* fkText, const QString& fkColumn,
                                           std::unique_ptr<CZyrRecordset> lookup)
{
    // The link is described on the lookup's side: the master's members that hold the key and the
    // text, and the foreign key column by which FindLookup recognises it.
    lookup->m_d->m_pFkValue = fkValue;
    lookup->m_d->m_pFkText = fkText;
    lookup->m_d->m_strFkColumn = fkColumn;
    lookup->m_d->m_pMaster = this;
    m_d->m_lookups.push_back(std::move(lookup));
    // The returned pointer does not own the lookup. It survives further attachments, which move
    // only the owning pointers, but not the lookup's removal by RemoveUnusedLookups.
    return m_d->m_lookups.back().get();
}

void CZyrRecordset::RequireLookupOfClass(const CZyrRecordset& attached, const std::type_info& type) const
{
    // Compares addresses, not classes: another recordset of the same class, or a lookup of a
    // lookup, is refused.
    if (std::ranges::none_of(m_d->m_lookups, [&](const auto& own) { return own.get() == &attached; }))
        throw std::logic_error(std::string("not a lookup of this recordset: ") + typeid(attached).name());
    // A derived class taken for the attached one would do what the register's lookup does not.
    if (typeid(attached) != type)
        throw std::logic_error(std::string("lookup taken as another class: ") + typeid(attached).name() + " as " +
                               type.name());
}

CZyrRecordset* CZyrRecordset::AttachDetail(const QString& masterColumn, const QString& detailColumn,
                                           const QString& joinCondition, const QString& relationName,
                                           std::unique_ptr<CZyrRecordset> detail)
{
    // The columns, the join condition and the relation name are kept on the detail, where Clone
    // reads them to attach a copy in the same way.
    detail->m_d->m_strMasterColumn = masterColumn;
    detail->m_d->m_strDetailColumn = detailColumn;
    detail->m_d->m_strJoinCondition = joinCondition;
    detail->m_d->m_strRelationName = relationName;
    detail->m_d->m_bIsDetail = true;
    detail->m_d->m_pParentSet = this;
    m_d->m_details.push_back(std::move(detail));
    return m_d->m_details.back().get();
}

CZyrRecordset* CZyrRecordset::AttachChild(const QString& masterColumn, const QString& relationName, bool merged,
                                          std::unique_ptr<CZyrRecordset> child)
{
    child->m_d->m_strMasterColumn = masterColumn;
    child->m_d->m_strRelationName = relationName;
    child->m_d->m_bIsChild = true;
    child->m_d->m_pParentSet = this;
    // The flag belongs to the parent and is not taken back here: one merged child makes
    // IsMergedChild true for all children of this recordset, including those attached as not
    // merged.
    if (merged)
        m_d->m_bMergedChildren = true;
    m_d->m_children.push_back(std::move(child));
    return m_d->m_children.back().get();
}

CZyrRecordset* CZyrRecordset::AttachSubRecord(CZyrRecordset* pListSet, std::unique_ptr<CZyrRecordset> subRecord,
                                              long* masterKeyMember, int ctrlId)
{
    subRecord->m_d->m_bIsSubRecord = true;
    subRecord->m_d->m_pListSet = pListSet;
    subRecord->m_d->m_nCtrlId = ctrlId;
    // Points to the master's key member itself and not to a copy, so that member must outlive the
    // sub-record.
    subRecord->m_pMasterKey = masterKeyMember;
    // The sub-record does not join back to its own master.
    for (const auto& lookup : subRecord->m_d->m_lookups) {
        // If the list hangs on its master by a column and a used lookup of the sub-record goes out
        // by the same column, that lookup leads back to the master and is switched off. Without a
        // list there is nothing to compare.
        if (lookup->m_d->m_bUsed && pListSet && lookup->m_d->m_strFkColumn == pListSet->m_d->m_strMasterColumn)
            lookup->m_d->m_bUsed = false;
    }
    m_d->m_subRecords.push_back(std::move(subRecord));
    return m_d->m_subRecords.back().get();
}

CZyrRecordset* CZyrRecordset::FindLookup(const QString& fkColumn) const
{
    // Searches the direct lookups only, used or not; when two share a foreign key column, the one
    // attached first is returned.
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_strFkColumn == fkColumn)
            return lookup.get();
    }
    return nullptr;
}

QString CZyrRecordset::GetLookupFkColumn() const
{
    return m_d->m_strFkColumn;
}

CZyrRecordset* CZyrRecordset::FindChild(const QString& relationName) const
{
    for (const auto& child : m_d->m_children) {
        if (child->m_d->m_strRelationName == relationName)
            return child.get();
    }
    return nullptr;
}

CZyrRecordset* CZyrRecordset::FindDetail(const QString& relationName) const
{
    for (const auto& detail : m_d->m_details) {
        // A detail that is in multi-fetch mode is passed over even when its relation name matches.
        if (!detail->m_d->m_bMultiFetch && detail->m_d->m_strRelationName == relationName)
            return detail.get();
    }
    return nullptr;
}

// Looks among this recordset's own sub-records first and then goes down through the used lookups,
// depth first, so a nearer match in this recordset hides one further down.
CZyrRecordset* CZyrRecordset::FindSubRecordOf(const CZyrRecordset* pListSet) const
{
    for (const auto& subRecord : m_d->m_subRecords) {
        if (subRecord->m_d->m_pListSet == pListSet)
            return subRecord.get();
    }
    for (const auto& lookup : m_d->m_lookups) {
        // An unused lookup takes no part in the query, so sub-records below it do not count.
        if (!lookup->m_d->m_bUsed)
            continue;
        if (CZyrRecordset* found = lookup->FindSubRecordOf(pListSet))
            return found;
    }
    return nullptr;
}

bool CZyrRecordset::IsMergedChild() const
{
    return m_d->m_bIsChild && m_d->m_pParentSet && m_d->m_pParentSet->m_d->m_bMergedChildren;
}

namespace {

// What each lookup policy lets the save path do.
struct CLookupSave
{
    // The row belongs to the master alone; the three flags below say whether the save may search
    // for a row, write it back and insert it.
    bool owned;
    bool find;
    bool update;
    bool insert;
};

CLookupSave LookupSaveOf(EZyrLookupPolicy policy)
{
    using enum EZyrLookupPolicy;
    switch (policy) {
    case Find:
        return {.owned = false, .find = true, .update = false, .insert = false};
    case FindOrInsert:
        return {.owned = false, .find = true, .update = false, .insert = true};
    case OwnedFindOrInsert:
        return {.owned = true, .find = true, .update = false, .insert = true};
    case FindOrInsertAndUpdate:
        return {.owned = false, .find = true, .update = true, .insert = true};
    case OwnedFindAndUpdate:
        return {.owned = true, .find = true, .update = true, .insert = false};
    case OwnedFindOrInsertAndUpdate:
        break;
    // Without the search, a row is inserted even when an equal one is already stored.
    case OwnedInsertOrUpdate:
        return {.owned = true, .find = false, .update = true, .insert = true};
    }
    // OwnedFindOrInsertAndUpdate, the framework's default: every step is allowed.
    return {.owned = true, .find = true, .update = true, .insert = true};
}

} // namespace

bool CZyrRecordset::IsLookupInsert() const
{
    // This question and the three below read one flag each from the same table, so a new policy
    // has to be described only in LookupSaveOf.
    return LookupSaveOf(m_d->m_eLookupPolicy).insert;
}

bool CZyrRecordset::IsLookupUpdate() const
{
    return LookupSaveOf(m_d->m_eLookupPolicy).update;
}

bool CZyrRecordset::IsLookupFind() const
{
    return LookupSaveOf(m_d->m_eLookupPolicy).find;
}

bool CZyrRecordset::IsLookupOwned() const
{
    return LookupSaveOf(m_d->m_eLookupPolicy).owned;
}

// ---- Preparing the joins.

void CZyrRecordset::MarkLookupsUnused()
{
    // Touches the direct lookups only; flags deeper down stay, but mean nothing for the joins
    // while the lookup above is unused.
    for (const auto& lookup : m_d->m_lookups)
        lookup->m_d->m_bUsed = false;
}

void CZyrRecordset::Initialize()
{
    if (!m_d->m_bInitialized)
        InitializeOnce();
    // Runs on every call, not only the first, so each call discards earlier choices: lookups must
    // be marked as used after Initialize and before RemoveUnusedLookups.
    MarkLookupsUnused();
}

void CZyrRecordset::RemoveUnusedLookups()
{
    std::erase_if(m_d->m_lookups, [this](const std::unique_ptr<CZyrRecordset>& lookup) {
        // The lookup that serves as the parent is kept even when unused, and its own lookups are
        // not looked at.
        if (lookup.get() == m_d->m_pParentLookup)
            return false;
        if (!lookup->m_d->m_bUsed) {
            // Closed before erase_if destroys it; the destructor then sets the master's handles to
            // null, so code that uses a handle after this point must test it.
            lookup->Close();
            return true;
        }
        // A used lookup stays, but may itself hold unused ones.
        lookup->RemoveUnusedLookups();
        return false;
    });
}

void CZyrRecordset::InitializeWithoutLookups()
{
    // Initialize leaves every direct lookup unused, so the removal right after it keeps none but
    // the parent lookup.
    Initialize();
    RemoveUnusedLookups();
}

void CZyrRecordset::CopyLookupState(const CZyrRecordset& source)
{
    m_d->m_strSourceName = source.m_d->m_strSourceName;
    for (const auto& lookup : m_d->m_lookups) {
        // Lookups are paired by foreign key column, since the two recordsets hold different
        // objects. One that the source no longer has, for instance after RemoveUnusedLookups,
        // keeps the state it has here.
        if (const CZyrRecordset* sourceLookup = source.FindLookup(lookup->m_d->m_strFkColumn)) {
            lookup->m_d->m_bUsed = sourceLookup->m_d->m_bUsed;
            lookup->CopyLookupState(*sourceLookup);
        }
    }
}

std::unique_ptr<CZyrRecordset> CZyrRecordset::Clone() const
{
    // The clone works on the application's database, even when this recordset was constructed with
    // another.
    std::unique_ptr<CZyrRecordset> clone = CreateSameClass(GetAppDatabase());
    clone->CopyLookupState(*this);
    // A clone shows its numbers as this one does, with the decimals its owner gave it after construction.
    clone->m_d->m_fieldDecimals = m_d->m_fieldDecimals;
    clone->m_bTrimZeros = m_bTrimZeros;
    // The hook runs after the lookup state and the number format are in place but before the loop
    // below attaches the details.
    clone->OnCloned(*this);
    for (const auto& detail : m_d->m_details) {
        // Details are cloned with their own details in turn, and the new parent takes ownership of
        // each copy.
        std::unique_ptr<CZyrRecordset> detailClone = detail->Clone();
        clone->AttachDetail(detail->m_d->m_strMasterColumn, detail->m_d->m_strDetailColumn,
                            detail->m_d->m_strJoinCondition, detail->m_d->m_strRelationName, std::move(detailClone));
    }
    return clone;
}
