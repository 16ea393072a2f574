#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"

#include <algorithm>

namespace {

const QString kCodeListTable = QStringLiteral("Typy");

bool IsDecimalType(int sqlType)
{
    return sqlType == SqlType::Numeric || sqlType == SqlType::Decimal;
}

} // namespace

// ---- Copying a row.

void CZyrRecordset::SetCopyMode(bool deep)
{
    m_d->m_bCopyMode = true;
    if (!deep) {
        InitializeWithoutLookups();
        return;
    }
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed)
            lookup->SetCopyMode(true);
    }
}

bool CZyrRecordset::PrepareCopy()
{
    if (m_d->m_pGuid)
        m_d->m_pGuid->clear();
    return true;
}

void CZyrRecordset::ResetIdentity()
{
    if (m_d->m_pGuid)
        m_d->m_pGuid->clear();
    // An unused lookup would not be saved with the copy, so the copy must not share its row;
    // code-list references are kept.
    if (m_d->m_pMaster && !m_d->m_bUsed && m_d->m_pFkValue && GetDefaultSQL() != kCodeListTable) {
        *m_d->m_pFkValue = m_nNullKey;
        if (m_d->m_pMaster->IsOpen()) {
            m_d->m_pMaster->SetFieldNull(m_d->m_pFkValue);
            m_d->m_pMaster->SetFieldDirty(m_d->m_pFkValue);
        }
    }
    for (const auto& lookup : m_d->m_lookups)
        lookup->ResetIdentity();
}

// ---- Lookup maintenance of the save and delete paths.

void CZyrRecordset::UnlinkLookup(bool force)
{
    const long key = GetKey();
    CancelUpdate();
    SetFieldNull(nullptr);
    SetFieldDirty(nullptr, false);
    if (m_d->m_pKey && key != m_nNullKey && (!IsLookupUpdate() || force))
        m_d->m_nReplacedKey = key;
    if (m_d->m_pMaster && m_d->m_pFkValue) {
        *m_d->m_pFkValue = m_nNullKey;
        m_d->m_pMaster->SetFieldNull(m_d->m_pFkValue);
        m_d->m_pMaster->SetFieldDirty(m_d->m_pFkValue);
    }
}

void CZyrRecordset::SetLookupKey(long key)
{
    if (m_d->m_pFkValue) {
        *m_d->m_pFkValue = key;
        if (m_d->m_pMaster)
            m_d->m_pMaster->SetFieldDirty(m_d->m_pFkValue);
    }
    m_d->m_nKeyGiven = key;
}

void CZyrRecordset::SetMasterFkValue(long value)
{
    if (m_d->m_pFkValue)
        *m_d->m_pFkValue = value;
}

void CZyrRecordset::SyncLookupToMaster()
{
    if (m_d->m_bUsed && m_nEditMode == noMode && m_d->m_pFkValue && *m_d->m_pFkValue != m_nNullKey &&
        GetKey() == m_nNullKey)
        ReopenAtKey(*m_d->m_pFkValue);
}

void CZyrRecordset::DeleteReplacedLookupRows()
{
    for (const auto& lookup : m_d->m_lookups) {
        if (!lookup->m_d->m_bUsed)
            continue;
        const long replaced = lookup->m_d->m_nReplacedKey;
        const long masterValue = lookup->m_d->m_pFkValue ? *lookup->m_d->m_pFkValue : m_nNullKey;
        CZyrDatabase* database = lookup->m_d->m_pZyrDatabase;
        if (lookup->IsLookupOwned() && replaced > 0 && (replaced != lookup->GetKey() || replaced != masterValue) &&
            database) {
            lookup->m_d->m_nReplacedKey = 0;
            database->SetSqlTable(lookup->GetTableName());
            database->SetSqlWhere(lookup->m_d->m_strKeyColumn + QLatin1Char('=') + QString::number(replaced));
            // A deleted row missing from the log would stay on the other nodes.
            if (!lookup->DeleteSelectedRows())
                ZyrThrowDbError(database->GetSqlError());
        }
        lookup->DeleteReplacedLookupRows();
    }
}

bool CZyrRecordset::DeleteSelectedRows()
{
    return m_d->m_pZyrDatabase && m_d->m_pZyrDatabase->SqlDelete();
}

void CZyrRecordset::DeleteOwnedLookups()
{
    for (const auto& lookup : m_d->m_lookups) {
        // A tree row's parent is never owned by the row.
        if (!lookup->m_d->m_bUsed || !lookup->IsLookupOwned() || lookup->GetKey() == m_nNullKey ||
            lookup.get() == m_d->m_pParentLookup)
            continue;
        // The master row is gone either way: a lookup row left behind is only logged.
        try {
            lookup->Delete();
        } catch (const CDBException& e) {
            ZyrLogFailure("CZyrRecordset::DeleteOwnedLookups", e);
        }
    }
}

namespace {

// The step's outcome, false for a database failure, whose text the failure keeps.
template <typename Step> bool TryStep(QString& failure, const char* where, Step step)
{
    failure.clear();
    try {
        return step();
    } catch (const CDBException& e) {
        failure = ZyrErrorToShow(where, e);
        return false;
    }
}

} // namespace

bool CZyrRecordset::TryAddNew()
{
    if (m_d->m_bReadOnly)
        return true;
    return TryStep(m_d->m_strTryFailure, "CZyrRecordset::TryAddNew", [this] {
        AddNew();
        return true;
    });
}

bool CZyrRecordset::TryEdit()
{
    return TryStep(m_d->m_strTryFailure, "CZyrRecordset::TryEdit", [this] {
        Edit();
        return true;
    });
}

bool CZyrRecordset::TryUpdate()
{
    return TryStep(m_d->m_strTryFailure, "CZyrRecordset::TryUpdate", [this] { return Update(); });
}

// ---- Closing and the field exchange.

void CZyrRecordset::Close()
{
    for (const auto& lookup : m_d->m_lookups) {
        if (lookup->m_d->m_bUsed && lookup->IsOpen())
            lookup->Close();
    }
    CRecordset::Close();
}

bool CZyrRecordset::IsOpenOnNoRow() const
{
    if (!IsOpen() || !IsEmptyResult() || m_nEditMode != noMode || !m_d->m_details.empty() || !m_d->m_children.empty() ||
        !m_d->m_subRecords.empty())
        return false;
    // The lookups a move reads again: a fresh open would leave each on no row with empty fields.
    return std::all_of(m_d->m_lookups.begin(), m_d->m_lookups.end(), [](const auto& lookup) {
        return (!lookup->m_d->m_bUsed && !lookup->m_d->m_pFkText) ||
               (lookup->IsOpen() && lookup->IsEmptyResult() && lookup->m_nEditMode == noMode &&
                lookup->IsFieldNull(nullptr) && lookup->m_d->m_nReplacedKey == 0);
    });
}

void CZyrRecordset::DoBulkFieldExchange(CFieldExchange* pFX)
{
    if (pFX->m_nOperation != CFieldExchange::AllocMultiRowBuffer)
        return;
    for (short i = 0; i < GetODBCFieldCount(); ++i) {
        if (IsDateType(FieldInfo(i).m_nSQLType))
            RFX_Date_Bulk(pFX);
        else
            RFX_Text_Bulk(pFX, 256);
    }
}

// ---- Metadata.

const CODBCFieldInfo& CZyrRecordset::FieldInfo(int column) const
{
    static const CODBCFieldInfo none;
    return column >= 0 && column < int(m_rgODBCFieldInfos.size()) ? m_rgODBCFieldInfos[size_t(column)] : none;
}

int CZyrRecordset::GetFieldIndex(const QString& name) const
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString column = dot >= 0 ? name.mid(dot + 1) : name;
    for (size_t i = 0; i < m_rgODBCFieldInfos.size(); ++i) {
        if (m_rgODBCFieldInfos[i].m_strName == column)
            return int(i);
    }
    // PostgreSQL folds unquoted names to lower case.
    if (IsPostgreSql()) {
        for (size_t i = 0; i < m_rgODBCFieldInfos.size(); ++i) {
            if (m_rgODBCFieldInfos[i].m_strName.compare(column, Qt::CaseInsensitive) == 0)
                return int(i);
        }
    }
    return -1;
}

QString CZyrRecordset::GetFieldName(int nIndex) const
{
    if (nIndex < 0)
        return -nIndex <= int(m_d->m_variables.size()) ? m_d->m_variables[size_t(-nIndex - 1)].name : QString();
    return FieldInfo(ResultColumn(nIndex)).m_strName;
}

void CZyrRecordset::SetFieldDecimals(const QString& name, int decimals)
{
    for (auto& [field, shown] : m_d->m_fieldDecimals) {
        if (field.compare(name, Qt::CaseInsensitive) == 0) {
            shown = decimals;
            return;
        }
    }
    m_d->m_fieldDecimals.emplace_back(name, decimals);
}

// PostgreSQL folds unquoted names, an expression's alias among them, to lower case. A column that a joined lookup or
// detail fetches shows as that recordset declares it, unless this one declares the name itself.
std::optional<int> CZyrRecordset::DeclaredDecimals(const QString& name) const
{
    for (const auto& [field, decimals] : m_d->m_fieldDecimals) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return decimals;
    }
    for (const auto* joined : {&m_d->m_lookups, &m_d->m_details}) {
        for (const auto& recordset : *joined) {
            if (const std::optional<int> decimals = recordset->DeclaredDecimals(name))
                return decimals;
        }
    }
    return std::nullopt;
}

bool CZyrRecordset::IsAmountField(const QString& name) const
{
    return DeclaredDecimals(name) == kShownAsAmount;
}

int CZyrRecordset::ShownScale(const CODBCFieldInfo& info) const
{
    const std::optional<int> declared = DeclaredDecimals(info.m_strName);
    if (declared == kShownAsAmount)
        return kAmountDecimals;
    return declared && *declared != kShownAsDouble ? *declared : info.m_nScale;
}

int CZyrRecordset::GetFieldScale(int nIndex) const
{
    return ShownScale(FieldInfo(nIndex));
}

int CZyrRecordset::GetFieldPrecision(int nIndex) const
{
    return int(FieldInfo(nIndex).m_nPrecision);
}

int CZyrRecordset::NormalisedSqlType(const CODBCFieldInfo& info)
{
    if (IsDecimalType(info.m_nSQLType) && info.m_nScale == 4 && info.m_nPrecision == 19)
        return CZyrRecordset::kSqlMoney;
    if (IsDecimalType(info.m_nSQLType) && info.m_nScale == 0 && info.m_nPrecision == 10)
        return SqlType::Integer;
    return info.m_nSQLType;
}

int CZyrRecordset::GetFieldSqlType(int nIndex) const
{
    if (nIndex < 0)
        return -nIndex <= int(m_d->m_variables.size()) ? m_d->m_variables[size_t(-nIndex - 1)].type : -1;
    return NormalisedSqlType(FieldInfo(ResultColumn(nIndex)));
}

int CZyrRecordset::FieldInfoIndexByName(const QString& name) const
{
    const int index = GetFieldIndex(IsOracle() ? name.toUpper() : name);
    if (index < 0)
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("Pole '%1' nebylo ve výsledku dotazu nalezeno.").arg(name));
    return index;
}

int CZyrRecordset::GetFieldSqlTypeByName(const QString& name) const
{
    const int index = FieldInfoIndexByName(name);
    return index < 0 ? 0 : NormalisedSqlType(FieldInfo(index));
}

int CZyrRecordset::GetFieldScaleByName(const QString& name) const
{
    const int index = FieldInfoIndexByName(name);
    return index < 0 ? 0 : ShownScale(FieldInfo(index));
}

int CZyrRecordset::GetFieldPrecisionByName(const QString& name) const
{
    const int index = FieldInfoIndexByName(name);
    return index < 0 ? 0 : int(FieldInfo(index).m_nPrecision);
}

bool CZyrRecordset::IsNumericType(int sqlType) const
{
    return (sqlType >= SqlType::Numeric && sqlType <= SqlType::Double) || sqlType == kSqlMoney;
}

bool CZyrRecordset::IsNumberType(int sqlType)
{
    return sqlType == SqlType::Numeric || sqlType == SqlType::Decimal || sqlType == SqlType::Integer ||
           sqlType == SqlType::Double || sqlType == kSqlMoney;
}

void CZyrRecordset::FixNumericPrecision()
{
    for (CODBCFieldInfo& info : m_rgODBCFieldInfos) {
        if ((IsDecimalType(info.m_nSQLType) || info.m_nSQLType == SqlType::BigInt) && info.m_nPrecision == 0)
            info.m_nPrecision = 20;
    }
}

void CZyrRecordset::DetectBinaryColumns()
{
    m_d->m_bHasBinary = false;
    if (GetTableName().isEmpty())
        return;
    // Only the description is wanted: a back-end that would hand over the whole table keeps its
    // rows on the server.
    CRecordset probe(m_d->m_pZyrDatabase);
    probe.SetReadInParts();
    probe.Open(forwardOnly, QStringLiteral("SELECT * FROM ") + GetTableName());
    for (short i = 0; i < probe.GetODBCFieldCount(); ++i) {
        CODBCFieldInfo info;
        probe.GetODBCFieldInfo(i, info);
        if (info.m_nSQLType == SqlType::Binary || info.m_nSQLType == SqlType::VarBinary ||
            info.m_nSQLType == SqlType::LongVarBinary)
            m_d->m_bHasBinary = true;
    }
}

// ---- Registration.

void CZyrRecordset::GetForeignKeys(std::vector<CZyrRecordsetFkInfo>& keys) const
{
    for (const auto& lookup : m_d->m_lookups)
        keys.push_back(CZyrRecordsetFkInfo{GetDefaultSQL(), lookup->m_d->m_strFkColumn, lookup->GetDefaultSQL()});
}

void CZyrRecordset::GetParentForeignKey(std::vector<CZyrRecordsetFkInfo>& keys) const
{
    if (m_d->m_strParentColumn.isEmpty() || FindLookup(m_d->m_strParentColumn))
        return;
    keys.push_back(CZyrRecordsetFkInfo{GetDefaultSQL(), m_d->m_strParentColumn, GetDefaultSQL()});
}
