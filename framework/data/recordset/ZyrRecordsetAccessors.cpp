#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/data/recordset/ZyrTableMemo.h"

// The accessors of the declaration, the relations, the modes and the fetch state, out of the header so
// that the state can change behind it.

CZyrDatabase* CZyrRecordset::GetDatabase() const
{
    return m_d->m_pZyrDatabase;
}

void CZyrRecordset::SetDefaultSQL(const QString& table)
{
    m_d->m_strDefaultSQL = table;
}

QString CZyrRecordset::GetDefaultSQL() const
{
    return m_d->m_strDefaultSQL;
}

void CZyrRecordset::SetSourceName(const QString& alias)
{
    m_d->m_strSourceName = alias;
}

long* CZyrRecordset::GetKeyMember() const
{
    return m_d->m_pKey;
}

void CZyrRecordset::SetKeyColumn(const QString& name)
{
    m_d->m_strKeyColumn = name;
}

QString CZyrRecordset::GetKeyColumn() const
{
    return m_d->m_strKeyColumn;
}

long CZyrRecordset::GetKey() const
{
    return m_d->m_pKey ? *m_d->m_pKey : 0;
}

QString CZyrRecordset::GetGuidColumn() const
{
    return m_d->m_strGuidColumn;
}

bool CZyrRecordset::HasGuidColumn() const
{
    return m_d->m_pGuid != nullptr;
}

QString* CZyrRecordset::GetGuidMember() const
{
    return m_d->m_pGuid;
}

QString CZyrRecordset::GetParentColumn() const
{
    return m_d->m_strParentColumn;
}

bool CZyrRecordset::HasParentColumn() const
{
    return m_d->m_pParent && !m_d->m_strParentColumn.isEmpty();
}

long* CZyrRecordset::GetParentMember() const
{
    return m_d->m_pParent;
}

long CZyrRecordset::GetParentKey() const
{
    return m_d->m_pParent ? *m_d->m_pParent : 0;
}

QString CZyrRecordset::GetOrderColumn() const
{
    return m_d->m_strOrderColumn;
}

bool CZyrRecordset::HasOrderColumn() const
{
    return m_d->m_pOrder != nullptr;
}

long* CZyrRecordset::GetOrderMember() const
{
    return m_d->m_pOrder;
}

long CZyrRecordset::GetOrderValue() const
{
    return m_d->m_pOrder ? *m_d->m_pOrder : 0;
}

QString CZyrRecordset::GetGroupColumn() const
{
    return m_d->m_strGroupColumn;
}

bool CZyrRecordset::HasGroupColumn() const
{
    return m_d->m_pGroup != nullptr;
}

long* CZyrRecordset::GetGroupMember() const
{
    return m_d->m_pGroup;
}

QString CZyrRecordset::GetWbsColumn() const
{
    return m_d->m_strWbsColumn;
}

QString* CZyrRecordset::GetWbsMember() const
{
    return m_d->m_pWbs;
}

QString CZyrRecordset::GetWbsText() const
{
    return m_d->m_pWbs ? *m_d->m_pWbs : QString();
}

void CZyrRecordset::SetBaseFilter(const QString& condition)
{
    m_d->m_strBaseFilter = condition;
}

QString CZyrRecordset::GetBaseFilter() const
{
    return m_d->m_strBaseFilter;
}

void CZyrRecordset::DisableBaseFilter()
{
    m_d->m_bBaseFilterOff = true;
}

void CZyrRecordset::DisableDefaultOrder()
{
    m_d->m_bDefaultOrder = false;
}

void CZyrRecordset::DisableKeyOrder()
{
    m_d->m_bKeyOrder = false;
}

void CZyrRecordset::SetGenerateKey()
{
    m_d->m_bGenerateKey = true;
}

bool CZyrRecordset::IsGenerateKey() const
{
    return m_d->m_bGenerateKey;
}

void CZyrRecordset::SetFormatNumbers(bool format)
{
    m_d->m_bFormatNumbers = format;
}

bool CZyrRecordset::IsFormatNumbers() const
{
    return m_d->m_bFormatNumbers;
}

void CZyrRecordset::SetReadOnly(bool readOnly)
{
    m_d->m_bReadOnly = readOnly;
}

void CZyrRecordset::SetMultiLine(bool multiLine)
{
    m_d->m_bMultiLine = multiLine;
}

bool CZyrRecordset::IsMultiLine() const
{
    return m_d->m_bMultiLine;
}

bool CZyrRecordset::IsReadOnly() const
{
    return m_d->m_bReadOnly;
}

void CZyrRecordset::SetRowNotify(bool notify)
{
    m_d->m_bRowNotify = notify;
}

void CZyrRecordset::SetCheckUnique(bool check)
{
    m_d->m_bCheckUnique = check;
}

bool CZyrRecordset::IsCheckUnique() const
{
    return m_d->m_bCheckUnique;
}

void CZyrRecordset::SetTableMemo(CZyrTableMemo* memo)
{
    m_d->m_pTableMemo = memo;
}

CZyrTableMemo* CZyrRecordset::RunMemo() const
{
    if (m_d->m_pTableMemo)
        return m_d->m_pTableMemo;
    // Asked many times for each row: the memo is looked for again only when the serving memos changed.
    if (const std::uint64_t changes = CZyrTableMemo::ServingChanges(); changes != m_d->m_nServingChanges) {
        m_d->m_pServingMemo = changes == 0 ? nullptr : CZyrTableMemo::ServingOf(*this);
        m_d->m_nServingChanges = changes;
    }
    return m_d->m_pServingMemo;
}

void CZyrRecordset::ShareTableMemo(CZyrRecordset& sameTable) const
{
    sameTable.m_d->m_pTableMemo = m_d->m_pTableMemo;
}

bool CZyrRecordset::IsInitialized() const
{
    return m_d->m_bInitialized;
}

bool CZyrRecordset::IsMultiFetch() const
{
    return m_d->m_bMultiFetch;
}

bool CZyrRecordset::IsCopyMode() const
{
    return m_d->m_bCopyMode;
}

bool CZyrRecordset::IsEmptyOnPurpose() const
{
    return m_d->m_bEmptyOnPurpose;
}

bool CZyrRecordset::HasBinaryColumns() const
{
    return m_d->m_bHasBinary;
}

long CZyrRecordset::GetRightCode() const
{
    return m_d->m_nRightCode;
}

long CZyrRecordset::GetRightRecord() const
{
    return m_d->m_nRightRecord;
}

void CZyrRecordset::SetHasBinaryData()
{
    m_d->m_bHasBinaryData = true;
}

bool CZyrRecordset::HasBinaryData() const
{
    return m_d->m_bHasBinaryData;
}

void CZyrRecordset::SetKeepValuesOnInsert(bool keep)
{
    m_d->m_bKeepValuesOnInsert = keep;
}

bool CZyrRecordset::IsKeepValuesOnInsert() const
{
    return m_d->m_bKeepValuesOnInsert;
}

bool CZyrRecordset::UsesOtherDatabase() const
{
    return m_d->m_pZyrDatabase != GetAppDatabase();
}

const std::vector<CZyrColumn>& CZyrRecordset::GetColumns() const
{
    return m_d->m_columns;
}

const std::vector<CZyrColumn>& CZyrRecordset::GetTableOnlyColumns() const
{
    return m_d->m_tableOnlyColumns;
}

void CZyrRecordset::SetMultiFetchRows(long nRows)
{
    SetMultiFetch(nRows, m_d->m_strFetchColumns);
}

void CZyrRecordset::KeepOnlyRow(long key)
{
    m_d->m_select.AndKey(key);
}

const CZyrSelect& CZyrRecordset::GetSelect() const
{
    return m_d->m_select;
}

void CZyrRecordset::SetSelectListOnly(bool selectListOnly)
{
    m_d->m_bSelectListOnly = selectListOnly;
}

bool CZyrRecordset::IsSelectListOnly() const
{
    return m_d->m_bSelectListOnly;
}

void CZyrRecordset::SetSelectPrefix(const QString& prefix)
{
    m_d->m_strSelectPrefix = prefix;
}

QString CZyrRecordset::GetFetchColumns() const
{
    return m_d->m_strFetchColumns;
}

long CZyrRecordset::GetRowsetIndex() const
{
    return m_d->m_nRowsetIndex;
}

long CZyrRecordset::GetRowNumber() const
{
    return m_d->m_nRowNumber;
}

bool CZyrRecordset::IsRowFetched() const
{
    return m_d->m_bRowFetched;
}

void CZyrRecordset::SetRowFetched()
{
    m_d->m_bRowFetched = true;
}

const std::vector<std::unique_ptr<CZyrRecordset>>& CZyrRecordset::GetLookups() const
{
    return m_d->m_lookups;
}

const std::vector<std::unique_ptr<CZyrRecordset>>& CZyrRecordset::GetDetails() const
{
    return m_d->m_details;
}

const std::vector<std::unique_ptr<CZyrRecordset>>& CZyrRecordset::GetChildren() const
{
    return m_d->m_children;
}

const std::vector<std::unique_ptr<CZyrRecordset>>& CZyrRecordset::GetSubRecords() const
{
    return m_d->m_subRecords;
}

CZyrRecordset* CZyrRecordset::GetMaster() const
{
    return m_d->m_pMaster;
}

CZyrRecordset* CZyrRecordset::GetParentSet() const
{
    return m_d->m_pParentSet;
}

void CZyrRecordset::SetParentSet(CZyrRecordset* master)
{
    m_d->m_pParentSet = master;
}

bool CZyrRecordset::IsDetail() const
{
    return m_d->m_bIsDetail;
}

void CZyrRecordset::SetLinkOf(const CZyrRecordset& lookup)
{
    m_d->m_pLinkOf = &lookup;
}

bool CZyrRecordset::IsChild() const
{
    return m_d->m_bIsChild;
}

bool CZyrRecordset::IsSubRecord() const
{
    return m_d->m_bIsSubRecord;
}

CZyrRecordset* CZyrRecordset::GetListSet() const
{
    return m_d->m_pListSet;
}

long* CZyrRecordset::GetFkMember() const
{
    return m_d->m_pFkValue;
}

QString* CZyrRecordset::GetFkTextMember() const
{
    return m_d->m_pFkText;
}

void CZyrRecordset::SetLookupPolicy(EZyrLookupPolicy policy)
{
    m_d->m_eLookupPolicy = policy;
}

void CZyrRecordset::SetUsed()
{
    m_d->m_bUsed = true;
}

void CZyrRecordset::SetUnused()
{
    m_d->m_bUsed = false;
}

bool CZyrRecordset::IsUsed() const
{
    return m_d->m_bUsed;
}

void CZyrRecordset::SetFkColumn(const QString& name)
{
    m_d->m_strFkColumn = name;
}

QString CZyrRecordset::GetFkColumn() const
{
    return m_d->m_strFkColumn;
}

void CZyrRecordset::SetMasterColumn(const QString& name)
{
    m_d->m_strMasterColumn = name;
}

QString CZyrRecordset::GetMasterColumn() const
{
    return m_d->m_strMasterColumn;
}

void CZyrRecordset::SetDetailColumn(const QString& name)
{
    m_d->m_strDetailColumn = name;
}

QString CZyrRecordset::GetLinkColumn() const
{
    return m_d->m_strDetailColumn.isEmpty() ? m_d->m_strMasterColumn : m_d->m_strDetailColumn;
}

void CZyrRecordset::SetRelationName(const QString& name)
{
    m_d->m_strRelationName = name;
}

QString CZyrRecordset::GetRelationName() const
{
    return m_d->m_strRelationName;
}

void CZyrRecordset::SetJoinCondition(const QString& condition)
{
    m_d->m_strJoinCondition = condition;
}

QString CZyrRecordset::GetJoinCondition() const
{
    return m_d->m_strJoinCondition;
}

int CZyrRecordset::GetCtrlId() const
{
    return m_d->m_nCtrlId;
}

QString CZyrRecordset::GetTryFailure() const
{
    return m_d->m_strTryFailure;
}

bool CZyrRecordset::IsAddNewMarked() const
{
    return m_d->m_bAddNewMarked;
}

bool CZyrRecordset::IsRowWritten() const
{
    return m_d->m_bRowWritten;
}

void CZyrRecordset::SetDeleteDependants(bool flag)
{
    m_d->m_bDeleteDependants = flag;
}

bool CZyrRecordset::IsDeleteDependants() const
{
    return m_d->m_bDeleteDependants;
}

void CZyrRecordset::SetMayOfferDependants(bool flag)
{
    m_d->m_bMayOfferDependants = flag;
}

bool CZyrRecordset::IsMayOfferDependants() const
{
    return m_d->m_bMayOfferDependants;
}

void CZyrRecordset::SetOmKeyMode(bool flag)
{
    m_d->m_bOmKeyMode = flag;
}

bool CZyrRecordset::IsOmKeyMode() const
{
    return m_d->m_bOmKeyMode;
}

void CZyrRecordset::SetCascadeChild(bool flag)
{
    m_d->m_bCascadeChild = flag;
}

bool CZyrRecordset::IsCascadeChild() const
{
    return m_d->m_bCascadeChild;
}

bool CZyrRecordset::IsCollectingUnique() const
{
    return m_d->m_pUniqueValues != nullptr;
}

const CZyrColumnValues* CZyrRecordset::GetUniqueValues() const
{
    return m_d->m_pUniqueValues;
}

QString CZyrRecordset::GetUniqueCondition() const
{
    return m_d->m_strUniqueCondition;
}

void CZyrRecordset::SetUniqueCondition(const QString& condition)
{
    m_d->m_strUniqueCondition = condition;
}

void CZyrRecordset::SetRunStart()
{
    m_d->m_bRunStart = true;
}

bool CZyrRecordset::IsRunStart() const
{
    return m_d->m_bRunStart;
}

void CZyrRecordset::SetStaticCursor(bool on)
{
    m_d->m_bStaticCursor = on;
}

CZyrRecordset* CZyrRecordset::GetParentLookup() const
{
    return m_d->m_pParentLookup;
}

QString CZyrRecordset::GetOpenBaseFilter() const
{
    return m_d->m_strBaseFilter.isEmpty() ? GetActiveBaseFilter() : m_d->m_strBaseFilter;
}

void CZyrRecordset::SetClock(const CZyrClock* clock)
{
    m_d->m_pClock = clock;
}

void CZyrRecordset::SetGroupBy(const QString& groupBy)
{
    m_d->m_strGroupBy = groupBy;
}

bool CZyrRecordset::IsGrouped() const
{
    return !m_d->m_strGroupBy.isEmpty();
}

void CZyrRecordset::SetHaving(const QString& having)
{
    m_d->m_strHaving = having;
}

void CZyrRecordset::AddUnionPart(CZyrSelect part)
{
    m_d->m_unionParts.push_back(std::move(part));
}

void CZyrRecordset::SetKeyMember(long* member)
{
    m_d->m_pKey = member;
}

bool CZyrRecordset::IsCheckedOnUpdate(const QString&) const
{
    return true;
}

QString CZyrRecordset::GetRowKeyColumn() const
{
    return m_d->m_strKeyColumn;
}

void CZyrRecordset::KeepColumnsLast()
{
    m_d->m_nTrailingColumns = m_d->m_columns.size();
}

void CZyrRecordset::InitializeOnce()
{
    m_d->m_bInitialized = true;
}

void CZyrRecordset::UseAsParentLookup(CZyrRecordset* lookup)
{
    m_d->m_pParentLookup = lookup;
}

void CZyrRecordset::AddTableOnlyColumn(const QString& name, int length)
{
    m_d->m_tableOnlyColumns.push_back(CZyrColumn{name, EZyrColumnType::Varchar, nullptr, length});
}
