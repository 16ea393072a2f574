/*
 * Looks up the newest change in one table under a condition, with its user and the number of
 * matching rows, and orders such results by time. The time is kept as formatted text, which the
 * comparison parses back.
 */
#include "stock/checks/UpdateCheck.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/util/DateTimeText.h"
#include "framework/util/SystemFunctions.h"

#include <ctime>
#include <memory>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char* where, const QString& text)
{
    throw std::runtime_error(ZyrPrefixError(where, text).toStdString());
}

// A text that cannot be parsed throws, and the error passes through operator< to whoever is
// sorting.
std::tm ParsedChange(const QString& text, const char* where)
{
    std::tm parsed{};
    try {
        // The text was formatted in the user's locale.
        _ZyrStringToDateTime(text.toStdString(), parsed, std::string());
    } catch (const std::runtime_error& e) {
        Fail(where, QString::fromUtf8(e.what()));
    }
    return parsed;
}

} // namespace

void CUpdateCheck::Reset()
{
    m_strLastChange.clear();
    m_strChangedBy.clear();
    m_nCount = 0;
}

void CUpdateCheck::Check(CZyrDatabase* database, const QString& condition)
{
    constexpr const char* kWhere = "CUpdateCheck::Check";
    // Clears an earlier result first, so a table without matching rows ends with empty texts and a
    // count of 0.
    Reset();
    const CZyrRecordsetClass* recordsetClass = database->FindRecordsetClass(m_strTable);
    if (!recordsetClass)
        Fail(kWhere, QStringLiteral("Nulový ukazatel na Runtime Class !"));
    const std::shared_ptr<CZyrRecordset> recordset = recordsetClass->CreateObject(database);
    // The change columns belong to CRsBase, so a recordset of another class is refused.
    auto* rows = dynamic_cast<CRsBase*>(recordset.get());
    if (!rows)
        Fail(kWhere, QStringLiteral("Nulový ukazatel na CRsBase !"));
    try {
        rows->InitializeWithoutLookups();
        rows->DisableDefaultOrder();
        rows->DisableBaseFilter();
        rows->SetFilter(condition);
        // Newest first, so the first row alone gives the last change and its user.
        rows->SetSort(QStringLiteral("w_datupd DESC"));
        if (!rows->Open())
            Fail(kWhere,
                 QStringLiteral("Nepodařilo se otevřít tabulku: '") + rows->GetDefaultSQL() + QStringLiteral("' !"));
        if (!rows->IsEOF()) {
            m_strChangedBy = rows->m_w_osoupd;
            m_strLastChange = rows->m_w_datupd.Format();
            m_nCount = int(CZyrRecordset::SelectCount(*rows, condition));
        }
        rows->Close();
    } catch (const CDBException& e) {
        Fail(kWhere, e.m_strError);
    }
}

bool CUpdateCheck::operator<(const CUpdateCheck& other) const
{
    // The order of these two tests matters: when both are empty the answer must be false, as
    // sorting requires that equal items do not precede each other.
    if (other.m_strLastChange.isEmpty())
        return false;
    if (m_strLastChange.isEmpty())
        return true;
    return IsTmLess(ParsedChange(m_strLastChange, "CUpdateCheck::operator<(this)"),
                    ParsedChange(other.m_strLastChange, "CUpdateCheck::operator<(other)"));
}
