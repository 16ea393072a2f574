/*
 * Maps the rows of table Ohrozeni to members and keeps the values that are derived rather than
 * typed. The constructor binds the columns and, when asked, the lookups, so code that only reads
 * or deletes can go without those joins. While rows are read, OnRowChanged refills the display
 * texts; CalculateFields runs a separate summing query, and only after SetComputeSums. BeforeSave
 * supplies a missing identifier and kind. The lists of names are filled only after
 * CreateTextDetails has made their recordsets.
 */
#include "risk/threats/RsOhrozeni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/ZyrNumber.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/MeasureLookup.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozSkup.h"

#include <algorithm>

namespace {

const QString kThreatColumn = QStringLiteral("nOhrozeni");
constexpr long kTextRowset = 10;

// The scale the database reports for the column; the declared one before the table is read.
int ColumnScale(const CZyrRecordset& set, const QString& column, int declared)
{
    // The scale can be asked only of an open set. A reported 0 is treated as unknown too, so the
    // declared scale stands in for it.
    const int reported = set.IsOpen() ? set.GetFieldScaleByName(column) : 0;
    return reported > 0 ? reported : declared;
}

// One "- name" line per row of the threat, in the order of the names; empty when the rows cannot
// be read.
QString NameLines(CZyrRecordset& rows, long threat, const QString& nameColumn)
{
    // One recordset serves row after row of the list, so it must be closed before it gets the
    // filter of the next threat.
    if (rows.IsOpen())
        rows.Close();
    rows.SetBaseFilter(
        SqlKeyTerm(rows.GetSourceName() + QLatin1Char('.') + kThreatColumn, QLatin1StringView(" = "), threat));
    rows.SetSort(nameColumn);
    QString text;
    if (!rows.Open())
        return text;
    // The line break goes in front of each name but the first, so names A and B give "- A", a
    // break and "- B", with no break at the end.
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QStringLiteral("- ") + rows.GetFieldTextByName(nameColumn, true, true);
    }
    rows.Close();
    return text;
}

} // namespace

CRsOhrozeni::CRsOhrozeni(CZyrDatabase* pDatabase) : CRsOhrozeni(pDatabase, true) {}

CRsOhrozeni::CRsOhrozeni(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Ohrozeni"));
    // OnRowChanged reads the row's key as field 0, which relies on the key being the first column
    // bound here.
    AddKeyColumn(kThreatColumn, &m_nOhrozeni);
    AddGuidColumn(QStringLiteral("gOhrozeni"), &m_gOhrozeni);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nTypuOhrozeni"), &m_nTypuOhrozeni);
    AddColumn(QStringLiteral("nTypuOblasti"), &m_nTypuOblasti);
    AddColumn(QStringLiteral("NazOhrozeni"), &m_strNazOhrozeni);
    AddColumn(QStringLiteral("IdeOhrozeni"), &m_strIdeOhrozeni);
    SetIdentifierColumn(QStringLiteral("IdeOhrozeni"));
    AddColumn(QStringLiteral("nRizMista"), &m_nRizMista);
    // Decimal columns are held as text with a declared precision and scale. An empty text can then
    // mean "no value", which a plain number could not tell from 0.
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
    AddNumericColumn(QStringLiteral("PravdOhrozeni"), &m_strPravdOhrozeni, kRiskPrecision, kProbabilityScale);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("JeZachOpa"), &m_strJeZachOpa, 1);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nDocPopOhrozeni"), &m_nDocPopOhrozeni);
    AddColumn(QStringLiteral("nOhrozSkup"), &m_nOhrozSkup);
    AddColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddColumn(QStringLiteral("nKoefDopadNas"), &m_nKoefDopadNas);
    AddColumn(QStringLiteral("nKoefDopadDel"), &m_nKoefDopadDel);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddNumericColumn(QStringLiteral("MnoOsobBydl"), &m_strMnoOsobBydl, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobPrac"), &m_strMnoOsobPrac, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobDalsi"), &m_strMnoOsobDalsi, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobMax"), &m_strMnoOsobMax, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoBudovy"), &m_strMnoBudovy, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("Plocha"), &m_strPlocha, kRiskPrecision, kFactorScale);
    AddColumn(QStringLiteral("nRizHodnSum"), &m_nRizHodnSum);
    AddNumericColumn(QStringLiteral("UrovRizRokSum"), &m_strUrovRizRokSum, kRiskPrecision, kYearlyLevelScale);
    AddNumericColumn(QStringLiteral("UrovRizDenSum"), &m_strUrovRizDenSum, kRiskPrecision, kDailyLevelScale);
    AddNumericColumn(QStringLiteral("DopadSum"), &m_strDopadSum, kRiskPrecision, kImpactScale);
    // This lookup is made for both constructors. The others exist only with withLookups, so code
    // that may run without them has to test the pointer first, as UseParentTypeLookup and
    // CalculateFields do.
    m_pDocPopOhrozeni =
        AddLookup(&m_nDocPopOhrozeni, QStringLiteral("nDocPopOhrozeni"), std::make_unique<CRsDoc>(pDatabase));
    // OnRowChanged finds this value and the next one by the text of the expression, so a change to
    // the expression here must be repeated there letter for letter.
    AddVariable(QStringLiteral("varMiraRizikaCelk"), &m_varMiraRizikaCelk,
                QStringLiteral("sum(PravdOhrozeni * DopadVyp)"));
    AddVariable(QStringLiteral("varMiraRizika"), &m_varMiraRizika, QStringLiteral("PravdOhrozeni * DopadVyp"));
    // These three have no expression behind them: OnRowChanged composes them from the recordsets
    // of CreateTextDetails.
    AddVariable(QStringLiteral("varOhrozPric"), &m_varOhrozPric);
    AddVariable(QStringLiteral("varOhrozDusl"), &m_varOhrozDusl);
    AddVariable(QStringLiteral("varOhrozBud"), &m_varOhrozBud);
    if (withLookups)
        CreateLookups();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types,
// which the header only declares.
CRsOhrozeni::~CRsOhrozeni() = default;

void CRsOhrozeni::CreateLookups()
{
    CZyrDatabase* database = GetDatabase();
    m_pTypyOhrozeni = AddLookup(&m_nTypuOhrozeni, QStringLiteral("nTypuOhrozeni"), std::make_unique<CRsTypy>(database));
    // The kind and the area type use the same recordset class, so each gets its own source name to
    // read from.
    m_pTypyOhrozeni->SetSourceName(QStringLiteral("TypyOhrozeni"));
    m_pTypyOblasti = AddLookup(&m_nTypuOblasti, QStringLiteral("nTypuOblasti"), std::make_unique<CRsTypy>(database));
    m_pTypyOblasti->SetSourceName(QStringLiteral("TypyOblasti"));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(database));
    m_pRizMista = AddLookup(&m_nRizMista, QStringLiteral("nRizMista"), std::make_unique<CRsRizMista>(database));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(database));
    m_pOhrozSkup = AddLookup(&m_nOhrozSkup, QStringLiteral("nOhrozSkup"), std::make_unique<CRsOhrozSkup>(database));
    m_pMnoRok = AddLookup(&m_nMnoRok, QStringLiteral("nMnoRok"), std::make_unique<CRsMnoRok>(database));
    m_pKoefDopadNas = AddImpactCoefficient(*this, &m_nKoefDopadNas, false);
    m_pKoefDopadDel = AddImpactCoefficient(*this, &m_nKoefDopadDel, true);
    m_pRizHodnSum = AddLookup(&m_nRizHodnSum, QStringLiteral("nRizHodnSum"), std::make_unique<CRsRizHodn>(database));
    m_pRizHodnSum->SetSourceName(QStringLiteral("RizHodnSumOhrozeni"));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(database));
    m_pAnPrj = QelAddMeasureLookup(*this, &m_nAnPrj);
}

void CRsOhrozeni::ComputePravdOhrozeni()
{
    QString probability;
    if (!m_strMnoRok.isEmpty()) {
        CZyrNumber frequency(ColumnScale(*this, QStringLiteral("MnoRok"), kFrequencyScale));
        frequency.SetText(m_strMnoRok);
        CZyrNumber daily(ColumnScale(*this, QStringLiteral("PravdOhrozeni"), kProbabilityScale));
        // The cap matters for dangers expected more than once a day: with 365.243 days in a year,
        // a frequency of 730.486 gives 2 and is stored as 1, while 36.5243 gives 0.1.
        daily.SetValue(std::min(1.0, frequency.GetValue() / kDaysPerYear));
        probability = daily.GetText();
    }
    m_strPravdOhrozeni = probability;
    // Without a frequency the probability becomes null, not 0, so an unknown danger is not taken
    // for an impossible one.
    SetFieldNull(&m_strPravdOhrozeni, probability.isEmpty());
}

CRsOhrozDusl* CRsOhrozeni::GetFormConsequence() const
{
    // The first sub-record of the matching type wins. The pointer still belongs to the sub-record
    // list, so the caller must not delete it, and null is a normal answer.
    for (const auto& subRecord : GetSubRecords()) {
        if (auto* consequence = dynamic_cast<CRsOhrozDusl*>(subRecord.get()))
            return consequence;
    }
    return nullptr;
}

void CRsOhrozeni::CreateTextDetails()
{
    CZyrDatabase* database = GetAppDatabase();
    m_pTextCauses = std::make_unique<CRsOhrozPric>(database);
    m_pTextCauses->Initialize();
    // The name shown comes from the joined lookup, so the lookup has to be marked as used before
    // NameLines opens the rows; the same holds for the two recordsets below.
    m_pTextCauses->m_pPriciny->SetUsed();
    m_pTextCauses->SetMultiFetch(kTextRowset, QStringLiteral("NazPriciny,IdePriciny"));
    m_pTextConsequences = std::make_unique<CRsOhrozDusl>(database);
    m_pTextConsequences->Initialize();
    m_pTextConsequences->m_pDusledky->SetUsed();
    m_pTextConsequences->SetMultiFetch(kTextRowset, QStringLiteral("NazDusledku,IdeDusledku"));
    m_pTextBuildings = std::make_unique<CRsOhrozBud>(database);
    m_pTextBuildings->Initialize();
    m_pTextBuildings->m_pBudovy->SetUsed();
    m_pTextBuildings->SetMultiFetch(kTextRowset, QStringLiteral("NazBudovy,IdeBudovy"));
}

void CRsOhrozeni::Delete()
{
    // An import's source database keeps no deletion rights of this installation.
    if (UsesOtherDatabase())
        CZyrRecordset::Delete();
    else
        CRsBase::Delete();
}

CZyrRecordset* CRsOhrozeni::UseParentTypeLookup()
{
    if (!m_pTypyOhrozeni)
        return nullptr;
    // The parent type is reached through the threat's own type, so that join has to be in use as
    // well.
    m_pTypyOhrozeni->SetUsed();
    // Made once; a later Initialize leaves it unused until asked again.
    CZyrRecordset* parent = m_pTypyOhrozeni->CreateParentLookup(true);
    if (parent) {
        parent->SetUsed();
        parent->SetSourceName(QStringLiteral("TypyVys"));
    }
    return parent;
}

void CRsOhrozeni::ClearLookupText()
{
    // Only the processor and the name are emptied; the key, the identifier and the other members
    // keep their values.
    SetFieldNull(&m_nZpr);
    m_strNazOhrozeni.clear();
}

void CRsOhrozeni::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // These are the same three tables that CreateTransfer lists as referring to a threat. Another
    // table with a column nOhrozeni would have to be added in both places.
    AddDeleteDependant<CRsOhrozPric>(kThreatColumn, QStringLiteral("OhrozPric_nOhrozeni"));
    AddDeleteDependant<CRsOhrozDusl>(kThreatColumn, QStringLiteral("OhrozDusl_nOhrozeni"));
    AddDeleteDependant<CRsOhrozBud>(kThreatColumn, QStringLiteral("OhrozBud_nOhrozeni"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOhrozeni::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsOhrozeni>;
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsOhrozeni::m_nShp},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsOhrozDusl, false>, .column = kThreatColumn},
                                         {.rows = &Transfer::RowsOf<CRsOhrozPric, false>, .column = kThreatColumn},
                                         {.rows = &Transfer::RowsOf<CRsOhrozBud, false>, .column = kThreatColumn}});
}

void CRsOhrozeni::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Cleared before the open, so that a query that finds no row does not leave the texts of the
    // row read before.
    ClearRowTexts();
}

void CRsOhrozeni::ClearRowTexts()
{
    for (QString* text : {&m_varMiraRizikaCelk, &m_varMiraRizika, &m_varOhrozPric, &m_varOhrozDusl, &m_varOhrozBud})
        text->clear();
}

void CRsOhrozeni::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end test, so moving past the last row leaves empty texts instead
    // of those of the last threat.
    ClearRowTexts();
    if (IsEOF() || IsBOF())
        return;
    m_varMiraRizikaCelk =
        RiskDisplayText(GetFieldTextByName(QStringLiteral("sum(PravdOhrozeni * DopadVyp)"), true, true));
    m_varMiraRizika = RiskDisplayText(GetFieldTextByName(QStringLiteral("PravdOhrozeni * DopadVyp"), true, true));
    if (!m_pTextCauses && !m_pTextConsequences && !m_pTextBuildings)
        return;
    const long key = TextToLong(GetFieldText(0, true, true));
    // NameLines opens a query for each detail on each row: a list of 200 threats with all three
    // details runs 600 of them. Create the details only where the texts are shown.
    if (m_pTextCauses)
        m_varOhrozPric = NameLines(*m_pTextCauses, key, QStringLiteral("NazPriciny"));
    if (m_pTextConsequences)
        m_varOhrozDusl = NameLines(*m_pTextConsequences, key, QStringLiteral("NazDusledku"));
    if (m_pTextBuildings)
        m_varOhrozBud = NameLines(*m_pTextBuildings, key, QStringLiteral("NazBudovy"));
}

void CRsOhrozeni::ClearComputedFields()
{
    CRsBase::ClearComputedFields();
    // m_varMiraRizika is left alone here: it belongs to a single joined consequence and is handled
    // by ClearRowTexts.
    m_varMiraRizikaCelk.clear();
    m_strDopadCelk.clear();
}

void CRsOhrozeni::CalculateFields()
{
    ClearComputedFields();
    // The old sums are already cleared at this point, so with the summing switched off the fields
    // are empty, not stale.
    if (!m_bComputeSums)
        return;
    CRsOhrozDusl consequences(GetDatabase());
    consequences.Initialize();
    // DopadVyp is summed over the consequences, but PravdOhrozeni is a column of the threat, so
    // the threat has to be joined. With a probability of 0.1 and impacts 2 and 3, DopadCelk is 5
    // and MiraRizikaCelk 0.5.
    consequences.m_pOhrozeni->SetUsed();
    consequences.m_pOhrozeni->Initialize();
    consequences.SetSelectListOnly(true);
    consequences.SetMultiFetch(1, QStringLiteral("OhrozDusl.nOhrozeni,sum(DopadVyp) AS DopadCelk,"
                                                 "sum(PravdOhrozeni * DopadVyp) AS MiraRizikaCelk"));
    consequences.SetGroupBy(QStringLiteral("OhrozDusl.nOhrozeni"));
    consequences.SetFilter(SqlKeyTerm(QStringLiteral("OhrozDusl.nOhrozeni"), QLatin1StringView(" = "), m_nOhrozeni));
    if (!consequences.Open())
        return;
    // Because of the GROUP BY, a threat without consequences gives no row at all, and both sums
    // stay empty.
    if (!consequences.IsEOF()) {
        m_strDopadCelk = consequences.GetFieldTextByName(QStringLiteral("DopadCelk"));
        const QString risk = consequences.GetFieldTextByName(QStringLiteral("MiraRizikaCelk"), true, true);
        // The sum is null when no product has a value, for instance when PravdOhrozeni is null.
        // The lookup's text is then cleared too, so that it does not stand beside a missing risk.
        if (risk.isEmpty() && m_pRizHodnSum)
            m_pRizHodnSum->ClearLookupText();
        m_varMiraRizikaCelk = RiskDisplayText(risk);
    }
    consequences.Close();
}

void CRsOhrozeni::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A key counts as unset both as 0 and as the pseudo-null value, so both must be tested.
    if (m_nTypuOhrozeni == 0 || m_nTypuOhrozeni == kPseudoNullLong)
        SetDefaultKind();
}

void CRsOhrozeni::SetDefaultKind()
{
    const long kind = GetDatabase() ? GetDatabase()->GetTypeKey(kDefaultKindGuid) : 0;
    // Without a database, or when the kind's GUID has no key in it, the kind is set to null and
    // not to an invalid key 0.
    m_nTypuOhrozeni = kind > 0 ? kind : kPseudoNullLong;
    SetFieldNull(&m_nTypuOhrozeni, kind <= 0);
}

bool CRsOhrozeni::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // An identifier that is already there is kept. CTrCopyOhrozeni clears it before the save
    // precisely to get a new one here.
    if (m_strIdeOhrozeni.isEmpty())
        m_strIdeOhrozeni = NextIdentifier();
    // Tested again because the kind may have been emptied since SetDefaultValues ran.
    if (m_nTypuOhrozeni == 0 || m_nTypuOhrozeni == kPseudoNullLong)
        SetDefaultKind();
    return true;
}

QString CRsOhrozeni::NextIdentifier()
{
    QString within = SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu);
    QString prefix;
    // Without a series for the processor, the identifier has three digits, no prefix, and is
    // counted over the whole node.
    int digits = 3;
    const CQelParam* param = QelGetParam();
    // Series are found by a text made of "Zpr" and the processor's key, so key 12 looks for
    // "Zpr12".
    if (const CQelParam::CIdentifierSeries* series =
            param ? param->FindIdentifierSeries(QStringLiteral("Zpr") + QString::number(m_nZpr)) : nullptr) {
        if (!series->prefix.isEmpty()) {
            prefix = series->prefix;
            // The prefix matches itself: "ZP_" counts no identifier of the series "ZPX".
            within = SqlAnd(within, SqlLike(QStringLiteral("IdeOhrozeni"), prefix, EZyrLike::Prefix));
        }
        // The maximum length covers the prefix as well: a length of 8 with the prefix "ZP_" leaves
        // 5 digits.
        if (series->maxLength > 0)
            digits = int(series->maxLength) - int(prefix.size());
    }
    return AutoIdentifierWithin(within, QStringLiteral("IdeOhrozeni"), digits, prefix);
}

void CRsOhrozeni::DefineUniqueKey()
{
    // The name has to be unique only among the threats of one processor in the node, while the
    // identifier below is unique across the whole node.
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddKey(&m_nZpr, QStringLiteral("nZpr"));
    name.AddText(&m_strNazOhrozeni, QStringLiteral("NazOhrozeni"));
    AddUniqueFilter(name);
    // Rows imported with SkipIdentifierKey may repeat an identifier, but the rule on the name,
    // already added above, still holds for them.
    if (m_bSkipIdentifierKey || IsCollectingUnique())
        return;
    CZyrUniqFilter identifier(this);
    identifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    identifier.AddText(&m_strIdeOhrozeni, QStringLiteral("IdeOhrozeni"));
    AddUniqueFilter(identifier);
}

CRsOhrozeniTypy::CRsOhrozeniTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // Both names lead to the same lookup object, so marking either as used acts on the one join.
    m_pTypy = m_pTypyOhrozeni.get();
}

bool CRsOhrozeni::TrimsTrailingZeros(int nField) const
{
    return RiskTrimsTrailingZeros(*this, nField, true);
}
