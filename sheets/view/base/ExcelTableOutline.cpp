/*
 * Resolves the hierarchical codes of organisational units, and the functions inside those units,
 * to keys. A sheet's code is relative to the root unit of its organisation, so the root's stored
 * code is loaded first and the cell's parts are appended to it, padded with zeros.
 * FindOrgStruktByWbsInOrg should run before FindOrgStruktByWbs for the same row: it leaves the
 * root code and the found unit's parent in members that the latter reads.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

namespace {

// Trailing spaces stay, which QString::trimmed would remove as well.
QString TrimmedLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

void CExcelTable::LoadRootWbs(const QString& condition)
{
    // Consecutive rows of one organisation share a single query. A root that was not found is not
    // remembered as an answer, so it is searched for again.
    if (condition == m_strRootWbsCondition && !m_strRootWbs.isEmpty())
        return;
    // Emptied before the search, so that neither a missing root nor an exception leaves the
    // previous organisation's code in use.
    m_strRootWbs.clear();
    CRsOrgStrukt roots(GetExchange()->GetDatabase());
    roots.InitializeWithoutLookups();
    if (FirstKey(roots, condition + QStringLiteral(" AND ") + roots.GetSourceName() +
                            QStringLiteral(".nOrgStruktVys IS NULL")) != kPseudoNullLong)
        m_strRootWbs = roots.m_strWbsOrgStrukt;
    m_strRootWbsCondition = condition;
}

// With root 00001 the relative code 2.13 becomes 00001.00002.00013. A part longer than five digits
// is kept whole, and an empty relative code still adds one part, 00000. Without a root the result
// is empty, which callers can test.
QString CExcelTable::MakeFullWbs(const QString& relative) const
{
    if (m_strRootWbs.isEmpty())
        return QString();
    QString full = m_strRootWbs;
    // The stored numbers have five digits at least, as the unit recordset writes them.
    for (const QString& part : relative.split(QLatin1Char('.')))
        full += QLatin1Char('.') + part.rightJustified(5, QLatin1Char('0'));
    return full;
}

QString CExcelTable::FindOrgStruktByWbsInOrg(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code)
{
    CRsOrgStrukt units(GetExchange()->GetDatabase());
    units.InitializeWithoutLookups();
    const QString source = units.GetSourceName();
    const QString inOrg =
        MakeNodeCondition(units) + QStringLiteral(" AND ") + source + QStringLiteral(".nOrg = ") + FindOrgKeyText(org);
    LoadRootWbs(inOrg);
    const long key =
        FirstKey(units, inOrg + QStringLiteral(" AND ") +
                            SqlTextEquals(source + QStringLiteral(".WbsOrgStrukt"), MakeFullWbs(ValueOf(code))));
    // Reset on a miss too, or the next step would hang a new unit under the parent found for an
    // earlier row. On a hit the set is still open, so the parent can be read from it.
    m_nFoundParentKey = key == kPseudoNullLong ? kPseudoNullLong : units.m_nOrgStruktVys;
    return QString::number(key);
}

void CExcelTable::FindOrgStruktByWbs(long& parent, const CZyrMsExcelColumn* code, CZyrRecordset& unit)
{
    // A unit that has its parent keeps it.
    if (ZyrIsSetKey(parent))
        return;
    long found = m_nFoundParentKey;
    if (!ZyrIsSetKey(found)) {
        const QString text = ValueOf(code);
        const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
        // A first-level unit is hung under its organisation's root when it is saved.
        if (dot < 0)
            return;
        // The parent's code is the text before the last dot: 2.13.4 looks for 2.13 below the root.
        // An empty result means that no root was loaded, and that is an error.
        const QString parentWbs = MakeFullWbs(text.left(dot));
        if (parentWbs.isEmpty())
            ZyrThrowDbError(QStringLiteral("Nebyla nalezena organizační jednotka s hierarchickým kódem '") +
                            ZyrQuotedValue(text) + QStringLiteral("' !"));
        CRsOrgStrukt parents(GetExchange()->GetDatabase());
        parents.InitializeWithoutLookups();
        found = FirstKey(parents, SqlTextEquals(parents.GetSourceName() + QStringLiteral(".WbsOrgStrukt"), parentWbs));
        // A parent that does not exist yet is not an error here; the field is simply left unset.
        if (!ZyrIsSetKey(found))
            return;
    }
    parent = found;
    // The null mark is addressed through the field itself, so the parent passed in must be a field
    // of this unit.
    unit.SetFieldNull(&parent, false);
}

QString CExcelTable::FindFunkceKeyText(const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code,
                                       const CZyrMsExcelColumn* name)
{
    // Also replaces the remembered root and parent key, as any search for a unit does.
    const QString unit = FindOrgStruktByWbsInOrg(org, code);
    CRsFunkce functions(GetExchange()->GetDatabase());
    functions.InitializeWithoutLookups();
    const QString source = functions.GetSourceName();
    return QString::number(
        FirstKey(functions, MakeNodeCondition(functions) + QStringLiteral(" AND ") + source +
                                QStringLiteral(".nOrgStrukt = ") + unit + QStringLiteral(" AND ") +
                                SqlTextEquals(source + QStringLiteral(".NazFunkce"), ValueOf(name))));
}

void CExcelTable::SetFieldTextTrimmed(QString& field, const CZyrMsExcelColumn* column)
{
    GetCellText(field, column);
    field = TrimmedLeft(field);
}

void CExcelTable::SetFieldRenamedTrimmed(QString& field, const CZyrMsExcelColumn* key, const CZyrMsExcelColumn* rename)
{
    SetFieldRenamed(field, key, rename);
    field = TrimmedLeft(field);
}
