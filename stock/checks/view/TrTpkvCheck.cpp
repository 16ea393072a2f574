/*
 * Checks the stock data of one node or all nodes and reports the faulty records in an RTF
 * protocol. DoPrepare obtains the user's choice, counts the matching records and tries the
 * protocol file; Exec then takes the nodes one by one, recounts, scans each chosen kind and
 * collects messages. SetNodeFilter has to run before counting or scanning, because GetFilter
 * builds its conditions from the node number kept in m_strNode. Counts and scans share
 * GetKindFilter, so progress and percentages refer to the same set of rows. Outside form mode Exec
 * finally stores a summary in the row of the program's own node.
 */
#include "stock/checks/view/TrTpkvCheck.h"

#include "codelists/RsNd.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ProgramPath.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrNumber.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrRtfFile.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/checks/ZepoScan.h"
#include "stock/checks/view/TpkvCheckPage.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockControlIds.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <vector>

// Indexed directly by ETpkvKind, as are kSources and the counter arrays, so the order of the
// entries must follow the enum. The archiving entry has no count lines because CheckKind returns
// for that kind before it would print them.
const std::array<STpkvKind, kTpkvKindCount> kTpkvKinds{{
    {'P', kTpkvCheckProstr, "Kontrola katalogu věcných prostředků", "katalogu věcných prostředků",
     "Počet kontrolovaných záznamů katalogu věcných prostředků:\t",
     "Počet chybných záznamů katalogu věcných prostředků:\t\t"},
    {'Z', kTpkvCheckZdroje, "Kontrola zdrojů věcných prostředků", "zdrojů věcných prostředků",
     "Počet kontrolovaných záznamů zdrojů věcných prostředků:\t\t",
     "Počet chybných záznamů zdrojů věcných prostředků:\t\t"},
    {'U', kTpkvCheckUctPolozky, "Kontrola účetních položek", "účetních položek",
     "Počet kontrolovaných záznamů účetních položek:\t\t\t", "Počet chybných záznamů účetních položek:\t\t\t"},
    {'B', kTpkvCheckBudovy, "Kontrola budov", "budov", "Počet kontrolovaných záznamů budov:\t\t\t\t",
     "Počet chybných záznamů budov:\t\t\t\t\t"},
    {'S', kTpkvCheckEvidSklady, "Kontrola evidenčních skladů", "evidenčních skladů",
     "Počet kontrolovaných záznamů evidenčních skladů:\t\t\t", "Počet chybných záznamů evidenčních skladů:\t\t\t"},
    {'I', kTpkvCheckInventSkup, "Kontrola inventurních skupin", "inventurních skupin",
     "Počet kontrolovaných záznamů inventurních skupin:\t\t", "Počet chybných záznamů inventurních skupin:\t\t\t"},
    {'D', kTpkvCheckDoklady, "Kontrola evidenčních dokladů příjemka, výdejka a převodka", "evidenčních dokladů",
     "Počet kontrolovaných evidenčních dokladů:\t\t\t\t", "Počet chybných evidenčních dokladů:\t\t\t\t"},
    {'N', kTpkvCheckNd, "Kontrola číselníku ND", "číselníku ND", "Počet kontrolovaných záznamů číselníku ND:\t\t\t",
     "Počet chybných záznamů číselníku ND:\t\t\t\t"},
    {'H', kTpkvCheckUcelUziti, "Kontrola číselníku PKW", "číselníku PKW",
     "Počet kontrolovaných záznamů číselníku PKW:\t\t\t", "Počet chybných záznamů číselníku PKW:\t\t\t\t"},
    {'A', kTpkvCheckArchivace, "Kontrola provádění archivace", "provádění archivace", nullptr, nullptr},
}};

namespace {

constexpr int kTitleSize = 28;
// Rows asked for per fetch: this value for the items inside a document, the next one for the main
// scans of the kinds.
constexpr long kItemRows = 50;
constexpr long kScanRows = 100;

// The tables of the kinds in the order of kTpkvKinds; the documents of logistics nodes share the table.
const std::array<const char*, kTpkvKindCount> kSources{
    "Prostr", "AnZdroje", "AnZdroje", "Budovy", "EvidSklady", "EvidInventSkup", "EvidDokl", "Nd", "UcelUziti", "Uzle"};

void AddBold(CZyrMessages& messages, const QString& text)
{
    CZyrMessage message(text);
    message.m_bBold = true;
    messages.AddMessage(message);
}

// The percentage is taken against the counted records, not against those actually read. A count of
// zero gives 0 instead of a division by zero; 3 errors in 8 records give 37.5.
QString Percent(long errors, long checked)
{
    CZyrNumber percent(2);
    percent.SetValue(checked == 0 ? 0.0 : double(errors) * 100.0 / double(checked));
    return percent.Format();
}

// The sum runs over kinds, not over distinct rows. A resource is therefore counted twice when both
// the resource check and the accounting item check are chosen, since both read AnZdroje.
long Sum(const std::array<long, kTpkvKindCount>& counts)
{
    long sum = 0;
    for (const long count : counts)
        sum += count;
    return sum;
}

QString FieldText(CZyrRecordset& row, const char* column)
{
    return row.GetFieldTextByName(QString::fromLatin1(column), true);
}

// The returned function holds a reference and reads whatever row the recordset stands on at the
// moment of the call. It must not outlive the recordset, and a result is only meaningful before
// the next move.
CTpkvRow RowOf(CZyrRecordset& row)
{
    return [&row](const QString& column) { return row.GetFieldTextByName(column, true); };
}

} // namespace

// The opener gets its default in both constructors. The progress factory is not set here, and Exec
// returns false at once while it is empty; an empty m_runner merely makes DoPrepare fall back to
// DoModal.
CTrTpkvCheck::CTrTpkvCheck() : m_fileOpener(OpenWithDesktop) {}

CTrTpkvCheck::CTrTpkvCheck(QObject* callingWindow) : CZyrTransaction(callingWindow), m_fileOpener(OpenWithDesktop) {}

CTrTpkvCheck::~CTrTpkvCheck() = default;

// Returning false means that nothing is to be run: the dialog was left, the input was refused,
// nothing was found, or the protocol cannot be opened. On true, m_rules, m_choice and
// m_totalCounted are filled, and Exec depends on all three.
bool CTrTpkvCheck::DoPrepare()
{
    const CQelParam* param = QelGetParam();
    // The rules come first because the sheet takes its designation from them, and the filters and
    // the protocol path ask them what sort of node this is. Without parameters the designation is
    // 1.
    m_rules = CTpkvCheckRules(param ? param->GetNodeDesignation() : 1);
    // The qobject_cast yields null when the calling window is not a widget, and the sheet is then
    // created without a parent.
    m_pSheet = std::make_unique<CTpkvCheckSheet>(m_rules.GetDesignation(), qobject_cast<QWidget*>(GetCallingWindow()));
    m_pSheet->AddPages();
    // Form mode shows no dialog. It starts from the page's initial choice, keeps only the document
    // check and clears both dates; the cleared guid makes GetNodeGuid fall back to the program's
    // own node. The tpkvOnly setting stays as the page gives it.
    if (m_bFormMode) {
        m_choice = m_pSheet->GetPage().GetChoice();
        m_choice.kinds.fill(false);
        m_choice.kinds[kTpkvDoklady] = true;
        m_choice.nodeGuid.clear();
        m_choice.from = CZyrDateTime::NullDate();
        m_choice.to = CZyrDateTime::NullDate();
    } else {
        const int result = m_runner ? m_runner(*m_pSheet) : m_pSheet->DoModal();
        if (result != kCmdWizFinish && result != kCmdOk)
            return false;
        m_choice = m_pSheet->GetPage().GetChoice();
    }
    if (std::find(m_choice.kinds.begin(), m_choice.kinds.end(), true) == m_choice.kinds.end()) {
        ShowMessage(QStringLiteral("Pro kontrolu nebyla vybrána žádná volba !"), EZyrMessage::Warning);
        return false;
    }
    // A null date leaves that end of the range open, so the order is tested only when both are
    // given. Equal dates pass and select a single day's boundary.
    if (!m_choice.from.IsNullDate() && !m_choice.to.IsNullDate() && m_choice.from > m_choice.to) {
        ShowMessage(QStringLiteral("Zadané datum Od: '") + m_choice.from.FormatDate() +
                        QStringLiteral("' je větší než datum Do: '") + m_choice.to.FormatDate() + QStringLiteral("'!"),
                    EZyrMessage::Warning);
        return false;
    }
    // Besides the totals this sets the node number and the date texts through SetNodeFilter. In
    // form mode a total of zero is no obstacle and no question is asked, so the run goes on.
    CountAll();
    const long total = GetTotalCheckedCount();
    if (!m_bFormMode) {
        if (total == 0) {
            ShowMessage(QStringLiteral("Pro zvolené parametry nebyl nalezen pro kontrolu žádný záznam !"),
                        EZyrMessage::Warning);
            return false;
        }
        if (!AskYesNo(QStringLiteral("Počet nalezených záznamů pro kontrolu: ") + QString::number(total) +
                      QStringLiteral("\n\nPřejete si pokračovat ?")))
            return false;
    }
    // The previous protocol may still be open in a word processor: better to know before the run.
    try {
        CZyrRtfFile file(GetProtocolPath());
        file.Open();
        file.Close();
    } catch (const std::runtime_error& e) {
        ShowMessage(ZyrDbErrorText(ZyrDbError(QString::fromUtf8(e.what()))), EZyrMessage::Warning);
        return false;
    }
    return true;
}

// The node chosen on the page wins; otherwise the program's own guid is looked up once and cached,
// which is why a const method can assign m_strOwnGuid. Without global parameters the result is
// empty, and SetNodeFilter then sets no node condition.
QString CTrTpkvCheck::GetNodeGuid() const
{
    if (!m_choice.nodeGuid.isEmpty())
        return m_choice.nodeGuid;
    if (m_strOwnGuid.isEmpty()) {
        if (CZyrParamGlobal* param = ZyrAppParamGlobal())
            m_strOwnGuid = param->GetOwnNodeGuid();
    }
    return m_strOwnGuid;
}

// Turns a guid into the numeric key that GetFilter compares with nUzlu. An empty m_strNode means
// no restriction, so a guid that matches no row selects the records of all nodes, and the name is
// set accordingly.
void CTrTpkvCheck::SetNodeFilter(const QString& guid)
{
    m_strNode.clear();
    if (!guid.isEmpty()) {
        CRsUzle node(CountingDatabase());
        node.InitializeWithoutLookups();
        node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
        if (!node.Open())
            return;
        if (node.IsEOF()) {
            m_strNodeName = QStringLiteral("Všechny uzly");
        } else {
            m_strNode = QString::number(node.m_nUzlu);
            m_strNodeName = node.m_strNazUzlu;
        }
        node.Close();
    }
    // Form mode ignores the dates of the choice, so the texts printed in the protocol are left
    // untouched as well.
    if (m_bFormMode)
        return;
    m_strFrom = m_choice.from.IsNullDate() ? QString() : m_choice.from.FormatDate();
    m_strTo = m_choice.to.IsNullDate() ? QString() : m_choice.to.FormatDate();
}

// Joins the node condition with the inclusive bounds on w_datupd. For node 7 and a start date,
// source Budovy gives Budovy.nUzlu = 7 and Budovy.w_datupd>= that date. Either part may be
// missing, and an empty result means no restriction. Both dateless and form mode drop the date
// bounds.
QString CTrTpkvCheck::GetFilter(const QString& source, bool dateless) const
{
    QString condition;
    if (!m_strNode.isEmpty())
        condition = source + QStringLiteral(".nUzlu = ") + m_strNode;
    if (dateless || m_bFormMode)
        return condition;
    if (!m_choice.from.IsNullDate())
        condition = SqlAnd(condition, source + QStringLiteral(".w_datupd>=") + m_choice.from.GetSqlDate());
    if (!m_choice.to.IsNullDate())
        condition = SqlAnd(condition, source + QStringLiteral(".w_datupd<=") + m_choice.to.GetSqlDate());
    return condition;
}

// Documents get a limit of their own so that a run without a start date does not read the whole
// history. In form mode only those updated since the start of today are taken.
QString CTrTpkvCheck::GetDocumentFilter() const
{
    const QString condition = GetFilter(QStringLiteral("EvidDokl"));
    if (m_bFormMode) {
        CZyrDateTime today;
        today.SetToday();
        return SqlAnd(condition, QStringLiteral("EvidDokl.w_datupd >= ") + today.GetSqlDate());
    }
    // An explicit start date already limits the set through w_datupd, so the default below is not
    // added on top of it.
    if (!m_choice.from.IsNullDate())
        return condition;
    CZyrDateTime today;
    today.SetToday();
    short year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    today.GetParts(year, month, day, hour, minute, second);
    // The default start is 1 January of last year, compared with the document's own date: a run at
    // any time in 2024 takes documents dated from 1 January 2023.
    const CZyrDateTime start(year - 1, 1, 1);
    // When the end date lies before the default start, adding the limit would ask for documents
    // dated later than their last permitted update, so it is left out.
    if (!m_choice.to.IsNullDate() && m_choice.to < start)
        return condition;
    return SqlAnd(condition, QStringLiteral("EvidDokl.DatEvidDokl >= ") + start.GetSqlDate());
}

// Count and Scan both take their condition from here; a change made for only one of them would let
// the progress and the error percentage drift from the rows read. Archiving is filtered by node
// alone, since it concerns the node row itself and not records changed in a period.
QString CTrTpkvCheck::GetKindFilter(ETpkvKind kind) const
{
    if (kind == kTpkvArchivace)
        return GetFilter(QStringLiteral("Uzle"), true);
    // Documents of a Zuka node use the plain filter, so neither the default start nor the form
    // mode limit to today applies to them. They are also left out of the tpkvOnly restriction
    // further down.
    const bool zuka = m_rules.IsZukaNode();
    const QString condition =
        kind == kTpkvDoklady && !zuka ? GetDocumentFilter() : GetFilter(QString::fromLatin1(kSources[kind]));
    if (!m_choice.tpkvOnly)
        return condition;
    // The authority's records: those kept in a record store of the authority.
    switch (kind) {
    case kTpkvProstr:
        return SqlAnd(condition, QStringLiteral("EXISTS (SELECT 1 FROM AnZdroje Z INNER JOIN EvidSklady E ON "
                                                "E.nEvidSkladu = Z.nEvidSkladu WHERE Z.nProstr = Prostr.nProstr AND "
                                                "Z.KodTypu = 1 AND E.JeTpkv = 'A')"));
    // NOT EXISTS rejects a resource only when its record store exists and is not marked 'A'. A
    // resource with no store, or with a key that matches none, stays in the selection and can be
    // reported. The EXISTS used for Prostr works the other way and demands a marked store.
    case kTpkvZdroje:
    case kTpkvUctPolozky:
        return SqlAnd(condition, QStringLiteral("AnZdroje.KodTypu = 1 AND NOT EXISTS (SELECT 1 FROM EvidSklady E "
                                                "WHERE E.nEvidSkladu = AnZdroje.nEvidSkladu AND "
                                                "(E.JeTpkv IS NULL OR E.JeTpkv <> 'A'))"));
    case kTpkvBudovy:
        return SqlAnd(condition, QStringLiteral("EXISTS (SELECT 1 FROM EvidSklady E WHERE E.nBudovy = "
                                                "Budovy.nBudovy AND E.JeTpkv = 'A')"));
    // As with resources, a store without a matching stock type is kept; only a type that exists
    // and lacks the mark 'A' excludes it.
    case kTpkvEvidSklady:
        return SqlAnd(condition, QStringLiteral("NOT EXISTS (SELECT 1 FROM DruhZasob D WHERE D.nDruhZasob = "
                                                "EvidSklady.nDruhZasob AND (D.JeTpkv IS NULL OR D.JeTpkv <> 'A'))"));
    // One marked side is enough: the document is taken when either its first or its second record
    // store belongs to a stock type with the mark 'A'.
    case kTpkvDoklady:
        if (zuka)
            return condition;
        return SqlAnd(condition, QStringLiteral("EXISTS (SELECT 1 FROM EvidSklady E INNER JOIN DruhZasob D ON "
                                                "D.nDruhZasob = E.nDruhZasob WHERE (E.nEvidSkladu = "
                                                "EvidDokl.nEvidSkladu OR E.nEvidSkladu = EvidDokl.nEvidSkladu2) AND "
                                                "D.JeTpkv = 'A')"));
    // Inventory groups and the two code lists have no link to a record store here, so tpkvOnly
    // does not narrow them.
    default:
        return condition;
    }
}

namespace {

// A new recordset of the kind's table.
std::unique_ptr<CZyrRecordset> KindRecordset(ETpkvKind kind, bool zuka, CZyrDatabase* database)
{
    switch (kind) {
    case kTpkvProstr:
        return std::make_unique<CRsProstr>(database);
    case kTpkvZdroje:
    case kTpkvUctPolozky:
        return std::make_unique<CRsAnZdrojeProstr>(database);
    case kTpkvBudovy:
        return std::make_unique<CRsBudovy>(database);
    case kTpkvEvidSklady:
        return std::make_unique<CRsEvidSklady>(database);
    case kTpkvInventSkup:
        return std::make_unique<CRsEvidInventSkup>(database);
    case kTpkvDoklady:
        if (zuka)
            return std::make_unique<CRsEvidZukaPoh>(database);
        return std::make_unique<CRsEvidDoklPoh>(database);
    case kTpkvNd:
        return std::make_unique<CRsNd>(database);
    case kTpkvUcelUziti:
        return std::make_unique<CRsUcelUziti>(database);
    default:
        // Archiving ends up here. CheckKind casts the recordset of that kind to CRsUzle without a
        // check, so a new kind needs its own case above rather than this fallback.
        return std::make_unique<CRsUzle>(database);
    }
}

} // namespace

// Gives null unless a connection exists and is open. Only the node lookup and the counting go
// through this; the scans in the run use GetDatabase directly.
CZyrDatabase* CTrTpkvCheck::CountingDatabase() const
{
    CZyrDatabase* database = GetDatabase();
    return database && database->IsOpen() ? database : nullptr;
}

// The filter must be set before Count, which reads it through GetKindFilter. These totals stay
// fixed for the whole run and serve as the progress range and as the base of the overall
// percentage.
void CTrTpkvCheck::CountAll()
{
    SetNodeFilter(GetNodeGuid());
    Count(m_totalCounted);
}

// Moves the shared filter to another node and starts its error counters at zero. Exec has to add
// m_nodeErrors to the totals before the next call, or the results of the previous node are lost.
void CTrTpkvCheck::CountNode(const QString& guid)
{
    SetNodeFilter(guid);
    m_nodeCounted.fill(0);
    m_nodeErrors.fill(0);
    Count(m_nodeCounted);
}

void CTrTpkvCheck::Count(std::array<long, kTpkvKindCount>& counts)
{
    counts.fill(0);
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind) {
        if (!m_choice.kinds[kind])
            continue;
        // Counting runs without lookups, so a condition from GetKindFilter may name only the
        // kind's own table and must reach others through subqueries, as the existing ones do.
        std::unique_ptr<CZyrRecordset> rows = KindRecordset(ETpkvKind(kind), m_rules.IsZukaNode(), CountingDatabase());
        rows->InitializeWithoutLookups();
        // A negative result is stored as 0, which keeps the sums and the progress range from
        // shrinking. Kinds not chosen keep the 0 from the fill above.
        counts[kind] = std::max(0L, rows->CountWhere(GetKindFilter(ETpkvKind(kind))));
    }
}

long CTrTpkvCheck::GetTotalCheckedCount() const
{
    return Sum(m_totalCounted);
}

long CTrTpkvCheck::GetTotalErrorCount() const
{
    return Sum(m_totalErrors);
}

long CTrTpkvCheck::NodeChecked() const
{
    return Sum(m_nodeCounted);
}

long CTrTpkvCheck::NodeErrors() const
{
    return Sum(m_nodeErrors);
}

double CTrTpkvCheck::GetTotalErrorPercent() const
{
    const long checked = GetTotalCheckedCount();
    return checked == 0 ? 0.0 : double(GetTotalErrorCount()) * 100.0 / double(checked);
}

// Expects a DoPrepare that returned true. The errors raised while the protocol is written or the
// summary saved leave as a database error with the place of origin in the text.
bool CTrTpkvCheck::Exec()
{
    std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    if (!progress)
        return false;
    progress->SetText(QStringLiteral("Kontrola ... "));
    progress->SetPos(0);
    // One step corresponds to one scanned row, whatever its kind or node, so the range is the
    // total found by DoPrepare.
    progress->SetRange(0, int(GetTotalCheckedCount()));
    progress->SetStep(1);

    CRsUzle nodes(GetDatabase());
    nodes.InitializeWithoutLookups();
    nodes.SetSort(QStringLiteral("PorUzlu, NazUzlu"));
    if (!IsAllNodes())
        nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(GetNodeGuid()));
    if (!nodes.Open())
        return false;
    // The guids and names are copied and the recordset closed before any checking, so no node
    // cursor stays open while the scans run, one of which reads the same table again.
    std::vector<std::pair<QString, QString>> chosen;
    for (; !nodes.IsEOF(); nodes.MoveNext())
        chosen.emplace_back(nodes.m_gUzlu, nodes.m_strNazUzlu);
    nodes.Close();

    int n = 0;
    for (const auto& [guid, name] : chosen) {
        ++n;
        // This must precede the header lines and the check: it sets the filter, the date texts
        // printed below and the counts against which the node's errors are measured.
        CountNode(guid);
        m_messages.AddEmptyLine();
        if (!name.isEmpty())
            AddBold(m_messages, QStringLiteral("Název uzlu:\t\t") + name);
        if (!m_strFrom.isEmpty())
            m_messages.AddUncounted(QStringLiteral("Pro datum od:\t\t") + m_strFrom);
        if (!m_strTo.isEmpty())
            m_messages.AddUncounted(QStringLiteral("Pro datum do:\t\t") + m_strTo);
        if (m_strFrom.isEmpty() && m_strTo.isEmpty())
            m_messages.AddUncounted(QStringLiteral("Bez ohledu na datum"));
        if (m_choice.tpkvOnly)
            m_messages.AddUncounted(QStringLiteral("Jen záznamy TPKV"));
        CheckNode(IsAllNodes() ? QStringLiteral("Uzel ") + QString::number(n) + QStringLiteral(", kontrola ")
                               : QStringLiteral("Kontrola "),
                  *progress);
        // Errors are added only after the node is finished. If a check throws or the user cancels,
        // the exception leaves before this loop and the node is missing from the totals.
        for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind)
            m_totalErrors[kind] += m_nodeErrors[kind];
    }
    try {
        if (IsAllNodes()) {
            m_messages.AddEmptyLine();
            m_messages.AddUncounted(QStringLiteral("Celkový počet kontrolovaných záznamů:\t\t\t\t") +
                                    QString::number(GetTotalCheckedCount()));
            AddBold(m_messages, QStringLiteral("Celkový počet chybných záznamů:\t\t\t\t\t") +
                                    QString::number(GetTotalErrorCount()));
            AddBold(m_messages, QStringLiteral("Celkové procento chyb:\t\t\t\t\t\t") +
                                    Percent(GetTotalErrorCount(), GetTotalCheckedCount()));
        }
        // In form mode the protocol appears only when documents had errors, and the summary of the
        // last full check in the node row is not overwritten.
        if (m_bFormMode) {
            if (GetDocumentErrorCount() != 0)
                OpenMessages();
            return true;
        }
        OpenMessages();
        // Saved last, so a protocol that could not be written leaves the stored summary as it was.
        WriteUzelInfo();
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba ve vytvoření kontrolního protokolu:\n") +
                        ZyrPrefixError("CTrTpkvCheck::Exec()", QString::fromUtf8(e.what())));
    }
    return true;
}

// Runs the chosen kinds in the order of the enum and closes with the node's own sums. A failure in
// one kind ends the node, because the exception is passed on with this method's name added.
void CTrTpkvCheck::CheckNode(const QString& prefix, CZyrProgressCallback& progress)
{
    try {
        for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind) {
            if (m_choice.kinds[kind])
                CheckKind(ETpkvKind(kind), prefix, progress);
        }
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba v kontrole uzlu:\n") +
                        ZyrPrefixError("CTrTpkvCheck::CheckNode()", QString::fromUtf8(e.what())));
    }
    m_messages.AddEmptyLine();
    m_messages.AddUncounted(QStringLiteral("Počet kontrolovaných záznamů v uzlu:\t\t\t\t") +
                            QString::number(NodeChecked()));
    AddBold(m_messages, QStringLiteral("Počet chybných záznamů v uzlu:\t\t\t\t\t") + QString::number(NodeErrors()));
    AddBold(m_messages,
            QStringLiteral("Celkové procento chyb v uzlu:\t\t\t\t\t") + Percent(NodeErrors(), NodeChecked()));
}

// Each case prepares joins, columns and sort order and hands Scan a rule that fills the label and
// returns the findings as text, empty for a good record. Scan itself sets the filter and opens the
// recordset, so everything else has to be prepared before that call. Resetting the count restarts
// the message numbers for each kind.
void CTrTpkvCheck::CheckKind(ETpkvKind kind, const QString& prefix, CZyrProgressCallback& progress)
{
    m_messages.ResetCount();
    const bool zuka = m_rules.IsZukaNode();
    std::unique_ptr<CZyrRecordset> scan = KindRecordset(kind, zuka, GetDatabase());
    scan->Initialize();
    // Builds the start of a message from the current row. With the name Kabel and the identifier
    // 12, a resource gives: Zdroj prostředku 'Kabel','12': and without an identifier column the
    // second pair of quotes is left out.
    const auto quoted = [&](const char* label, const char* name, const char* ident) {
        QString text = QString::fromUtf8(label) + FieldText(*scan, name);
        if (ident)
            text += QStringLiteral("','") + FieldText(*scan, ident);
        return text + QStringLiteral("': ");
    };
    switch (kind) {
    case kTpkvProstr: {
        ZepoJoinLookup(*scan, "MJ");
        scan->SetMultiFetch(kScanRows, QStringLiteral("Prostr.NazProstr, Prostr.nMJ, MJ.IdeMJ, Prostr.nSkp, "
                                                      "Prostr.Jkpov, Prostr.nCzCpa, Prostr.nNd, Prostr.nObr, "
                                                      "Prostr.nDocPopProstr, Prostr.JeSukl"));
        scan->SetSort(QStringLiteral("Prostr.NazProstr"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Věcný prostředek '", "Prostr.NazProstr", nullptr);
            // The check receives the address of this local, so it may use the parameters only
            // during the call.
            const STpkvParams params = Params(row, "ProstrPar", "nProstr");
            return m_rules.CheckProstr(RowOf(row), &params);
        });
        break;
    }
    case kTpkvZdroje: {
        ZepoJoinLookup(*scan, "Prostr");
        // The joins form a chain: the storeroom hangs on the resource, the building on the
        // storeroom and the address on the building. Each call returns the joined recordset so
        // that the next one can be attached to it.
        CZyrRecordset& building = ZepoJoinLookup(ZepoJoinLookup(*scan, "Sklady"), "Budovy");
        ZepoJoinLookup(building, "Adresy");
        ZepoJoinNode(static_cast<CRsBase&>(*scan));
        scan->SetMultiFetch(kScanRows,
                            QStringLiteral("AnZdroje.NazAnZdroje, AnZdroje.IdeAnZdroje, AnZdroje.nProstr, "
                                           "AnZdroje.nOrg, AnZdroje.nOrgStrukt, AnZdroje.nUcelUziti, AnZdroje.Partie, "
                                           "AnZdroje.Sarze, Prostr.JeSukl, AnZdroje.nSkladu, Sklady.nBudovy, "
                                           "Sklady.NazSkladu, Budovy.NazBudovy, Budovy.ZkrBudovy, Budovy.nAdresy, "
                                           "Adresy.nOrp, Budovy.nOrg, Budovy.nOsoby, Uzle.KodUrceniTpkv"));
        scan->SetSort(QStringLiteral("AnZdroje.NazAnZdroje, AnZdroje.IdeAnZdroje"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Zdroj prostředku '", "AnZdroje.NazAnZdroje", "AnZdroje.IdeAnZdroje");
            const STpkvParams params = Params(row, "AnZdrojePar", "nAnZdroje");
            return m_rules.CheckAnZdroje(RowOf(row), &params);
        });
        break;
    }
    case kTpkvUctPolozky:
        scan->SetMultiFetch(kScanRows, QStringLiteral("AnZdroje.NazAnZdroje, AnZdroje.IdeAnZdroje, "
                                                      "AnZdroje.nEvidInventSkup, AnZdroje.nEvidSkladu, "
                                                      "AnZdroje.CenJedn, AnZdroje.CenIndex, AnZdroje.MnoUct"));
        scan->SetSort(QStringLiteral("AnZdroje.NazAnZdroje, AnZdroje.IdeAnZdroje"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Účetní položka '", "AnZdroje.NazAnZdroje", "AnZdroje.IdeAnZdroje");
            return CTpkvCheckRules::CheckUctPolozka(RowOf(row));
        });
        break;
    case kTpkvBudovy: {
        // Nuts3 and Nuts4 both hang on the municipality and both supply a column NazCzNuts, so the
        // table prefix in the column list is what tells them apart.
        CZyrRecordset& municipality = ZepoJoinLookup(ZepoJoinLookup(*scan, "Adresy"), "Orp");
        ZepoJoinLookup(municipality, "Nuts3");
        ZepoJoinLookup(municipality, "Nuts4");
        scan->SetMultiFetch(kScanRows, QStringLiteral("Budovy.NazBudovy, Budovy.ZkrBudovy, Budovy.nAdresy, "
                                                      "Adresy.nOrp, Nuts3.NazCzNuts, Nuts4.NazCzNuts, Budovy.nOrg, "
                                                      "Budovy.nOsoby"));
        scan->SetSort(QStringLiteral("Budovy.NazBudovy"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Budova '", "Budovy.NazBudovy", nullptr);
            return CTpkvCheckRules::CheckBudova(RowOf(row));
        });
        break;
    }
    case kTpkvEvidSklady:
        ZepoJoinLookup(*scan, "DruhZasob");
        scan->SetMultiFetch(kScanRows, QStringLiteral("EvidSklady.IdeEvidSkladu, EvidSklady.NazEvidSkladu, "
                                                      "EvidSklady.nBudovy, EvidSklady.nDruhZasob, DruhZasob.JeTpkv, "
                                                      "EvidSklady.JeTpkv, EvidSklady.nRezortu"));
        scan->SetSort(QStringLiteral("EvidSklady.IdeEvidSkladu"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Evidenční sklad '", "EvidSklady.IdeEvidSkladu", nullptr);
            return m_rules.CheckEvidSklad(RowOf(row));
        });
        break;
    case kTpkvInventSkup: {
        // A second recordset does the counting, so the position of the running scan is not
        // disturbed.
        CRsEvidInventSkup mates(GetDatabase());
        mates.InitializeWithoutLookups();
        scan->SetMultiFetch(kScanRows, QStringLiteral("EvidInventSkup.NazEvidInventSkup, EvidInventSkup.KodUctSkup"));
        scan->SetSort(QStringLiteral("EvidInventSkup.NazEvidInventSkup"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted("Inventurní skupina '", "EvidInventSkup.NazEvidInventSkup", nullptr);
            const QString group = FieldText(row, "EvidInventSkup.KodUctSkup");
            // Counts the groups with the same code under the same filter, including the current
            // one, so a unique code gives 1 and a code shared by two groups gives 2. An empty code
            // gives 0 without a query.
            const long count =
                group.isEmpty()
                    ? 0
                    : mates.CountWhere(SqlAnd(GetKindFilter(kind), QStringLiteral("EvidInventSkup.KodUctSkup = ") +
                                                                       QString::number(group.toLong())));
            return CTpkvCheckRules::CheckInventSkup(RowOf(row), count);
        });
        break;
    }
    case kTpkvDoklady:
        scan->SetMultiFetch(kScanRows,
                            QStringLiteral("EvidDokl.KodEvidDokl, EvidDokl.IdeEvidDokl, EvidDokl.JeStavAkt, "
                                           "EvidDokl.nSoub, EvidDokl.DatEvidDokl, EvidDokl.NazOrg2, EvidDokl.Ico2, "
                                           "EvidDokl.nEvidSkladu, EvidDokl.nEvidSkladu2, EvidDokl.nEvidInventSkup, "
                                           "EvidDokl.nEvidInventSkup2, EvidDokl.CisloJednaci, EvidDokl.CisloSetu, "
                                           "EvidDokl.CisloJednaci2, EvidDokl.NazOrg1, EvidDokl.NazOrgStrukt1, "
                                           "EvidDokl.NazOrgStrukt2"));
        scan->SetSort(QStringLiteral("EvidDokl.KodEvidDokl, EvidDokl.IdeEvidDokl"));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            const QString code = FieldText(row, "EvidDokl.KodEvidDokl");
            // An empty code, or one with no text in the list, gets a general name, so the message
            // still identifies the document by its number.
            QString kindText = code.isEmpty() ? QString() : CKodEvidDokl().CodeListTextAt(code.toLong());
            if (kindText.isEmpty())
                kindText = QStringLiteral("Neznámý doklad");
            label = kindText + QStringLiteral(" '") + FieldText(row, "EvidDokl.IdeEvidDokl") + QStringLiteral("': ");
            // Faults of the header and of the items are joined by a semicolon into one text. A
            // document thus counts as one faulty record however many of its items are wrong, which
            // keeps errors comparable with counted documents.
            QString list = zuka ? CTpkvCheckRules::CheckZukaDokl(RowOf(row)) : m_rules.CheckEvidDokl(RowOf(row));
            const QString items = CheckDocumentItems(row, zuka);
            if (!items.isEmpty())
                list += (list.isEmpty() ? QString() : QStringLiteral("; ")) + items;
            return list;
        });
        break;
    case kTpkvNd:
    case kTpkvUcelUziti: {
        // The two code lists of the authority: a cancelled code is to be removed.
        const bool nd = kind == kTpkvNd;
        const char* code = nd ? "Nd.IdeNd" : "UcelUziti.IdeUcelUziti";
        scan->SetMultiFetch(kScanRows, nd ? QStringLiteral("Nd.IdeNd, Nd.JeZruseno")
                                          : QStringLiteral("UcelUziti.IdeUcelUziti, UcelUziti.JeZruseno"));
        scan->SetSort(QString::fromLatin1(code));
        Scan(kind, *scan, prefix, progress, [&](CZyrRecordset& row, QString& label) {
            label = quoted(nd ? "Kód číselníku ND '" : "Kód číselníku PKW '", code, nullptr);
            return nd ? CTpkvCheckRules::CheckNd(RowOf(row)) : CTpkvCheckRules::CheckUcelUziti(RowOf(row));
        });
        break;
    }
    default: {
        auto& nodes = static_cast<CRsUzle&>(*scan);
        nodes.SetSort(QStringLiteral("NazUzlu"));
        // The time is taken once, so every node row of the scan is judged against the same moment.
        CZyrDateTime now;
        now.SetNow();
        // The closing sentence depends on whether the scan raised the error count, hence the value
        // from before. The rule reads m_datExpSoubDb from nodes itself, which is the same object
        // that Scan moves.
        const long before = m_nodeErrors[kind];
        Scan(kind, nodes, prefix, progress, [&](CZyrRecordset&, QString& label) {
            label = QStringLiteral("Archivace dat: ");
            return CTpkvCheckRules::CheckArchivace(nodes.m_datExpSoubDb, now);
        });
        m_messages.AddEmptyLine();
        AddBold(m_messages, m_nodeErrors[kind] == before
                                ? QStringLiteral("Archivace dat byla za poslední rok provedena.")
                                : QStringLiteral("Archivace dat nebyla za poslední rok "
                                                 "provedena."));
        return;
    }
    }
    m_messages.AddEmptyLine();
    m_messages.AddUncounted(QString::fromUtf8(kTpkvKinds[kind].checkedLine) + QString::number(m_nodeCounted[kind]));
    AddBold(m_messages, QString::fromUtf8(kTpkvKinds[kind].faultyLine) + QString::number(m_nodeErrors[kind]));
}

// Reads the rows of one kind and applies the rule to each. A row adds at most one numbered message
// and one error, whatever the number of findings in its text.
void CTrTpkvCheck::Scan(ETpkvKind kind, CZyrRecordset& scan, const QString& prefix, CZyrProgressCallback& progress,
                        const Rule& rule)
{
    scan.SetFilter(GetKindFilter(kind));
    if (!scan.Open())
        return;
    const QString word = QString::fromUtf8(kTpkvKinds[kind].word);
    long i = 0;
    for (; !scan.IsEOF(); scan.MoveNextRow()) {
        ++i;
        // For the second of several nodes, the fifth of 120 buildings shows: Uzel 2, kontrola
        // budov ... (5/120).
        progress.SetText(prefix + word + QStringLiteral(" ... (") + QString::number(i) + QLatin1Char('/') +
                         QString::number(m_nodeCounted[kind]) + QLatin1Char(')'));
        QString label;
        const QString hints = rule(scan, label);
        if (!hints.isEmpty()) {
            m_messages.AddEmptyLine();
            m_messages.AddNumbered(CTpkvCheckRules::RecordLine(label, hints));
            ++m_nodeErrors[kind];
        }
        // Cancelling is looked at after the current row is fully handled, so its message is
        // already recorded. The recordset is closed first because the abort leaves the loop by an
        // exception.
        if (progress.TakeCancel()) {
            scan.Close();
            ZyrThrowUserAbort();
        }
        progress.StepIt();
    }
    scan.Close();
}

// Opens the items of the document on which the scan stands and returns their findings as one text,
// empty when there are none. Zuka documents need only three columns, so the joins to the code
// lists are made for the others alone.
QString CTrTpkvCheck::CheckDocumentItems(CZyrRecordset& document, bool zuka)
{
    CRsEvidDoklPol items(GetDatabase());
    items.Initialize();
    CZyrRecordset& resource = ZepoJoinLookup(items, "AnZdroje");
    QString columns = QStringLiteral("AnZdroje.IdeAnZdroje, EvidDoklPol.Mno, EvidDoklPol.Plocha");
    if (!zuka) {
        ZepoJoinLookup(resource, "UcelUziti");
        CZyrRecordset& means = ZepoJoinLookup(resource, "Prostr");
        for (const char* source : {"Skp", "Nd", "CzCpa", "MJ"})
            ZepoJoinLookup(means, source);
        columns = QStringLiteral("AnZdroje.IdeAnZdroje, Skp.KodSkp, Prostr.Jkpov, UcelUziti.IdeUcelUziti, Nd.IdeNd, "
                                 "CzCpa.IdeCzCpa, AnZdroje.CenIndex, Prostr.NazProstr, MJ.IdeMJ, EvidDoklPol.Mno, "
                                 "AnZdroje.CenJedn, AnZdroje.CenStavCelk");
    }
    items.SetMultiFetch(kItemRows, columns);
    QString filter = QStringLiteral("EvidDoklPol.nEvidDokl = ") + QString::number(ZepoRowKey(document));
    // Code 0 takes only items with Znam 1, codes 1 and 3 only those with Znam 0. For other codes,
    // and for Zuka documents, all items are checked.
    const QString kind = FieldText(document, "EvidDokl.KodEvidDokl");
    if (!zuka && kind == QLatin1String("0"))
        filter += QStringLiteral(" AND EvidDoklPol.Znam = 1");
    else if (!zuka && (kind == QLatin1String("1") || kind == QLatin1String("3")))
        filter += QStringLiteral(" AND EvidDoklPol.Znam = 0");
    items.SetFilter(filter);
    items.SetSort(QStringLiteral("EvidDoklPol.nEvidDoklPol"));
    // A failed opening must stop the check: an empty list returned from here would pass the
    // document as having no faulty items.
    if (!items.Open())
        ZyrThrowDbError(QStringLiteral("Předčasné ukončení chybou !"));
    QString list;
    int i = 0;
    for (; !items.IsEOF(); items.MoveNextRow()) {
        // The number is the position among the filtered items in key order and starts at 1 for
        // each document, so it can differ from the position among all items of the document.
        ++i;
        const CTpkvRow row = RowOf(items);
        CTpkvCheckRules::AddItem(list, i, FieldText(items, "AnZdroje.IdeAnZdroje"),
                                 zuka ? CTpkvCheckRules::CheckZukaDoklItem(row) : m_rules.CheckEvidDoklItem(row));
    }
    items.Close();
    return list;
}

// Prepares the parameter questions for one record. Whether it has parameters at all is counted at
// once; whether it has one of a given type is counted only when a rule asks. For key 42 the
// condition is ProstrPar.nProstr = 42.
STpkvParams CTrTpkvCheck::Params(CZyrRecordset& scan, const char* table, const char* master)
{
    const QString key = QString::number(ZepoRowKey(scan));
    const QString owner =
        QString::fromLatin1(table) + QLatin1Char('.') + QString::fromLatin1(master) + QStringLiteral(" = ") + key;
    auto rows = [this, table]() -> std::unique_ptr<CZyrRecordset> {
        if (QLatin1String(table) == QLatin1String("ProstrPar"))
            return std::make_unique<CRsProstrPar>(GetDatabase());
        return std::make_unique<CRsAnZdrojePar>(GetDatabase());
    };
    STpkvParams params;
    std::unique_ptr<CZyrRecordset> counter = rows();
    counter->InitializeWithoutLookups();
    // Has to be evaluated before the counter is moved into the function below, after which the
    // local pointer is empty.
    params.any = counter->CountWhere(owner) > 0;
    CZyrDatabase* database = GetDatabase();
    // Shared ownership lets the function be copied and keeps the counter alive as long as any copy
    // exists. The table name is captured as a bare pointer, so callers must pass text that lives
    // long enough, as the literals in CheckKind do.
    params.hasKind = [counter = std::shared_ptr<CZyrRecordset>(std::move(counter)), owner, table,
                      database](const char* guid) {
        const long type = database->GetTypeKey(QString::fromLatin1(guid));
        return counter->CountWhere(owner + QStringLiteral(" AND ") + QString::fromLatin1(table) +
                                   QStringLiteral(".nTypuPar = ") + QString::number(type)) > 0;
    };
    return params;
}

// Rewrites the protocol from the collected messages and then shows it. The title is written
// separately, ahead of the messages, because it has its own font size.
void CTrTpkvCheck::OpenMessages()
{
    CZyrDateTime today;
    today.SetToday();
    const QString path = GetProtocolPath();
    try {
        CZyrRtfFile file(path);
        file.Open();
        CZyrMessage title((IsAllNodes() ? QStringLiteral("Kontrola dat pro TPKV pro všechny uzly ze dne:\t")
                                        : QStringLiteral("Kontrola dat pro TPKV jednoho vybraného uzlu ze dne:\t")) +
                          today.FormatDate());
        title.m_bBold = true;
        title.m_nFontSize = kTitleSize;
        file.Write(title);
        file.Write(m_messages);
        file.Close();
    } catch (const std::runtime_error& e) {
        // Thrown again as a runtime_error so that the handler in Exec catches it and adds its own
        // context.
        throw std::runtime_error(
            ZyrPrefixError("CTrTpkvCheck::OpenMessages()", QString::fromUtf8(e.what())).toStdString());
    }
    // Called only after the file is closed, so the viewer finds a complete document.
    m_fileOpener(path);
}

// The summary always goes to the row of the program's own node, even when another node was
// checked. A missing row or a failed opening throws, and Exec turns that into the error shown for
// the protocol.
void CTrTpkvCheck::WriteUzelInfo()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    const QString guid = param ? param->GetOwnNodeGuid() : QString();
    CRsUzle own(GetDatabase());
    own.InitializeWithoutLookups();
    own.DisableBaseFilter();
    own.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!own.Open())
        throw std::runtime_error("Nepodařilo se otevřít tabulku: 'Uzle' !");
    if (own.IsEOF())
        throw std::runtime_error(
            (QStringLiteral("Nepodařilo se najít vlastní uzel '") + guid + QStringLiteral("' !")).toStdString());
    own.Edit();
    own.m_datKontTpkv.SetNow();
    own.m_nMnoKontTpkv = GetTotalCheckedCount();
    CZyrNumber percent(0);
    percent.SetValue(GetTotalErrorPercent());
    // The column takes a whole number, so the percentage is formatted first and read back from the
    // text; 1 error in 4 records is stored as 25.
    own.m_nProcChybKontTpkv = CZyrRecordset::TextToLong(percent.Format());
    QString parameters;
    // Records which checks were chosen as letter and flag in table order. With documents alone the
    // text begins: P0 Z0 U0 B0 S0 I0 D1 N0 H0 A0.
    for (std::size_t kind = 0; kind < kTpkvKindCount; ++kind) {
        if (kind != 0)
            parameters += QLatin1Char(' ');
        parameters += QLatin1Char(kTpkvKinds[kind].letter) + QString::number(m_choice.kinds[kind] ? 1 : 0);
    }
    if (!m_strFrom.isEmpty())
        parameters += QStringLiteral(", pro datum od: ") + m_strFrom;
    if (!m_strTo.isEmpty())
        parameters += QStringLiteral(", pro datum do: ") + m_strTo;
    if (m_strFrom.isEmpty() && m_strTo.isEmpty())
        parameters += QStringLiteral(", bez ohledu na datum");
    if (m_choice.tpkvOnly)
        parameters += QStringLiteral(", jen záznamy TPKV");
    own.m_strParKontTpkv = parameters;
    ZepoSaveRow(own);
    own.Close();
}

// DoPrepare tries this path and OpenMessages writes to it, so both must get the same answer;
// m_rules has to be set before the first call.
QString CTrTpkvCheck::GetProtocolPath() const
{
    const QString name = QStringLiteral("Kontrola dat pro TPKV.rtf");
    // The name is appended without a separator, unlike in the branches below, so the temporary
    // folder has to come with its closing slash.
    if (m_rules.IsGoverningNode())
        return GetTempFolder() + name;
    const QString program = ProgramDirectory();
    // The program's folder is used only where the user may write to it; otherwise the protocol
    // goes to the user's state folder.
    if (QFileInfo(program).isWritable())
        return program + QLatin1Char('/') + name;
    const QString state = XdgUserFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    // Creates any missing parent folders too, and an existing folder is no obstacle.
    QDir().mkpath(state);
    return state + QLatin1Char('/') + name;
}
