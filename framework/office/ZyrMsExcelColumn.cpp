#include "framework/office/ZyrMsExcelColumn.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcelTable.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kTextPrefix = QStringLiteral("'");
const QString kZeroMoney = QStringLiteral("0.00");
constexpr int kTotalDecimals = 2;

// The formula of a date or time text and its number format, in the program's spelling.
std::pair<QString, QString> DateFormula(const QString& value)
{
    const QString quoted = QLatin1Char('"') + value + QLatin1Char('"');
    const bool date = value.contains(QLatin1Char('.'));
    const bool time = value.contains(QLatin1Char(':'));
    if (date && time)
        return {QStringLiteral("=DATEVALUE(") + quoted + QStringLiteral(")+TIMEVALUE(") + quoted + QLatin1Char(')'),
                QStringLiteral("dd.mm.rrrr h:mm:ss")};
    if (date)
        return {QStringLiteral("=DATEVALUE(") + quoted + QLatin1Char(')'), QStringLiteral("dd.mm.rrrr")};
    if (time)
        return {QStringLiteral("=TIMEVALUE(") + quoted + QLatin1Char(')'), QStringLiteral("h:mm:ss")};
    return {value, QString()};
}

// A number as the database writes one: a sign, digits without a leading zero, a decimal point. A code such as "007"
// is no number.
bool IsPlainNumber(const QString& value)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?$)"));
    return number.match(value).hasMatch();
}

// The number format of the system's separators with the places.
QString PlacesFormat(int places)
{
    const QLocale locale = QLocale::system();
    return QStringLiteral("#") + locale.groupSeparator().left(1) + QStringLiteral("##0") +
           (places > 0 ? locale.decimalPoint().left(1) + QString(places, QLatin1Char('0')) : QString());
}

} // namespace

CZyrMsExcelColumn::CZyrMsExcelColumn(const QString& fieldName, int headerId, int width, int alignment, bool mandatory)
    : CZyrMsExcelColumn(fieldName, ZyrUiString(headerId), width, alignment, mandatory)
{
}

CZyrMsExcelColumn::CZyrMsExcelColumn(const QString& fieldName, const QString& header, int width, int alignment,
                                     bool mandatory)
    : m_strHeader(header), m_strFieldName(fieldName), m_nWidth(width), m_nAlignment(alignment), m_bMandatory(mandatory)
{
}

void CZyrMsExcelColumn::WriteCell(CZyrRecordset& set, const QString& cell)
{
    const bool sums = m_bRunningTotal || m_bAddSecondField;
    // Sums are made of the plain texts: the display text carries the user's decimal comma.
    QString value = set.GetFieldTextByName(m_strFieldName, sums, true);
    if (sums && value.isEmpty())
        value = kZeroMoney;
    if (m_bRunningTotal) {
        value = AddNumberText(value, m_strAccumulator, kTotalDecimals);
        m_strAccumulator = value;
    }
    if (m_bAddSecondField) {
        QString second = set.GetFieldTextByName(m_strSecondField, true, true);
        if (second.isEmpty())
            second = kZeroMoney;
        value = AddNumberText(value, second, kTotalDecimals);
    }
    if (CZyrRecordset::IsDateType(m_nSqlType) && m_pTable->IsTypedDates()) {
        if (value.isEmpty())
            return;
        CZyrExcelRange range = m_pTable->GetWorksheet().Range(cell);
        const auto [formula, format] = DateFormula(value);
        if (!format.isEmpty())
            range.SetNumberFormat(format);
        range.SetFormula(formula);
        return;
    }
    if (CZyrRecordset::IsMoneyType(m_nSqlType) && m_pTable->IsTypedMoney()) {
        if (value.isEmpty())
            return;
        CZyrExcelRange range = m_pTable->GetWorksheet().Range(cell);
        if (!m_strNumberFormat.isEmpty())
            range.SetNumberFormat(m_strNumberFormat);
        range.SetFormula(value);
        return;
    }
    // An empty value leaves the cell blank, as the list shows it.
    if (value.isEmpty())
        return;
    // A computed number, or a number the table keeps as a text, shows with the program's decimal comma: its plain
    // form says it is a number.
    const int field = set.GetFetchColumnIndex(m_strFieldName);
    const bool declared = field > 0 && set.DeclaredDecimals(set.GetFieldName(field)).has_value();
    const QString plain =
        (m_bExpression || declared) && !sums ? set.GetFieldTextByName(m_strFieldName, true, true) : value;
    const bool number =
        CZyrRecordset::IsNumberType(m_nSqlType) || ((m_bExpression || declared) && IsPlainNumber(plain));
    // Anything but a number goes in as a text, so that codes keep their zeros and no value
    // from the database becomes a formula.
    if (!number) {
        PutCellText(kTextPrefix + value, cell);
        return;
    }
    PutCellText(m_bExpression || declared ? plain : value, cell);
    // The number keeps the places the list shows it with.
    if (const qsizetype comma = value.indexOf(QLatin1Char(',')); comma >= 0)
        m_pTable->GetWorksheet().Range(cell).SetNumberFormat(PlacesFormat(int(value.size() - comma - 1)));
}

void CZyrMsExcelColumn::PutCellText(const QString& text, const QString& cell)
{
    CZyrExcelRange range = m_pTable->GetWorksheet().Range(cell);
    range.SetFormulaR1C1(text);
    if (m_bWrapSet && !text.isEmpty() && text != kTextPrefix)
        range.SetWrapText(short(m_nWrapValue));
}

QString CZyrMsExcelColumn::ShortOutlineNumber(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    QString result;
    bool produced = false;
    for (const QChar c : QStringView(text).mid(dot + 1)) {
        if (c == u'.') {
            result += c;
            produced = false;
        } else if (c == u'0' && !produced) {
            continue;
        } else {
            result += c;
            produced = true;
        }
    }
    return result;
}

CZyrMsExcelColumnVar::CZyrMsExcelColumnVar(const QString& fieldName, int headerId, int width, int alignment,
                                           bool mandatory)
    : CZyrMsExcelColumn(fieldName, headerId, width, alignment, mandatory)
{
    m_bComputed = true;
}

CZyrMsExcelColumnHierar::CZyrMsExcelColumnHierar(const QString& fieldName, int headerId, int width, int alignment,
                                                 bool mandatory)
    : CZyrMsExcelColumn(fieldName, headerId, width, alignment, mandatory)
{
    m_bHierarchical = true;
    m_strAccumulator.clear();
}

CZyrMsExcelColumnHierar::CZyrMsExcelColumnHierar(const QString& fieldName, const QString& header, int width,
                                                 int alignment, bool mandatory)
    : CZyrMsExcelColumn(fieldName, header, width, alignment, mandatory)
{
    m_bHierarchical = true;
    m_strAccumulator.clear();
}

void CZyrMsExcelColumnHierar::PutCellText(const QString& text, const QString& cell)
{
    CZyrMsExcelColumn::PutCellText(kTextPrefix + ShortOutlineNumber(text), cell);
}
