/*
 * Binds the columns of table EvidPlan to members and looks after a plan from its defaults through
 * copying to saving. The kind held in m_nKind runs through all of it: it narrows the rows read, is
 * written into the row on save and stands in for a missing kind in the unique key. A save works in
 * a fixed order, kind, identifier, prices, since the identifier is built from the kind.
 * CRsEvidPlanTransfer at the end takes values sent by another node into an existing plan, checking
 * them all before it writes the first.
 */
#include "stock/plans/RsEvidPlan.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "stock/StockDecimals.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kUnitPriceDecimals = kStockPriceDecimals;
// Used for the rounding in RecalcPrices only; the two total columns are bound with kShownAsAmount
// instead.
constexpr int kTotalDecimals = kStockTotalDecimals;

} // namespace

// With the pseudo-null as its kind, the recordset reads plans of every kind and BeforeSave leaves
// the row's own kind alone.
CRsEvidPlan::CRsEvidPlan(CZyrDatabase* pDatabase) : CRsEvidPlan(pDatabase, kPseudoNullLong) {}

// Each column is bound to the address of its member, and SetFieldNull later finds the column by
// that same address. Code that marks a field must therefore pass the member itself, never a copy
// of it.
CRsEvidPlan::CRsEvidPlan(CZyrDatabase* pDatabase, long kind) : CZyrDynCreate(pDatabase), m_nKind(kind)
{
    SetDefaultSQL(QStringLiteral("EvidPlan"));
    AddKeyColumn(QStringLiteral("nEvidPlan"), &m_nEvidPlan);
    AddGuidColumn(QStringLiteral("gEvidPlan"), &m_gEvidPlan);
    AddColumn(QStringLiteral("IdeEvidPlan"), &m_strIdeEvidPlan);
    AddColumn(QStringLiteral("KodEvidPlan"), &m_nKodEvidPlan);
    AddColumn(QStringLiteral("TypEvidPlan"), &m_nTypEvidPlan);
    AddColumn(QStringLiteral("JeZasl"), &m_strJeZasl);
    AddColumn(QStringLiteral("JeBortek"), &m_strJeBortek);
    AddColumn(QStringLiteral("JeAutZasl"), &m_strJeAutZasl);
    AddColumn(QStringLiteral("IdeRozh"), &m_strIdeRozh);
    AddColumn(QStringLiteral("IdePoz"), &m_strIdePoz);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("NazTypuProstr"), &m_strNazTypuProstr);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    AddColumn(QStringLiteral("IdeMJMan"), &m_strIdeMJMan);
    AddColumn(QStringLiteral("IdeMJPom"), &m_strIdeMJPom);
    AddColumn(QStringLiteral("KoefMJMan"), &m_strKoefMJMan);
    AddColumn(QStringLiteral("KoefMJPom"), &m_strKoefMJPom);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    AddColumn(QStringLiteral("IdeNomen"), &m_strIdeNomen);
    AddColumn(QStringLiteral("IdeAnZdroje"), &m_strIdeAnZdroje);
    AddColumn(QStringLiteral("NazAnZdroje"), &m_strNazAnZdroje);
    AddDecimalTextColumn(QStringLiteral("Mno"), &m_strMno, kStockQuantityDecimals);
    AddDecimalTextColumn(QStringLiteral("CenJednPresn"), &m_strCenJednPresn, kUnitPriceDecimals);
    AddDecimalTextColumn(QStringLiteral("CenCelk"), &m_strCenCelk, kShownAsAmount);
    AddDecimalTextColumn(QStringLiteral("CenJednProd"), &m_strCenJednProd, kUnitPriceDecimals);
    AddDecimalTextColumn(QStringLiteral("CenCelkProd"), &m_strCenCelkProd, kShownAsAmount);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    AddColumn(QStringLiteral("IdeSmlouvy"), &m_strIdeSmlouvy);
    AddColumn(QStringLiteral("Podpol"), &m_strPodpol);
    AddColumn(QStringLiteral("Partie"), &m_strPartie);
    AddColumn(QStringLiteral("Sarze"), &m_strSarze);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup);
    AddColumn(QStringLiteral("IdeEvidSkladu2"), &m_strIdeEvidSkladu2);
    AddColumn(QStringLiteral("NazEvidInventSkup2"), &m_strNazEvidInventSkup2);
    AddColumn(QStringLiteral("NazOrgZdr"), &m_strNazOrgZdr);
    AddColumn(QStringLiteral("NazOrgStruktZdr"), &m_strNazOrgStruktZdr);
    AddColumn(QStringLiteral("NazOrgOchr"), &m_strNazOrgOchr);
    AddColumn(QStringLiteral("NazOrgDokl"), &m_strNazOrgDokl);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal);
    AddColumn(QStringLiteral("NazEvidUdal"), &m_strNazEvidUdal);
    AddColumn(QStringLiteral("NazNst"), &m_strNazNst);
    AddColumn(QStringLiteral("KodDuvodu"), &m_nKodDuvodu);
    AddColumn(QStringLiteral("NazDuvodu"), &m_strNazDuvodu);
    AddColumn(QStringLiteral("NazOsoby1"), &m_strNazOsoby1);
    AddColumn(QStringLiteral("NazFunkce1"), &m_strNazFunkce1);
    AddColumn(QStringLiteral("NazOsoby3"), &m_strNazOsoby3);
    AddColumn(QStringLiteral("NazOsoby4"), &m_strNazOsoby4);
    AddColumn(QStringLiteral("DatRozh"), &m_DatRozh);
    AddColumn(QStringLiteral("DatEvidPlan"), &m_DatEvidPlan);
    // The two variables are no columns of the table: their texts are made from the code column
    // named last, by OnRowChanged for a row just read and, for the type, by CalculateFields for a
    // row being filled.
    AddVariable(QStringLiteral("varTyp"), &m_varTyp, QStringLiteral("EvidPlan.TypEvidPlan"));
    AddVariable(QStringLiteral("varKodDuvodu"), &m_varKodDuvodu, QStringLiteral("EvidPlan.KodDuvodu"));
    // A plan named by another row is found by its unique key, or written, and never belongs to it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

// Receipt plans get the condition KodEvidPlan = 0 and issue plans KodEvidPlan = 1. Without a kind
// there is no condition at all, so rows whose KodEvidPlan is NULL are listed too.
QString CRsEvidPlan::GetBaseFilter() const
{
    if (m_nKind == kPseudoNullLong)
        return QString();
    return GetSourceName() + QStringLiteral(".KodEvidPlan = ") + QString::number(m_nKind);
}

// The text is taken by reference to the member because its address names the column whose NULL
// mark is set. Assigning a member directly changes the value but not the mark, which is why the
// two steps are kept together here.
void CRsEvidPlan::SetText(QString& member, const QString& text)
{
    member = text;
    SetFieldNull(&member, text.isEmpty());
}

void CRsEvidPlan::ClearLookupText()
{
    SetText(m_strIdeEvidPlan, QString());
}

// The answer depends on m_nUzlu, so the row's node has to be filled in before the call. When there
// is no parameter object to ask, the type is local.
long CRsEvidPlan::DefaultType()
{
    CQelParam* param = QelGetParam();
    return param && param->IsGoverningNode(m_nUzlu) ? CTypEvidPlan::kCentral : CTypEvidPlan::kLocal;
}

// The node's role is asked afresh on each call, so a plan written as local stops matching once its
// node has become a governing one.
bool CRsEvidPlan::IsTypeOfNode()
{
    return m_nTypEvidPlan == DefaultType();
}

// The base goes first, and only what is still empty after it is filled: a type or date already
// given stays.
void CRsEvidPlan::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nTypEvidPlan == kPseudoNullLong) {
        m_nTypEvidPlan = DefaultType();
        // The value alone is not enough; the field must also lose its NULL mark to count as
        // filled.
        SetFieldNull(&m_nTypEvidPlan, false);
        m_varTyp = m_types.CodeListTextAt(m_nTypEvidPlan);
    }
    // A NULL date read back through a driver may lose or gain a fraction of a second.
    if (std::abs((m_DatEvidPlan - CZyrDateTime::NullDate()).GetTotalSeconds()) < 0.5) {
        // Reached only when the date lies within half a second of the null date, so 0.3 s off
        // still counts as empty and a real date is kept.
        m_DatEvidPlan.SetToday();
        SetFieldNull(&m_DatEvidPlan, false);
    }
}

// The unit price is rounded before the multiplication, so the stored total always agrees with the
// stored price. For quantity 3 and price 10.1234567891 the price becomes 10.123456789, the product
// 30.370370367 and the total 30.37. The selling prices, CenJednProd and CenCelkProd, are not
// touched.
void CRsEvidPlan::RecalcPrices()
{
    if (m_strCenJednPresn.isEmpty()) {
        // A total left from earlier must go as well; otherwise a plan without a unit price would
        // keep an amount nothing supports.
        SetText(m_strCenCelk, QString());
    } else {
        SetText(m_strCenJednPresn, RoundNumberText(m_strCenJednPresn, kUnitPriceDecimals));
        // With no quantity the rounded unit price stays and only the total becomes NULL.
        SetText(m_strCenCelk,
                m_strMno.isEmpty() ? QString() : MultiplyNumberText(m_strMno, m_strCenJednPresn, kTotalDecimals));
    }
    CalculateFields();
}

// When the base refuses, nothing of the plan has been changed here. The steps below must keep
// their order, since the identifier needs the final kind.
bool CRsEvidPlan::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The kind of the class wins over whatever the member holds, so a receipt recordset cannot
    // save an issue plan. A recordset without a kind keeps the one the caller gave, or none.
    if (m_nKind != kPseudoNullLong) {
        m_nKodEvidPlan = m_nKind;
        SetFieldNull(&m_nKodEvidPlan, false);
    }
    // Only an empty identifier is generated; one the caller gave is kept. A plan lacking a kind or
    // a type has no series to be numbered in and is saved without an identifier.
    if (m_strIdeEvidPlan.isEmpty() && m_nKodEvidPlan != kPseudoNullLong && m_nTypEvidPlan != kPseudoNullLong) {
        // A central receipt plan gets UP, a central issue plan UV, and the local ones LP and LV.
        const QString prefix = QLatin1String(m_nTypEvidPlan == CTypEvidPlan::kCentral ? "U" : "L") +
                               QLatin1String(m_nKodEvidPlan == kReceipt ? "P" : "V");
        // The numbers are counted among plans of the same node, kind and type, the same values the
        // unique key checks beside the identifier. Another node's UP00007 thus does not stop this
        // node from starting at UP00001.
        const QString series = SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu) +
                               QStringLiteral(" AND KodEvidPlan = ") + QString::number(m_nKodEvidPlan) +
                               QStringLiteral(" AND TypEvidPlan = ") + QString::number(m_nTypEvidPlan);
        // Five is the width of the number: after UV00041 the series goes on with UV00042.
        SetText(m_strIdeEvidPlan, AutoIdentifierWithin(series, QStringLiteral("IdeEvidPlan"), 5, prefix));
    }
    // Prices are recomputed on every save, so a total typed in or received from another node is
    // replaced by quantity times unit price.
    RecalcPrices();
    return true;
}

// Only the fields set here and by the base change; the material and the quantity, for instance,
// are carried over.
bool CRsEvidPlan::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    // The empty identifier is what makes BeforeSave number the copy; were it kept, the copy would
    // meet its original in the unique key.
    SetText(m_strIdeEvidPlan, QString());
    // The flags take an explicit N rather than NULL. The loop goes over pointers so that SetText
    // gets the members themselves.
    for (QString* flag : {&m_strJeZasl, &m_strJeAutZasl, &m_strJeBortek})
        SetText(*flag, QStringLiteral("N"));
    SetText(m_strNazNst, QString());
    // The type comes from the node as it is now, not from the original. A local plan LV00003
    // copied on a governing node turns central and will be numbered in the UV series.
    m_nTypEvidPlan = DefaultType();
    SetFieldNull(&m_nTypEvidPlan, false);
    m_varTyp = m_types.CodeListTextAt(m_nTypEvidPlan);
    return true;
}

void CRsEvidPlan::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    // A row that has no kind of its own yet is checked with the kind of the class, so a new
    // receipt plan is compared with the other plans of kind 0.
    unique.AddLong(m_nKodEvidPlan == kPseudoNullLong ? &m_nKind : &m_nKodEvidPlan, QStringLiteral("KodEvidPlan"), true);
    unique.AddLong(&m_nTypEvidPlan, QStringLiteral("TypEvidPlan"), true);
    unique.AddText(&m_strIdeEvidPlan, QStringLiteral("IdeEvidPlan"));
    AddUniqueFilter(unique);
}

// Both texts are emptied first, so that a row without a code, or the end of the rows, does not go
// on showing the texts of the row before.
void CRsEvidPlan::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varTyp.clear();
    m_varKodDuvodu.clear();
    if (IsEOF())
        return;
    // The code is read by column name, which also finds it when the rows were fetched for a list.
    if (const QString type = GetFieldTextByName(QStringLiteral("TypEvidPlan"), true); !type.isEmpty())
        m_varTyp = m_types.CodeListTextAt(TextToLong(type));
    if (const QString reason = GetFieldTextByName(QStringLiteral("EvidPlan.KodDuvodu"), true); !reason.isEmpty())
        m_varKodDuvodu = CKodDuvodu().CodeListTextAt(TextToLong(reason));
}

void CRsEvidPlan::CalculateFields()
{
    // A new row is current too, before it is saved.
    m_varTyp = m_nTypEvidPlan == kPseudoNullLong ? QString() : m_types.CodeListTextAt(m_nTypEvidPlan);
}

void CRsEvidPlan::ClearComputedFields()
{
    m_varTyp.clear();
}

namespace {

// Takes the plan values another node sent into the local plan: the plan's own identity (key,
// GUID, identifier, kind, type) and whether it is sent automatically stay the local ones. A value
// the plan cannot take leaves the whole plan as it was.
class CRsEvidPlanTransfer : public CRsBaseTransferOf<CRsEvidPlan>
{
public:
    explicit CRsEvidPlanTransfer(CRsEvidPlan& recordset) : CRsBaseTransferOf(recordset, {.merges = true}) {}

    bool CanReadValues() const override { return true; }

    // Works in two passes: the first checks and parses every value without touching the plan, the
    // second writes. A single bad value thus returns false with a message and leaves the plan
    // unchanged. Saving is left to the caller. If a column comes twice, both values are checked
    // and the later one stays.
    bool ReadValues(const CZyrColumnValues& values, CZyrMessages& protocol) override
    {
        CRsEvidPlan& plan = Record();
        // The kind decides both the check a value must pass and the type its member is cast to, so
        // it has to match the member's real type; the compiler cannot verify this through void*.
        enum class EKind
        {
            Text,
            Number,
            Integer,
            Date
        };
        struct SColumn
        {
            const char* name;
            EKind kind;
            void* member;
        };
        // Only columns listed here are taken and others are skipped without a message. That is how
        // nEvidPlan, gEvidPlan, IdeEvidPlan, KodEvidPlan, TypEvidPlan and JeAutZasl stay local. A
        // column newly bound in the constructor must be added here too before it can be
        // transferred.
        const SColumn columns[] = {
            {"DatRozh", EKind::Date, &plan.m_DatRozh},
            {"DatEvidPlan", EKind::Date, &plan.m_DatEvidPlan},
            {"CenIndex", EKind::Integer, &plan.m_nCenIndex},
            {"JeBortek", EKind::Text, &plan.m_strJeBortek},
            {"IdeRozh", EKind::Text, &plan.m_strIdeRozh},
            {"IdePoz", EKind::Text, &plan.m_strIdePoz},
            {"GidUzlu", EKind::Text, &plan.m_strGidUzlu},
            {"NazProstr", EKind::Text, &plan.m_strNazProstr},
            {"NazTypuProstr", EKind::Text, &plan.m_strNazTypuProstr},
            {"IdeMJ", EKind::Text, &plan.m_strIdeMJ},
            {"IdeMJMan", EKind::Text, &plan.m_strIdeMJMan},
            {"IdeMJPom", EKind::Text, &plan.m_strIdeMJPom},
            {"KoefMJMan", EKind::Number, &plan.m_strKoefMJMan},
            {"KoefMJPom", EKind::Number, &plan.m_strKoefMJPom},
            {"IdeCzCpa", EKind::Text, &plan.m_strIdeCzCpa},
            {"KodSkp", EKind::Text, &plan.m_strKodSkp},
            {"Jkpov", EKind::Text, &plan.m_strJkpov},
            {"IdeNd", EKind::Text, &plan.m_strIdeNd},
            {"IdeNomen", EKind::Text, &plan.m_strIdeNomen},
            {"IdeAnZdroje", EKind::Text, &plan.m_strIdeAnZdroje},
            {"NazAnZdroje", EKind::Text, &plan.m_strNazAnZdroje},
            {"Mno", EKind::Number, &plan.m_strMno},
            {"CenJednPresn", EKind::Number, &plan.m_strCenJednPresn},
            {"CenCelk", EKind::Number, &plan.m_strCenCelk},
            {"CenJednProd", EKind::Number, &plan.m_strCenJednProd},
            {"CenCelkProd", EKind::Number, &plan.m_strCenCelkProd},
            {"IdeSmlouvy", EKind::Text, &plan.m_strIdeSmlouvy},
            {"Podpol", EKind::Text, &plan.m_strPodpol},
            {"Partie", EKind::Text, &plan.m_strPartie},
            {"Sarze", EKind::Text, &plan.m_strSarze},
            {"IdeUcelUziti", EKind::Text, &plan.m_strIdeUcelUziti},
            {"IdeEvidSkladu", EKind::Text, &plan.m_strIdeEvidSkladu},
            {"NazEvidInventSkup", EKind::Text, &plan.m_strNazEvidInventSkup},
            {"IdeEvidSkladu2", EKind::Text, &plan.m_strIdeEvidSkladu2},
            {"NazEvidInventSkup2", EKind::Text, &plan.m_strNazEvidInventSkup2},
            {"NazOrgZdr", EKind::Text, &plan.m_strNazOrgZdr},
            {"NazOrgStruktZdr", EKind::Text, &plan.m_strNazOrgStruktZdr},
            {"NazOrgOchr", EKind::Text, &plan.m_strNazOrgOchr},
            {"NazOrgDokl", EKind::Text, &plan.m_strNazOrgDokl},
            {"IdeEvidUdal", EKind::Text, &plan.m_strIdeEvidUdal},
            {"NazNst", EKind::Text, &plan.m_strNazNst},
            {"JeZasl", EKind::Text, &plan.m_strJeZasl},
            {"KodDuvodu", EKind::Integer, &plan.m_nKodDuvodu},
            {"NazDuvodu", EKind::Text, &plan.m_strNazDuvodu},
            {"NazOsoby1", EKind::Text, &plan.m_strNazOsoby1},
            {"NazFunkce1", EKind::Text, &plan.m_strNazFunkce1},
            {"NazOsoby3", EKind::Text, &plan.m_strNazOsoby3},
            {"NazOsoby4", EKind::Text, &plan.m_strNazOsoby4},
            {"NazEvidUdal", EKind::Text, &plan.m_strNazEvidUdal},
        };
        // Takes an optional minus, digits and an optional decimal part after a point: 12.5 and -3
        // fit, while .5, 1,5 and abc do not.
        static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
        // A value that passed its check, with a date already parsed, so that nothing can be
        // refused any more once writing begins.
        struct SRead
        {
            const SColumn* column;
            QString value;
            CZyrDateTime date;
        };
        std::vector<SRead> reads;
        for (const CZyrColumnValue& item : values) {
            for (const SColumn& column : columns) {
                // The names are compared with regard to case, so "mno" would not be taken for
                // "Mno".
                if (item.name != QLatin1String(column.name))
                    continue;
                SRead read{.column = &column, .value = item.value, .date = CZyrDateTime::NullDate()};
                const QString& value = item.value;
                // An empty value fits every kind, as it means NULL. For a date the check itself
                // fills read.date, which is why the entry is built beforehand.
                const bool fits = value.isEmpty() || (column.kind == EKind::Text && value.size() <= kZyrTextLength) ||
                                  (column.kind == EKind::Number && value.size() <= kZyrTextLength &&
                                   number.match(value).hasMatch()) ||
                                  (column.kind == EKind::Integer && integer.match(value).hasMatch()) ||
                                  (column.kind == EKind::Date && read.date.ParseLocaleText(value));
                if (!fits) {
                    // The message names the plan by its local identifier, and the first value
                    // refused ends the reading, so one call adds one message at most.
                    protocol.AddNumbered(QStringLiteral("Plán '") + plan.m_strIdeEvidPlan +
                                         QStringLiteral("' nebyl převzat: sloupec '") + item.name +
                                         QStringLiteral("' nepřijme hodnotu '") + value + QStringLiteral("'."));
                    return false;
                }
                reads.push_back(read);
            }
        }
        for (const SRead& read : reads) {
            void* member = read.column->member;
            // The field becomes NULL first, and an empty value leaves it at that: an empty
            // CenIndex clears the local index instead of keeping it.
            plan.SetFieldNull(member, true);
            if (read.value.isEmpty())
                continue;
            switch (read.column->kind) {
            case EKind::Date:
                *static_cast<CZyrDateTime*>(member) = read.date;
                break;
            case EKind::Integer:
                *static_cast<long*>(member) = CZyrRecordset::TextToLong(read.value);
                break;
            // Numbers go in as the text received; rounding of the unit price waits for
            // RecalcPrices.
            case EKind::Text:
            case EKind::Number:
                *static_cast<QString*>(member) = read.value;
                break;
            }
            plan.SetFieldNull(member, false);
        }
        return true;
    }
};

} // namespace

// The transfer works directly on this recordset, so it must not be used after the recordset is
// gone.
std::unique_ptr<CZyrRecordsetTransfer> CRsEvidPlan::CreateTransfer()
{
    return std::make_unique<CRsEvidPlanTransfer>(*this);
}
