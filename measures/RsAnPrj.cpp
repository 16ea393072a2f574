/*
 * Maps a project row and keeps its kind, identifier, nodes and procedure edge consistent through
 * saving, copying and deleting. The type, processor and solver of a row decide its solution code,
 * which in turn enters the base filter, the identifier series and the unique key. On a save
 * CanUpdate settles code and identifier, BeforeSave creates missing nodes, and AfterUpdate adds
 * the procedure edge of a new project. Deleting starts as a command over the project's tree, and
 * inside a running transaction removes this row, its output rows and its unused nodes.
 * OnRowChanged derives the displayed plan times and texts.
 */
#include "measures/RsAnPrj.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/transaction/ZyrCopyReferencedRow.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/TextHelpers.h"
#include "measures/PlanOffsets.h"
#include "measures/ProjectTitle.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/SeriesIdentifier.h"
#include "measures/structure/EdgeRowDeletion.h"
#include "measures/structure/TrDelAnPrj.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"

#include <algorithm>

namespace {

const QString kProjectColumn = QStringLiteral("nAnPrj");
const QString kMainProjectColumn = QStringLiteral("nAnPrjHlv");
// Has to stay equal to CRsAnHrany::kProcedureEdge.
constexpr long kProcedureEdge = 1;
constexpr long kListingRowset = 10;

// Tells by the bound column names whether a table refers to projects; the comparison is exact,
// case included.
bool RefersToProjects(const CZyrRecordset& rows)
{
    const auto& columns = rows.GetColumns();
    return std::any_of(columns.begin(), columns.end(), [](const CZyrColumn& c) { return c.name == kProjectColumn; });
}

} // namespace

CRsAnPrj::CRsAnPrj(CZyrDatabase* pDatabase) : CRsAnPrj(pDatabase, true) {}

// The nodes, the document and the AnPrjRoz row are attached in either case, since saving and
// deleting work with them. Only the register lookups depend on the flag, which keeps a project
// that is itself a lookup of an edge small.
CRsAnPrj::CRsAnPrj(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrj"));
    AddKeyColumn(kProjectColumn, &m_nAnPrj);
    AddGuidColumn(QStringLiteral("gAnPrj"), &m_gAnPrj);
    AddColumn(QStringLiteral("nTypuAnPrj"), &m_nTypuAnPrj);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
    AddColumn(QStringLiteral("nAnUzluOd"), &m_nAnUzluOd);
    AddColumn(QStringLiteral("nAnUzluDo"), &m_nAnUzluDo);
    AddColumn(QStringLiteral("nAnPrjSkup"), &m_nAnPrjSkup);
    AddColumn(QStringLiteral("nAnPrjRoz"), &m_nAnPrjRoz);
    AddColumn(QStringLiteral("IdeAnPrj"), &m_strIdeAnPrj);
    AddColumn(QStringLiteral("NazAnPrj"), &m_strNazAnPrj);
    AddColumn(QStringLiteral("PoznAnPrj"), &m_strPoznAnPrj);
    AddColumn(QStringLiteral("MnoIntPrj"), &m_dMnoIntPrj);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    AddColumn(QStringLiteral("JePlnAkt"), &m_strJePlnAkt, 1);
    AddColumn(QStringLiteral("KodStavu"), &m_nKodStavu);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nDocAnPrjPop"), &m_nDocAnPrjPop);
    AddColumn(QStringLiteral("JeKartaNsrk"), &m_strJeKartaNsrk, 1);
    AddColumn(QStringLiteral("IdeNcrs"), &m_strIdeNcrs);
    AddColumn(QStringLiteral("JeOpaTyp"), &m_strJeOpaTyp, 1);
    AddColumn(QStringLiteral("JeKatList"), &m_strJeKatList, 1);
    AddColumn(QStringLiteral("JeKartaOpatr"), &m_strJeKartaOpatr, 1);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodCalc"), &m_nKodCalc);
    AddColumn(QStringLiteral("MnoCalc"), &m_strMnoCalc);
    AddColumn(QStringLiteral("JeAutAkt"), &m_strJeAutAkt, 1);
    AddColumn(QStringLiteral("CasUkolMax"), &m_nCasUkolMax);
    AddColumn(QStringLiteral("JePrenUkol"), &m_strJePrenUkol, 1);
    AddColumn(QStringLiteral("DatPoslAkt"), &m_DatPoslAkt);
    AddColumn(QStringLiteral("Narizuje"), &m_strNarizuje);
    AddColumn(QStringLiteral("Spolupr"), &m_strSpolupr);
    AddColumn(QStringLiteral("Provadi"), &m_strProvadi);
    AddColumn(QStringLiteral("Dokum"), &m_strDokum);
    // Other rows name a project without owning or rewriting it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);

    m_pAnUzlyOd = AddLookup(&m_nAnUzluOd, QStringLiteral("nAnUzluOd"), std::make_unique<CRsAnUzly>(pDatabase));
    // Two lookups read nodes through the same class, so each has a source name of its own.
    m_pAnUzlyOd->SetSourceName(QStringLiteral("AnUzlyOd"));
    m_pAnUzlyDo = AddLookup(&m_nAnUzluDo, QStringLiteral("nAnUzluDo"), std::make_unique<CRsAnUzly>(pDatabase));
    m_pAnUzlyDo->SetSourceName(QStringLiteral("AnUzlyDo"));
    m_pDocAnPrjPop = AddLookup(&m_nDocAnPrjPop, QStringLiteral("nDocAnPrjPop"), std::make_unique<CRsDoc>(pDatabase));
    m_pAnPrjRoz = AddLookup(&m_nAnPrjRoz, QStringLiteral("nAnPrjRoz"), std::make_unique<CRsAnPrjRoz>(pDatabase));
    if (withLookups) {
        m_pTypy = AddLookup(&m_nTypuAnPrj, QStringLiteral("nTypuAnPrj"), std::make_unique<CRsTypy>(pDatabase));
        m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
        m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
        m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
        m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
        m_pAnPrjSkup =
            AddLookup(&m_nAnPrjSkup, QStringLiteral("nAnPrjSkup"), std::make_unique<CRsAnPrjSkup>(pDatabase));
        // Its lists show and filter by the joined names.
        m_pRes->SetUsed();
    }

    // As with the edges, the third argument gives the columns to sort by in place of the formatted
    // text. varPostupy has none, because its text is put together row by row from another query.
    AddVariable(QStringLiteral("varCasUkolMax"), &m_varCasUkolMax, QStringLiteral("CasUkolMax"));
    AddVariable(QStringLiteral("varCasZacPrv"), &m_varCasZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varCasKonPrv"), &m_varCasKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varTrvKonZacPrv"), &m_varTrvKonZacPrv, QStringLiteral("CasKonPrv - CasZacPrv DESC"));
    AddVariable(QStringLiteral("varDatZacPrv"), &m_varDatZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varDatKonPrv"), &m_varDatKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varNazKodCalc"), &m_varNazKodCalc, QStringLiteral("KodCalc"));
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
    AddVariable(QStringLiteral("varPostupy"), &m_varPostupy);
}

CRsAnPrj::~CRsAnPrj() = default;

// ---- Kinds.

CRsUzle* CRsAnPrj::BindNodeLookup()
{
    // The lookup is created at the first call and reused afterwards, so repeated calls do not
    // attach it twice. It is marked as used each time.
    if (!m_pUzle)
        m_pUzle = AddLookup(&m_nUzlu, QStringLiteral("nUzlu"), std::make_unique<CRsUzle>(GetDatabase()));
    m_pUzle->SetUsed();
    return m_pUzle;
}

// Gives 0 without a database or without a GUID, so callers have to treat 0 as no type.
long CRsAnPrj::TypeKey(const QString& guid) const
{
    return GetDatabase() && !guid.isEmpty() ? GetDatabase()->GetTypeKey(guid) : 0;
}

long CRsAnPrj::GetKindCode() const
{
    return KindCodeOfRow();
}

// Sorts a row by type first, then by who it belongs to. A plan measure with a processor has a null
// code, one with only a solver keeps the code it already holds, and one with neither ends as
// kOtherRow. The feasibility type has a fixed code, and other types give kOtherRow.
long CRsAnPrj::KindCodeOfRow() const
{
    // An unset type is ruled out first, because TypeKey may answer 0 and would otherwise match it.
    if (!ZyrIsSetKey(m_nTypuAnPrj))
        return kOtherRow;
    if (m_nTypuAnPrj == TypeKey(kPlanMeasureGuid)) {
        // The processor is tested before the solver, so a measure that has both gets the null
        // code.
        if (ZyrIsSetKey(m_nZpr))
            return kPseudoNullLong;
        if (ZyrIsSetKey(m_nRes))
            return m_nKodReseni;
    }
    return m_nTypuAnPrj == TypeKey(kFeasibilityGuid) ? kFeasibilityVariant : kOtherRow;
}

// A class without a type GUID adds no condition and so reads projects of every type.
QString CRsAnPrj::GetTypeFilter() const
{
    const QString guid = GetTypeGuid();
    return guid.isEmpty() ? QString() : QStringLiteral("nTypuAnPrj = ") + QString::number(TypeKey(guid));
}

QString CRsAnPrj::GetBaseFilter() const
{
    QString filter = SqlAnd(CRsBase::GetBaseFilter(), GetTypeFilter());
    const long code = GetKindCode();
    // kOtherRow means that the code says nothing about the rows, so it adds no term. A null code
    // does add one and compares IS NULL.
    if (code != kOtherRow)
        // Qualified: the event record joined to a solution carries a solution code too.
        filter =
            SqlAnd(filter, SqlKeyTerm(GetSourceName() + QStringLiteral(".KodReseni"), QLatin1StringView(" = "), code));
    return filter;
}

void CRsAnPrj::SetKeyFilter(long key)
{
    CRsBase::SetKeyFilter(key);
    // A project opened by its key is found whatever its kind.
    DisableBaseFilter();
}

// ---- Texts.

QString CRsAnPrj::FormatTitle()
{
    return QelProjectTitle(m_strNazAnPrj, m_strIdeAnPrj, m_nUzlu);
}

QString CRsAnPrj::CollectTexts() const
{
    // The space at the end separates the name from text appended after it; an empty name adds
    // nothing.
    return m_strNazAnPrj.isEmpty() ? QString() : m_strNazAnPrj + QLatin1Char(' ');
}

// Switches the procedure listing on: OnRowChanged fills m_varPostupy only once m_pProcedures
// exists, which spares other users a query per row.
void CRsAnPrj::CreateTextDetails()
{
    if (m_pProcedures && m_pProcedures->IsOpen())
        m_pProcedures->Close();
    m_pProcedures = std::make_unique<CRsAnVystPrj>(GetDatabase());
    m_pProcedures->Initialize();
    m_pProcedures->m_pAnPrj->SetUsed();
    // ProcedureLines reads its fields by these names, so a column dropped here would be missing
    // there.
    m_pProcedures->SetMultiFetch(kListingRowset, QStringLiteral("AnPrj.NazAnPrj,AnPrj.IdeAnPrj,WBSKod, AnPrj.nAnPrj"));
}

void CRsAnPrj::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end test, so that no text of the previous row survives on an empty
    // recordset.
    for (QString* text : {&m_varCasUkolMax, &m_varCasZacPrv, &m_varCasKonPrv, &m_varTrvKonZacPrv, &m_varDatZacPrv,
                          &m_varDatKonPrv, &m_varNazKodCalc, &m_varPostupy, &m_varOsobyFullPrijmeni})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    const bool bulk = IsMultiFetch();
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true, true); };
    // An empty field stays null here, so a missing maximum is left blank; the offset helper below
    // turns the same case into 0.
    const auto seconds = [&](const char* name) {
        const QString value = text(name);
        return value.isEmpty() ? kPseudoNullLong : TextToLong(value);
    };
    // The plan offsets come from a joined plan output: before a plan is computed there is none, and they read as
    // zero, shown as such.
    const auto offset = [&](const char* name) { return text(name).isEmpty() ? 0L : seconds(name); };
    // In bulk fetching the row is read from the fetched fields, in single-row reading from the
    // members. A null code becomes an empty text in the second case, so both go through one test.
    const QString calc =
        bulk ? text("KodCalc") : (m_nKodCalc == kPseudoNullLong ? QString() : QString::number(m_nKodCalc));
    if (!calc.isEmpty())
        m_varNazKodCalc = CKodCalc().CodeListTextAt(TextToLong(calc));
    const long taskMax = bulk ? seconds("CasUkolMax") : m_nCasUkolMax;
    if (taskMax != kPseudoNullLong)
        m_varCasUkolMax = FormatDuration(taskMax);
    const long start = offset("CasZacPrv");
    const long finish = offset("CasKonPrv");
    m_varCasZacPrv = FormatDuration(start);
    m_varCasKonPrv = FormatDuration(finish);
    m_varTrvKonZacPrv = FormatDuration(offset("TrvKonZacPrv"));
    // Offsets become dates only when the main project is known and has a start; otherwise the two
    // date texts stay empty while the durations are shown.
    if (m_pMainProject && !m_pMainProject->m_DatZac.IsNullDate()) {
        m_varDatZacPrv = QelPlanDate(m_pMainProject->m_DatZac, start).Format();
        m_varDatKonPrv = QelPlanDate(m_pMainProject->m_DatZac, finish).Format();
    }
    // The bulk branch reads the joined person columns by their qualified names; the other one
    // needs the person lookup in use.
    if (bulk)
        m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(text("Osoby.TitulPred"), text("Osoby.Jmeno"),
                                                        text("Osoby.Prijmeni"), text("Osoby.TitulZa"));
    else if (m_pOsoby && m_pOsoby->IsUsed())
        m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(m_pOsoby->m_strTitulPred, m_pOsoby->m_strJmeno,
                                                        m_pOsoby->m_strPrijmeni, m_pOsoby->m_strTitulZa);
    // In bulk fetching the key is taken from the first field, so the column list of such a query
    // has to begin with nAnPrj.
    if (m_pProcedures)
        m_varPostupy = ProcedureLines(bulk ? TextToLong(GetFieldText(0, true, true)) : m_nAnPrj);
}

// Lists the projects below the given main project, one per line, indented by their depth. It runs
// a query for each call, reusing the recordset that CreateTextDetails prepared.
QString CRsAnPrj::ProcedureLines(long key)
{
    CRsAnVystPrj& rows = *m_pProcedures;
    // The recordset may still be open from the previous row, and the new filter is set on a closed
    // one.
    if (rows.IsOpen())
        rows.Close();
    rows.SetBaseFilter(SqlKeyTerm(QStringLiteral("AnVystPrj.nAnPrjHlv"), QLatin1StringView(" = "), key));
    // The WBS order puts a project's line above those of the projects beneath it, which the
    // indentation relies on.
    rows.SetSort(QStringLiteral("WBSKod"));
    QString lines;
    if (!rows.Open())
        return lines;
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        // The plan output holds the main project itself as well, and it is not listed under
        // itself.
        if (TextToLong(rows.GetFieldTextByName(QStringLiteral("AnPrj.nAnPrj"), true, true)) == key)
            continue;
        // The break goes before each line but the first, so the text does not end in an empty
        // line.
        if (!lines.isEmpty())
            lines += QLatin1Char('\n');
        const QString wbs = rows.GetFieldTextByName(QStringLiteral("WBSKod"), true, true);
        // Each dot in the WBS code indents by three spaces: "1.2.1" has two dots and gives six
        // spaces, then "- name (identifier)".
        lines += QString(3 * CountDots(wbs), QLatin1Char(' ')) + QStringLiteral("- ") +
                 rows.GetFieldTextByName(QStringLiteral("AnPrj.NazAnPrj"), true, true) + QStringLiteral(" (") +
                 rows.GetFieldTextByName(QStringLiteral("AnPrj.IdeAnPrj"), true, true) + QLatin1Char(')');
    }
    rows.Close();
    return lines;
}

// ---- Saving.

void CRsAnPrj::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A preset kind wins; only a row still without one takes the type of its class.
    if (ZyrIsSetKey(m_nDefaultKind))
        m_nTypuAnPrj = m_nDefaultKind;
    if (!ZyrIsSetKey(m_nTypuAnPrj)) {
        const long kind = TypeKey(GetTypeGuid());
        // A type that the database does not know is stored as null and not as key 0.
        m_nTypuAnPrj = kind > 0 ? kind : kPseudoNullLong;
    }
    if (ZyrIsSetKey(m_nDefaultZpr))
        m_nZpr = m_nDefaultZpr;
    if (ZyrIsSetKey(m_nDefaultRes))
        m_nRes = m_nDefaultRes;
    m_dMnoIntPrj = 1.0;
    // Comes after type, processor and solver, because the code is worked out from those three.
    m_nKodReseni = GetKindCode();
    if (m_nKodCalc == 0 || m_nKodCalc == kPseudoNullLong)
        m_nKodCalc = 0;
}

// Writes the preset kind, processor and solver over whatever the row holds; an unset default
// leaves the field alone. It runs in CanUpdate, before the code is derived, and again in
// BeforeSave just ahead of the write.
void CRsAnPrj::ApplyDefaults()
{
    if (ZyrIsSetKey(m_nDefaultKind))
        m_nTypuAnPrj = m_nDefaultKind;
    if (ZyrIsSetKey(m_nDefaultZpr))
        m_nZpr = m_nDefaultZpr;
    if (ZyrIsSetKey(m_nDefaultRes))
        m_nRes = m_nDefaultRes;
}

bool CRsAnPrj::CanUpdate()
{
    ApplyDefaults();
    // The code is corrected before an identifier is drawn, since NextIdentifier searches the
    // series within this code.
    if (const long code = GetKindCode(); code != m_nKodReseni)
        m_nKodReseni = code;
    // A number is drawn only for a named project, so an empty form uses up no identifier.
    if (m_strIdeAnPrj.isEmpty() && !m_strNazAnPrj.isEmpty())
        m_strIdeAnPrj = NextIdentifier();
    if (!m_strIdeAnPrj.isEmpty())
        return true;
    // A project without identifier is no project: a master that named it names none.
    if (GetMaster() && IsUsed())
        UnlinkLookup(false);
    return false;
}

QString CRsAnPrj::NextIdentifier()
{
    // A solver typed on the form as new is saved first, so that its series is known.
    if (m_pRes && m_pRes->IsUsed() && !ZyrIsSetKey(m_nRes))
        m_pRes->Update();
    const QLatin1StringView equals(" = ");
    // The series runs within one node and one solution code, the same scope in which
    // DefineUniqueKey demands a unique identifier.
    return QelNextSeriesIdentifier(*this,
                                   SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), equals, m_nUzlu),
                                          SqlKeyTerm(QStringLiteral("KodReseni"), equals, m_nKodReseni)),
                                   QStringLiteral("IdeAnPrj"), m_nZpr, m_nRes);
}

bool CRsAnPrj::BeforeSave()
{
    // The save writes the row whatever CanUpdate answered: a project without identifier stops here.
    if (!CRsBase::BeforeSave() || m_strIdeAnPrj.isEmpty())
        return false;
    // Remembered here for AfterUpdate, which runs when the row has been written and needs to know
    // that it was new.
    m_bAdding = IsAdding();
    // The nodes are created before the row is written, so that it is stored with their keys.
    AddOwnNode(m_nAnUzluOd, m_pAnUzlyOd);
    AddOwnNode(m_nAnUzluDo, m_pAnUzlyDo);
    m_nLastAnUzluOd = m_nAnUzluOd;
    m_nLastAnUzluDo = m_nAnUzluDo;
    ApplyDefaults();
    return true;
}

void CRsAnPrj::AddOwnNode(long& member, CRsAnUzly* lookup)
{
    // A node named already is kept, and one is created only where the lookup is in use.
    if (ZyrIsSetKey(member) || !lookup || !lookup->IsUsed())
        return;
    const long node = CRsAnUzly::AddNode(GetDatabase());
    if (node > 0)
        member = node;
}

void CRsAnPrj::AfterUpdate(bool ok)
{
    // The flag is taken over and reset at once, so a failed save or a later change of the same
    // object does not add an edge by mistake.
    const bool added = m_bAdding;
    m_bAdding = false;
    // The edge needs the key of a written project, so it is created for a successful insert only.
    if (!ok || !added || !IsRowWritten())
        return;
    // The edge does not need its project lookups just to be inserted.
    CRsAnHrany edge(GetDatabase(), false);
    edge.Initialize();
    if (!edge.OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít hrany projektu !"));
    edge.AddNew();
    edge.m_nAnPrj = GetKey();
    // A given identifier keeps CRsAnHrany::BeforeSave from drawing a number of the task series for
    // this edge.
    edge.m_strIdeAnHrany = QStringLiteral("0");
    edge.m_strNazAnHrany = kProcedureEdgeName;
    // The edge spans the project from its start node to its end node; nodes left null would be
    // looked up by CRsAnHrany::CanUpdate.
    edge.m_nAnUzluOd = m_nAnUzluOd;
    edge.m_nAnUzluDo = m_nAnUzluDo;
    // The kind also keeps the duration at 0, which BeforeSave would raise to 1 for a task.
    edge.m_nKodHrany = kProcedureEdge;
    edge.Update();
}

// An identifier may occur again at another node or under another solution code, as the three
// columns are unique together only.
void CRsAnPrj::DefineUniqueKey()
{
    CZyrUniqFilter identifier(this);
    identifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"));
    identifier.AddKey(&m_nKodReseni, QStringLiteral("KodReseni"));
    identifier.AddText(&m_strIdeAnPrj, QStringLiteral("IdeAnPrj"));
    AddUniqueFilter(identifier);
}

// Empties the two parts of the unique key that describe the project itself; the node stays.
void CRsAnPrj::ClearLookupText()
{
    m_nKodReseni = kPseudoNullLong;
    m_strIdeAnPrj.clear();
}

// ---- Copying.

bool CRsAnPrj::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    // Left empty so that CanUpdate draws a new identifier; the original's would break the unique
    // key.
    m_strIdeAnPrj.clear();
    // The copy gets two nodes of its own. Sharing the original's would tie the two networks
    // together.
    const long start = CRsAnUzly::AddNode(GetDatabase());
    // The second node is requested only if the first was created, so the one test below covers a
    // failure of either.
    const long end = start > 0 ? CRsAnUzly::AddNode(GetDatabase()) : 0;
    if (end <= 0)
        return false;
    m_nAnUzluOd = m_nLastAnUzluOd = start;
    m_nAnUzluDo = m_nLastAnUzluDo = end;
    // Processor and solver are not taken from the original: the copy belongs to those preset by
    // the caller or to none.
    m_nZpr = ZyrIsSetKey(m_nDefaultZpr) ? m_nDefaultZpr : kPseudoNullLong;
    m_nRes = ZyrIsSetKey(m_nDefaultRes) ? m_nDefaultRes : kPseudoNullLong;
    if (!m_bKeepResponsibleOnCopy) {
        for (long* member : {&m_nFunkce, &m_nOsoby, &m_nAnPrjSkup})
            *member = kPseudoNullLong;
    }
    if (ZyrIsSetKey(m_nDefaultKind)) {
        m_nTypuAnPrj = m_nDefaultKind;
        // A provisional code: CanUpdate works it out again at the save, when processor and solver
        // are settled.
        m_nKodReseni = m_nDefaultKind == TypeKey(kPlanMeasureGuid) ? kPseudoNullLong : kOtherRow;
    } else {
        // A copy without a kind of its own is a procedure.
        m_nTypuAnPrj = TypeKey(kProcedureGuid);
        // The code depends on the type, so it is read after the type has been changed.
        m_nKodReseni = GetKindCode();
    }
    // The copy has no plan and no history: the plan counts as old, the state is 0 and the actual
    // dates are empty.
    m_strJePlnAkt = QStringLiteral("N");
    m_nKodStavu = 0;
    m_DatZac = CZyrDateTime::NullDate();
    m_DatKon = CZyrDateTime::NullDate();
    // If the document cannot be copied, the sheet is not tried and the whole copy is refused.
    return CopyDocument() && CopyCatalogueSheet();
}

// The copy gets a document row of its own, because InitForDelete treats the document as owned:
// with a shared row, deleting one project would take the other's text along.
bool CRsAnPrj::CopyDocument()
{
    CRsDoc document(GetDatabase());
    return ZyrCopyReferencedRow(
        document, m_nDocAnPrjPop, [&] { document.SaveDataCopy(); }, [&] { document.RestoreDataCopy(); });
}

// Copied for the same reason as the document, as the AnPrjRoz row is deleted with its project too.
bool CRsAnPrj::CopyCatalogueSheet()
{
    CRsAnPrjRoz sheet(GetDatabase());
    return ZyrCopyReferencedRow(sheet, m_nAnPrjRoz);
}

// ---- Deleting.

void CRsAnPrj::Delete()
{
    // Outside a transaction the call is turned into the command that handles the project with its
    // tree. Inside one, just this row is removed here, which also avoids starting the command
    // again from within it.
    if (!CZyrTransaction::Running()) {
        DeleteProjectTree();
        return;
    }
    // The output rows go first, while the project they refer to still exists.
    DeleteOutputRows();
    // Keeps the kind of the deleted row as the default for rows that follow.
    m_nDefaultKind = m_nTypuAnPrj;
    // The node keys are read before the delete takes away the row that holds them.
    const long start = m_nAnUzluOd;
    const long end = m_nAnUzluDo;
    CZyrRecordset::Delete();
    // The nodes go once nothing names them any more.
    for (const long node : {start, end})
        QelDeleteUnusedNode(GetDatabase(), node);
}

void CRsAnPrj::DeleteRecord()
{
    // The right is checked before anything is touched.
    CheckDeleteRight();
    DeleteProjectTree();
    // The command deletes outside this recordset, so it is closed and read again to drop the
    // vanished row.
    Close();
    OpenOrThrow();
}

void CRsAnPrj::DeleteProjectTree()
{
    // The runtime class goes along with the key, so the command knows which kind of project
    // recordset it was started from.
    CTrDelAnPrj deletion(GetRuntimeClass(), GetKey());
    deletion.SetRight(GetRightCode(), GetRightRecord());
    // The command reports failure by its result; it becomes an exception here so that DeleteRecord
    // does not go on to reopen as if the row were gone.
    if (!deletion.Execute())
        ZyrThrowDbError(deletion.GetErrorText());
}

// Removes rows of the two output tables that InitForDelete does not register, by direct SQL and
// not row by row.
void CRsAnPrj::DeleteOutputRows()
{
    const QLatin1StringView equals(" = ");
    const long key = GetKey();
    // A project can stand in a plan row as the main project, as the project listed or as its
    // parent. For key 12, rows with 12 in any of the three columns go. The OR terms are the whole
    // WHERE clause, so they need no brackets.
    const QString plans = SqlKeyTerm(kMainProjectColumn, equals, key) + QStringLiteral(" OR ") +
                          SqlKeyTerm(kProjectColumn, equals, key) + QStringLiteral(" OR ") +
                          SqlKeyTerm(QStringLiteral("nAnPrjVys"), equals, key);
    CZyrDatabase* database = GetDatabase();
    try {
        database->ExecuteSQL(QStringLiteral("DELETE FROM ") + GetTableName(QStringLiteral("AnVystPrj")) +
                             QStringLiteral(" WHERE ") + plans);
        // In this table only the rows of plans computed for this project as the main one are
        // removed.
        database->ExecuteSQL(QStringLiteral("DELETE FROM ") + GetTableName(QStringLiteral("AnZdrojePrj")) +
                             QStringLiteral(" WHERE ") + SqlKeyTerm(kMainProjectColumn, equals, key));
    } catch (const CDBException& e) {
        // The database exception is passed on as the framework's own error, so callers have one
        // kind to handle.
        ZyrThrowDbError(e.m_strError);
    }
}

void CRsAnPrj::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // The AnPrjRoz row is prepared first, so that its own dependants are known when it is deleted
    // along with the project.
    if (m_pAnPrjRoz)
        m_pAnPrjRoz->InitForDelete();
    // The nodes are not deleted as owned rows: Delete takes them only when nothing names them.
    for (CZyrRecordset* owned :
         {static_cast<CZyrRecordset*>(m_pDocAnPrjPop), static_cast<CZyrRecordset*>(m_pAnPrjRoz)}) {
        // Marking a lookup as used makes its row take part in the delete.
        if (owned)
            owned->SetUsed();
    }
    // The computed rows are tied to the project by the main project column, so they are registered
    // under that and not under nAnPrj.
    AddDeleteDependant<CRsAnVystZdroje>(kMainProjectColumn, QStringLiteral("AnVystZdroje_nAnPrjHlv"));
    AddDeleteDependant<CRsAnVystHrany>(kMainProjectColumn, QStringLiteral("AnVystHrany_nAnPrjHlv"));
    AddDeleteDependant<CRsAnVystUdal>(kMainProjectColumn, QStringLiteral("AnVystUdal_nAnPrjHlv"));
    AddDeleteDependant<CRsAnVystVazby>(kMainProjectColumn, QStringLiteral("AnVystVazby_nAnPrjHlv"));
    // An edge goes when any of its four project columns names this project, which includes edges
    // of other projects that link to it.
    for (const char* column : {"nAnPrj", "nAnPrjNiz", "nAnPrjOd", "nAnPrjDo"})
        AddDeleteDependant<CRsAnHrany>(QLatin1String(column), QStringLiteral("AnHrany_") + QLatin1String(column));
    // The structure table names a project both as member and as parent, so it is registered once
    // for each column.
    AddDeleteDependant<CRsAnPrjStru>(kProjectColumn, QStringLiteral("AnPrjStru_nAnPrj"));
    AddDeleteDependant<CRsAnPrjStru>(QStringLiteral("nAnPrjVys"), QStringLiteral("AnPrjStru_nAnPrjVys"));
    // Stock events and chapter links belong to modules above this one; they go with the project
    // once their table refers to it.
    for (const char* table : {"Udal", "KpData"}) {
        const QString name = QLatin1String(table);
        // The class is looked up by table name, as nothing here may include those modules; a table
        // that is not registered gives null and is passed over.
        const CZyrRecordsetClass* rows = GetDatabase() ? GetDatabase()->FindRecordsetClass(name) : nullptr;
        // An object is created for a moment just to inspect its columns. Without the test, a table
        // lacking nAnPrj would be asked for a column it does not have.
        if (rows && RefersToProjects(*rows->CreateObject(GetDatabase())))
            AddDeleteDependantOfTable(name, kProjectColumn, name + QStringLiteral("_nAnPrj"), EZyrDependant::Delete);
    }
    // Threats, their causes and consequences stay without the measure.
    AddDeleteDependant<CRsOhrozPric>(kProjectColumn, QStringLiteral("OhrozPric_nAnPrj"), EZyrDependant::Detach);
    AddDeleteDependant<CRsOhrozDusl>(kProjectColumn, QStringLiteral("OhrozDusl_nAnPrj"), EZyrDependant::Detach);
    AddDeleteDependant<CRsOhrozeni>(kProjectColumn, QStringLiteral("Ohrozeni_nAnPrj"), EZyrDependant::Detach);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsAnPrj::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsAnPrj>;
    // The shared tables are those of the register lookups that the constructor attaches under
    // withLookups, apart from Typy. Udal is named by its table, since its class is not known here.
    return std::make_unique<Transfer>(
        *this,
        CRsBaseTransfer::SRules{.shared = {QStringLiteral("Zpr"), QStringLiteral("Res"), QStringLiteral("Funkce"),
                                           QStringLiteral("Osoby"), QStringLiteral("AnPrjSkup")}},
        Transfer::ShapeKeys{},
        // The events belong to a module above this one.
        CRsBaseTransfer::ReferringTables{
            {.rows = Transfer::RowsOfTable(QStringLiteral("Udal")), .column = kProjectColumn}});
}
