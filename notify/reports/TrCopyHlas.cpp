/*
 * Copies a report or template with its parts and parameters into the own node, either as a new
 * template or as a report for an event. DoPrepare runs the page if no source key was given, then
 * decides between the two results by whether an event key is set. Exec does the writing on the
 * transaction's database: it saves the head row first, then each part, then the parameters of that
 * part, because each level needs the key of the one above. For a source of another node the
 * parameter definitions are matched by name and created or updated on the way.
 */
#include "notify/reports/TrCopyHlas.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

namespace {

// Stands between a template's name and its identifier; RenamedTemplate both searches for it and
// writes it.
const QString kSeparator = QStringLiteral(" - ");

QString KeyTerm(const char* column, long key)
{
    return SqlKeyTerm(QLatin1String(column), QLatin1StringView(" = "), key);
}

// Opens the rows of the filter without their lookups; a failed open throws as shown.
template <typename T> void OpenRows(T& rows, const QString& filter)
{
    rows.InitializeWithoutLookups();
    rows.SetFilter(filter);
    rows.OpenOrThrow();
}

// An empty recordset for new rows; a failed open throws as shown.
template <typename T> void OpenTarget(T& rows)
{
    rows.InitializeWithoutLookups();
    rows.SetEmptyFilter();
    rows.OpenOrThrow();
}

// The right of a user bound to one solver.
constexpr int kSolverRight = 12;

// The lookups of the rows that the page's choice and preset read, all others left out.
void UseLookups(CZyrRecordset& rows, std::initializer_list<CZyrRecordset*> used)
{
    // The order matters: the wanted lookups are initialized and marked as used before the unused
    // ones are removed. Callers name a nested lookup together with the lookups that lead to it.
    rows.Initialize();
    for (CZyrRecordset* lookup : used) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    rows.RemoveUnusedLookups();
}

// The terms of the event that the page describes: its node, solver, kind, resolution and number.
QString EventTerms(const SHlasSourceChoice& choice, long ownNode, const char* nodeColumn)
{
    // The terms name columns of the joined tables Org, Res, AnPrj and Udal, so the caller must
    // have those lookups in use and read with multi-fetch.
    QString terms = KeyTerm(nodeColumn, ownNode);
    for (const auto& [column, text] :
         {std::pair{"Org.NazOrg", &choice.organisation}, std::pair{"Res.NazRes", &choice.solver},
          std::pair{"AnPrj.NazAnPrj", &choice.measureName}, std::pair{"AnPrj.IdeAnPrj", &choice.measureId},
          std::pair{"Udal.IdeEvidUdal", &choice.eventNumber}})
        terms = SqlAnd(terms, SqlTextTerm(QLatin1String(column), *text));
    // Kind 1 selects KodReseni = 1, and every other kind, such as 2, selects KodReseni = 0.
    return SqlAnd(terms, KeyTerm("AnPrj.KodReseni", choice.kind == 1 ? 1 : 0));
}

} // namespace

// A nonzero key given here makes DoPrepare skip the page.
CTrCopyHlas::CTrCopyHlas(long sourceKey, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey)
{
    SetRight(kRightCode, -1);
}

// Sets no source key; with the key at 0, DoPrepare hands this object to the page runner, which has
// to choose the source.
CTrCopyHlas::CTrCopyHlas(EWizardPage page, QObject* callingWindow) : CZyrTransaction(callingWindow), m_eWizardPage(page)
{
    SetRight(kRightCode, -1);
}

CTrCopyHlas::~CTrCopyHlas() = default;

// Moves the rows forward to the first one of the user's own solver, or to the end if there is
// none. Rows after that one are not filtered, so callers may rely only on the current row.
template <typename T> void CTrCopyHlas::SkipOtherSolvers(T& rows, const std::function<long(const T&)>& solverOf) const
{
    const CZyrUser* user = ZyrGetUser();
    // Without a user, without the right, or with -1 as its record, the user is not bound to one
    // solver and the position stays where it is.
    if (!user || !user->HasRight(kSolverRight) || user->GetRightRecord(kSolverRight) == -1)
        return;
    const long solver = user->GetRightRecord(kSolverRight);
    while (!rows.IsEOF() && solverOf(rows) != solver)
        rows.MoveNextRow();
}

// Fills the four recordsets that the page shows, starting from the newest report the user may
// follow. If there is one, its event is read and the template stays blank; if not, the last
// changed template and event are proposed. Either way the solver comes from the event. False means
// the page has no data, and m_eFollowUp then tells whether a template or an event has to be
// created first.
bool CTrCopyHlas::LoadWizardData()
{
    // Reset first, so that a repeated load does not report the follow-up of an earlier one.
    m_eFollowUp = EFollowUp::None;
    m_pReports = std::make_unique<CRsHlasSit>(nullptr);
    CRsHlasSit& reports = *m_pReports;
    UseLookups(reports, {reports.m_pUdal.get(), reports.m_pUdal->m_pAnPrj.get()});
    m_pTemplates = std::make_unique<CRsHlasSabl>(nullptr);
    m_pTemplates->InitializeWithoutLookups();
    m_pEvents = std::make_unique<CRsUdal>(nullptr);
    CRsUdal& events = *m_pEvents;
    UseLookups(events, {events.m_pAnPrj.get()});
    m_pSolvers = std::make_unique<CRsRes>(nullptr);
    CRsRes& solvers = *m_pSolvers;
    UseLookups(solvers, {solvers.m_pOrg.get()});

    reports.SetFilter(KeyTerm("Hlas.nUzlu", m_nOwnNode));
    // Newest first, so that the row at which SkipOtherSolvers stops is the latest report of that
    // solver.
    reports.SetSort(QStringLiteral("Hlas.DatHlas DESC"));
    if (!reports.Open())
        return false;
    SkipOtherSolvers<CRsHlasSit>(reports, [](const CRsHlasSit& report) { return report.m_pUdal->m_pAnPrj->m_nRes; });
    if (reports.IsEOF()) {
        // Nothing to follow: the last changed template and event are proposed.
        reports.AddNew();
        m_pTemplates->SetFilter(KeyTerm("Hlas.nUzlu", m_nOwnNode));
        m_pTemplates->SetSort(QStringLiteral("Hlas.w_datupd DESC"));
        if (!m_pTemplates->Open())
            return false;
        if (m_pTemplates->IsEOF()) {
            ShowMessage(QStringLiteral("Nebylo nalezeno žádné předchozí hlášení ani situační šablona!\n\n"
                                       "Vytvořte alespoň jednu situační šablonu."),
                        EZyrMessage::Plain);
            m_eFollowUp = EFollowUp::NewTemplate;
            return false;
        }
        events.SetFilter(KeyTerm("Udal.nUzlu", m_nOwnNode));
        events.SetSort(QStringLiteral("Udal.w_datupd DESC"));
        if (!events.Open())
            return false;
        SkipOtherSolvers<CRsUdal>(events, [](const CRsUdal& event) { return event.m_pAnPrj->m_nRes; });
        if (events.IsEOF()) {
            ShowMessage(QStringLiteral("Nebyla nalezena žádná mimořádná událost!\n\n"
                                       "Vytvořte alespoň jednu mimořádnou událost."),
                        EZyrMessage::Plain);
            m_eFollowUp = EFollowUp::NewEvent;
            return false;
        }
    } else {
        // A following report is made from the previous report, so the template recordset only
        // needs one blank row.
        m_pTemplates->SetEmptyFilter();
        if (!m_pTemplates->Open())
            return false;
        m_pTemplates->AddNew();
        // The event is the one the found report belongs to, not the last changed one.
        events.SetKeyFilter(reports.m_nUdal);
        if (!events.Open())
            return false;
        if (events.IsEOF()) {
            ShowMessage(QStringLiteral("Pro hlášení nebyla nalezena žádná mimořádná událost!"), EZyrMessage::Plain);
            return false;
        }
    }
    // Both branches have left the event recordset on a row, so its solver key can be read here.
    solvers.SetKeyFilter(events.m_pAnPrj->m_nRes);
    if (!solvers.Open())
        return false;
    if (solvers.IsEOF()) {
        ShowMessage(QStringLiteral("Pro událost nebyl nalezen řešitel!"), EZyrMessage::Plain);
        return false;
    }
    return true;
}

// Turns the texts chosen on the page into m_nSourceKey and m_nEventKey. With a template identifier
// the source is that template and the event is searched by its terms; without one, a previous
// report supplies both keys. Because the event key is set in both cases, the copy becomes a report
// and not a template. Choices that match nothing throw, while a failed open returns false.
bool CTrCopyHlas::ChooseSource(const SHlasSourceChoice& choice)
{
    if (!choice.templateId.isEmpty()) {
        CRsUdal events(nullptr);
        UseLookups(events,
                   {events.m_pAnPrj.get(), events.m_pAnPrj->m_pRes.get(), events.m_pAnPrj->m_pRes->m_pOrg.get()});
        // The joined read, which the conditions on the lookups' columns need.
        events.SetMultiFetch(1, QStringLiteral("Udal.nUdal"));
        events.SetFilter(EventTerms(choice, m_nOwnNode, "Udal.nUzlu"));
        if (!events.Open())
            return false;
        if (events.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zadanou událost!"));
        // Multi-fetch selected just this column, so the key is read from the fetched field and not
        // from a member.
        m_nEventKey =
            events.GetFieldText(events.GetFetchColumnIndex(QStringLiteral("Udal.nUdal")), true, true).toLong();
        events.Close();
        CRsHlasSabl templates(nullptr);
        templates.InitializeWithoutLookups();
        templates.SetFilter(
            SqlAnd(KeyTerm("Hlas.nUzlu", m_nOwnNode), SqlTextTerm(QStringLiteral("Hlas.IdeHlas"), choice.templateId)));
        if (!templates.Open())
            return false;
        if (templates.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zadanou šablonu hlášení!"));
        m_nSourceKey = templates.m_nHlas;
        return true;
    }
    // A number is an integer or matches no report.
    bool numeric = false;
    // Spaces around the number are ignored: " 12 " searches for PorHlas = 12, while "12a" or an
    // empty text gives the condition 1 = 0 and so ends in the message that no report was found.
    const long number = choice.reportNumber.trimmed().toLong(&numeric);
    CRsHlasSit reports(nullptr);
    CRsUdal* event = reports.m_pUdal;
    UseLookups(reports,
               {event, event->m_pAnPrj.get(), event->m_pAnPrj->m_pRes.get(), event->m_pAnPrj->m_pRes->m_pOrg.get()});
    // Both keys come from one joined read, so the report and its event belong together.
    reports.SetMultiFetch(1, QStringLiteral("Hlas.nHlas,Hlas.nUdal"));
    reports.SetFilter(SqlAnd(EventTerms(choice, m_nOwnNode, "Hlas.nUzlu"),
                             numeric ? KeyTerm("Hlas.PorHlas", number) : QStringLiteral("1 = 0")));
    if (!reports.Open())
        return false;
    if (reports.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zadané hlášení!"));
    m_nSourceKey = reports.GetFieldText(reports.GetFetchColumnIndex(QStringLiteral("Hlas.nHlas")), true, true).toLong();
    m_nEventKey = reports.GetFieldText(reports.GetFetchColumnIndex(QStringLiteral("Hlas.nUdal")), true, true).toLong();
    return true;
}

// Sets only the source key. As long as no event key is set, DoPrepare then treats the copy as a
// new template.
bool CTrCopyHlas::ChooseTemplate(const QString& identifier)
{
    CRsHlasSabl templates(nullptr);
    templates.InitializeWithoutLookups();
    templates.SetFilter(
        SqlAnd(KeyTerm("nUzlu", m_nOwnNode), QStringLiteral("IdeHlas = ") + SqlTextLiteral(identifier)));
    if (!templates.Open())
        return false;
    if (templates.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt šablonu situačního hlášení: '") + identifier +
                        QStringLiteral("'!"));
    m_nSourceKey = templates.m_nHlas;
    return true;
}

// Replaces the identifier at the end of a template's name. "Flood - S1" with old "S1" and new "S2"
// is cut at position 5 and becomes "Flood - S2". A name without the old identifier is kept whole
// and gets the new one appended.
QString CTrCopyHlas::RenamedTemplate(const QString& name, const QString& oldIdentifier, const QString& newIdentifier,
                                     int width)
{
    const qsizetype at = oldIdentifier.isEmpty() ? -1 : name.indexOf(kSeparator + oldIdentifier);
    QString kept = at < 0 ? name : name.left(at);
    const QString suffix = kSeparator + newIdentifier;
    // Only the name gives way, so the identifier stays readable: with width 8 the suffix " - S2"
    // takes 5 characters and "Flood" is cut to "Flo", giving "Flo - S2". A width of 0 or less
    // means no limit.
    if (width > 0 && kept.size() + suffix.size() > width)
        kept.truncate(std::max<qsizetype>(0, width - suffix.size()));
    return kept + suffix;
}

// Settles everything Exec needs: the source, its node, the kind of copy and the new identifier and
// name. Returning false gives up, for example when the page was left without a choice.
bool CTrCopyHlas::DoPrepare()
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    // Set before the page runs, because LoadWizardData, ChooseSource and ChooseTemplate filter by
    // it.
    m_nOwnNode = parameters ? parameters->GetOwnNode() : 0;
    // Without a given row the page chooses it.
    if (m_nSourceKey == 0 && (!m_pageRunner || !m_pageRunner(*this)))
        return false;

    // The choice is read on the program's connection; the command's opens with the work.
    CRsHlas source(nullptr);
    source.InitializeWithoutLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt předchozí hlášení!"));
    m_nSourceNode = source.m_nUzlu;
    // No event means a template; the later steps ask this flag and not the event key.
    m_bAsTemplate = m_nEventKey == 0;
    // These defaults stay for a template from another node, which keeps its identifier, so that
    // DeleteReplacedTemplate can find the own template it replaces.
    m_strNewIdentifier = source.m_strIdeHlas;
    m_strNewName = source.m_strNazHlas;

    if (m_bAsTemplate && !IsForeignSource()) {
        // A template copied within its node takes the next identifier of the node and a name after it.
        const int identifierWidth = source.GetFieldPrecisionByName(QStringLiteral("IdeHlas"));
        const int nameWidth = source.GetFieldPrecisionByName(QStringLiteral("NazHlas"));
        const QString oldIdentifier = source.m_strIdeHlas;
        QString identifier;
        try {
            identifier = source.NextIdentifier();
        } catch (const CDBException& e) {
            ShowMessage(e.m_strError, EZyrMessage::Error);
        }
        // Cut by characters, so that no character is split.
        if (identifierWidth > 0 && identifier.size() > identifierWidth)
            identifier.truncate(identifierWidth);
        // The identifier is already cut to its column here, so the name ends with the same text
        // that is stored as the identifier.
        m_strNewIdentifier = identifier;
        m_strNewName = RenamedTemplate(source.m_strNazHlas, oldIdentifier, identifier, nameWidth);
    }
    source.Close();
    return true;
}

// Deletes the own node's template that has the identifier of the incoming one. Finding none is a
// success, since there is then nothing to replace.
bool CTrCopyHlas::DeleteReplacedTemplate()
{
    CRsHlasSabl replaced(GetDatabase());
    // Registers the dependent rows before the record is deleted, so that they go with it.
    replaced.InitForDelete();
    replaced.SetFilter(
        SqlAnd(KeyTerm("nUzlu", m_nOwnNode), QStringLiteral("IdeHlas = ") + SqlTextLiteral(m_strNewIdentifier)));
    if (!replaced.Open())
        return false;
    if (!replaced.IsEOF())
        replaced.DeleteRecord();
    replaced.Close();
    return true;
}

bool CTrCopyHlas::Exec()
{
    // Runs before the copy is saved: afterwards the search by node and identifier would match the
    // new row as well. Reports and templates of the own node replace nothing.
    if (m_bAsTemplate && IsForeignSource() && !DeleteReplacedTemplate())
        return false;

    CRsHlas report(GetDatabase());
    OpenRows(report, KeyTerm("nHlas", m_nSourceKey));
    if (report.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt hlášení pro kopírování, které je uvedené v paměti!"));
    report.SetCopyMode(false);
    // The new row is filled from the source row in the same recordset. The identity is reset after
    // the values are loaded, since loading them later would bring the source's back.
    report.AddNew();
    report.LoadCopiedValues(false);
    report.ResetIdentity();
    report.m_nUzlu = m_nOwnNode;
    report.m_w_osoins.clear();
    if (m_bAsTemplate) {
        report.m_strIdeHlas = m_strNewIdentifier;
        report.m_strNazHlas = m_strNewName;
        // A template belongs to no event and no person and has no number, so these keys are
        // emptied along with the note, the place and the situation date below.
        for (long* key : {&report.m_nUdal, &report.m_nPorHlas, &report.m_nOsobyHlas})
            *key = kPseudoNullLong;
        report.m_strPoznHlas.clear();
        report.m_strMistoHlas.clear();
        report.m_DatSit = CZyrDateTime::NullDate();
    } else {
        report.m_nUdal = m_nEventKey;
        // The source's number is dropped, since the new report may belong to another event and is
        // numbered anew there.
        report.m_nPorHlas = kPseudoNullLong;
        // A person of another node is not known here.
        if (IsForeignSource())
            report.m_nOsobyHlas = kPseudoNullLong;
    }
    // The save stamps the report and numbers it within its event.
    report.m_DatHlas = CZyrDateTime::NullDate();
    ZyrSaveCopiedRow(report);
    // Read before the close and kept in a member, because CopyParts links the new parts to it.
    m_nNewKey = report.GetKey();
    report.Close();

    CopyParts();
    return true;
}

// Reads the source's parts with one recordset and writes the copies with another, so that adding a
// row does not disturb the position in the source. A source without parts is complete at this
// point.
void CTrCopyHlas::CopyParts()
{
    CRsHlasCast parts(GetDatabase());
    OpenRows(parts, KeyTerm("nHlas", m_nSourceKey));
    if (parts.IsEOF())
        return;
    CRsHlasCast target(GetDatabase());
    OpenTarget(target);
    for (; !parts.IsEOF(); parts.MoveNextRow()) {
        target.AddNew();
        target.m_nUzlu = m_nOwnNode;
        target.m_nHlas = m_nNewKey;
        // Taking over the number keeps the order of the parts; CRsHlasCast::BeforeSave assigns one
        // only where it is missing.
        target.m_nPorHlasCast = parts.m_nPorHlasCast;
        target.m_strNazHlasCast = parts.m_strNazHlasCast;
        target.m_strKomHlasCast = parts.m_strKomHlasCast;
        // The note belongs to a particular report and is left out of a template, while name and
        // comment are copied in both cases.
        if (!m_bAsTemplate)
            target.m_strPoznHlasCast = parts.m_strPoznHlasCast;
        ZyrSaveCopiedRow(target);
        // Called after the save, when the new part has a key. The source's key selects the
        // parameters to read and the new one becomes their parent.
        CopyParameters(parts.m_nHlasCast, target.GetKey());
    }
}

// Copies the parameters of one part under the new part, with their order and, for a report, their
// filled values.
void CTrCopyHlas::CopyParameters(long sourcePart, long newPart)
{
    CRsHlasPar parameters(GetDatabase());
    OpenRows(parameters, KeyTerm("nHlasCast", sourcePart));
    if (parameters.IsEOF())
        return;
    CRsHlasPar target(GetDatabase());
    OpenTarget(target);
    for (; !parameters.IsEOF(); parameters.MoveNextRow()) {
        // Resolved before the new row is begun, since the mapping may itself have to save the
        // definition that this row refers to.
        const long definition = MapSituationParameter(parameters.m_nSitPar);
        target.AddNew();
        target.m_nUzlu = m_nOwnNode;
        target.m_nHlasCast = newPart;
        target.m_nSitPar = definition;
        target.m_nPorHlasPar = parameters.m_nPorHlasPar;
        // A template asks for the values; it holds none.
        if (!m_bAsTemplate) {
            target.m_strPoznHlasPar = parameters.m_strPoznHlasPar;
            target.m_strHodnParNum = parameters.m_strHodnParNum;
            target.m_strHodnParText = parameters.m_strHodnParText;
            target.m_HodnParDat = parameters.m_HodnParDat;
        }
        ZyrSaveCopiedRow(target);
    }
}

// Returns the definition that the copy must name in the own node. Take a foreign definition 7 and
// an own definition 3 of the same name. A report gets 3 with nothing changed, while a template
// also gets 3, but with the format, comment and allowed values of 7. If the name is missing, a new
// definition is created with the values of 7.
long CTrCopyHlas::MapSituationParameter(long sourceDefinition)
{
    // Within the own node the definition is shared by the source and the copy, so nothing is
    // written.
    if (!IsForeignSource())
        return sourceDefinition;

    CRsSitPar source(GetDatabase());
    OpenRows(source, KeyTerm("nSitPar", sourceDefinition));
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt situační parametr v cizím uzlu!"));

    // Keys differ between nodes, so the name is what links the two definitions. Once created, a
    // definition is found here again when another part asks for it.
    CRsSitPar target(GetDatabase());
    OpenRows(target, SqlAnd(KeyTerm("nUzlu", m_nOwnNode),
                            QStringLiteral("NazSitPar = ") + SqlTextLiteral(source.m_strNazSitPar)));
    long key = 0;
    if (target.IsEOF()) {
        target.AddNew();
        target.m_nUzlu = m_nOwnNode;
        target.m_strNazSitPar = source.m_strNazSitPar;
        target.m_nKodSitPar = source.m_nKodSitPar;
        target.m_strKomSitPar = source.m_strKomSitPar;
        ZyrSaveCopiedRow(target);
        key = target.GetKey();
    } else {
        key = target.m_nSitPar;
        // A report uses the own node's definition and its values as they are.
        if (!m_bAsTemplate)
            return key;
        // The old values are removed before the source's are added below, otherwise values that
        // the source lacks would remain and equal ones would occur twice.
        CZyrDatabase* database = GetDatabase();
        const QString condition = KeyTerm("nSitPar", key);
        database->SetSqlTable(QStringLiteral("SitParHodn"));
        database->SetSqlWhere(condition);
        if (!database->SqlDelete())
            ZyrThrowDbError(QStringLiteral("Hodnoty situačního parametru se nepodařilo zkopírovat !\n") + condition +
                            u'\n' + database->GetSqlError());
        // The key and the name stay, so parameters that already refer to this definition keep
        // their link and see the new format.
        target.Edit();
        target.m_nKodSitPar = source.m_nKodSitPar;
        target.m_strKomSitPar = source.m_strKomSitPar;
        if (!target.Update())
            ZyrThrowDbError(QStringLiteral("Kopie situačního parametru nebyla uložena."));
    }

    // The allowed values follow the source's.
    CRsSitParHodn values(GetDatabase());
    OpenRows(values, KeyTerm("nSitPar", sourceDefinition));
    // With no values at the source the definition ends without any, also when old ones were
    // deleted above.
    if (values.IsEOF())
        return key;
    CRsSitParHodn copies(GetDatabase());
    OpenTarget(copies);
    for (; !values.IsEOF(); values.MoveNextRow()) {
        copies.AddNew();
        copies.m_nUzlu = m_nOwnNode;
        // The copies hang on the own definition, whether it was just created or already there, and
        // keep the source's order numbers.
        copies.m_nSitPar = key;
        copies.m_nPorSitParHodn = values.m_nPorSitParHodn;
        copies.m_strHodnParText = values.m_strHodnParText;
        copies.m_strHodnParNum = values.m_strHodnParNum;
        ZyrSaveCopiedRow(copies);
    }
    return key;
}
