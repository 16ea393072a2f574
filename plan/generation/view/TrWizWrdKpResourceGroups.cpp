/*
 * Builds resource tables for a chapter in two ways. The group methods load the forces or services
 * of one group and print them as a single table, where a mode stored in the chapter picks the
 * leading sort and column. The purpose code methods first list the distinct codes found at the
 * processor's node, then call a table method for each code, which groups the resources and sums
 * their quantities. Both ways describe a column by SGroupColumn and turn it into a Word column
 * through AddColumn. Lookups have to be marked or joined before RemoveUnusedLookups, and columns
 * added before the table is written.
 */
#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrSqlText.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/MeasureChapterSupport.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpResourceSupport.h"
#include "plan/generation/view/WrdKpResourceTerms.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/word/DocMsWordColumnTextPar.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsPracovStru.h"
#include "registers/sites/RsSklady.h"

#include <memory>

// Kinds 32 and 37: the forces or services of a crisis-management group with their contacts; kinds 48 and 49: means
// and services of the processor's node per purpose code.

namespace {

constexpr long kCodeRows = 5;

// One column of a group or code table: its field or derived text, its header, its width in thousandths of a centimetre
// and alignment (0 left, 1 centred, 2 right).
struct SGroupColumn
{
    // Name of a stored field, an SQL aggregate such as sum(MnoStav), or a derived text when
    // computed is set. Initialisers name just the members that differ from the defaults, and C++
    // requires them in the order of declaration.
    const char* field = "";
    const char* header = "";
    int width = 4000;
    int align = 0;
    // Chooses the column class for derived texts. Such a name is not a database field, so it must
    // not reach a sort or group list.
    bool computed = false;
    // Keeps the column at its given width, as for the quantity columns; the others may stretch.
    bool fixed = false;
    // The stored value without display formatting.
    bool raw = false;
};

void AddColumn(CWtKpDoc& table, const SGroupColumn& c)
{
    // Field names are plain ASCII, while headers carry Czech letters and need the UTF-8
    // conversion.
    const QString field = QString::fromLatin1(c.field);
    std::unique_ptr<CZyrMsWordColumn> column;
    if (c.computed)
        column = std::make_unique<CZyrMsWordColumnVar>(field, QString::fromUtf8(c.header), c.width, c.align);
    else
        column = std::make_unique<CZyrMsWordColumn>(field, QString::fromUtf8(c.header), c.width, c.align);
    column->SetStretchable(!c.fixed);
    column->SetRawText(c.raw);
    table.AddColumn(std::move(column));
}

// The columns chosen for a group table and its sort list.
class CGroupTable
{
public:
    CGroupTable(CTrWizWrdKp& command, const CRsKpObj& chapter) : m_table(*command.GetMsWord(), &chapter) {}

    // A hidden column contributes no sort term either. The sort is a separate argument because a
    // derived column has to be sorted by the stored fields behind it; without one the column is
    // shown but does not affect the order.
    void Add(bool shown, const SGroupColumn& column, const char* sort = nullptr)
    {
        if (!shown)
            return;
        AddColumn(m_table, column);
        if (sort)
            m_sort << QString::fromLatin1(sort);
    }
    // Adds a sort term without a column. It must be called before the first Add if the term is to
    // lead the order.
    void Sort(const char* sort)
    {
        if (sort)
            m_sort << QString::fromLatin1(sort);
    }
    // Takes over the recordset and exports at once, so it is the last call on the object. The sort
    // has to be set before the recordset is moved into the table.
    void Write(std::unique_ptr<CRsAnZdroje> set)
    {
        set->SetSort(m_sort.join(u','));
        m_table.SetRecordset(std::move(set));
        m_table.Export();
    }

private:
    CWtKpDoc m_table;
    // Sort terms in the order they were added, the first one having the highest weight.
    QStringList m_sort;
};

// Shared by the force and service tables, which add the same column at one of two places depending
// on the mode.
constexpr SGroupColumn kResourceName{.field = "AnZdroje.NazAnZdroje", .header = "Název zdroje"};
constexpr SGroupColumn kOrgName{.field = "Org.NazOrg", .header = "Název organizace"};
constexpr SGroupColumn kWorkplaceAddress{
    .field = "varPracovAdresyFull", .header = "Adresa pracoviště", .computed = true};

// The line argument switches to the derived text for contacts set on one line; header and width
// stay the same.
SGroupColumn WorkplaceContacts(bool line)
{
    return {.field = line ? "varPracovSpojeFullLine" : "varPracovSpojeFull",
            .header = "Spojení na pracoviště",
            .width = 4300,
            .computed = true};
}

std::unique_ptr<CRsAnZdroje> GroupResources(CTrWizWrdKp& command, long kind, long group)
{
    auto set = WrdKpNewResources(kind, command.GetDatabase());
    set->Initialize();
    // The contact lookups join the owners with what the owner texts need; they are only marked used here.
    set->JoinContactLookups();
    // Marking the organisation as used keeps it through RemoveUnusedLookups. That call is left to
    // the caller, which first marks the lookups its own columns need.
    set->m_pOrg->SetUsed();
    set->UsePracovAdresy();
    set->UsePracovSpoje();
    // The key is written straight into the condition, so both callers return early when the group
    // is not set.
    set->AddFilter(QStringLiteral("AnZdroje.nSkupiny = ") + QString::number(group));
    return set;
}

} // namespace

void CTrWizWrdKp::WriteForceGroupContacts(long group)
{
    if (!ZyrIsSetKey(group))
        return;
    const CRsKpObj& chapter = *GetChapterRecordset();
    const auto on = [&chapter](int number) { return WrdKpFlag(chapter, number); };
    auto set = GroupResources(*this, CRsAnZdroje::kForces, group);
    // Unit, function and person are needed by forces but not by services, hence they are marked
    // here and not in GroupResources.
    set->m_pOrgStrukt->SetUsed();
    set->m_pFunkce->SetUsed();
    set->m_pOsoby->SetUsed();
    set->FetchClearanceColumns();
    set->UseOsobyFull();
    set->UseOsobyAdresy();
    set->UseOsobySpoje();
    // Contact descriptions are requested on demand, and before the unused lookups are removed.
    if (on(9))
        set->UseSpojePopis();
    set->RemoveUnusedLookups();
    // Modes 0, 1 and 2 put the resource, the organisation or the person first. Mode 3 sorts by the
    // position in the group and moves no column to the front.
    const long mode = chapter.m_nInt001;
    const bool line = WrdKpIsOn(chapter.m_strJeSpojRadky);
    CGroupTable table(*this, chapter);
    // Indexed by the mode, so the range test below must follow the number of entries. A mode
    // outside the range adds no leading sort.
    static const char* const kModeSort[] = {"AnZdroje.NazAnZdroje", "Org.NazOrg", "Osoby.Prijmeni,Osoby.Jmeno",
                                            "AnZdroje.PorSkupiny"};
    if (mode >= 0 && mode <= 3)
        table.Sort(kModeSort[mode]);
    // At most one of these three leading columns appears. They pass no sort, since the mode has
    // already added it. The matching calls further down skip the column that leads, so none is
    // printed twice. Mode 1 with switches 2 and 3 on gives organisation, then resource, sorted by
    // "Org.NazOrg,AnZdroje.NazAnZdroje".
    table.Add(mode == 0 && on(2), kResourceName);
    table.Add(mode == 1 && on(3), kOrgName);
    table.Add(mode == 2 && on(6), {.field = "varOsobyFull", .header = "Osoba", .computed = true});
    table.Add(mode != 0 && on(2), kResourceName, "AnZdroje.NazAnZdroje");
    table.Add(on(1), {.field = "AnZdroje.IdeAnZdroje", .header = "Ident. zdr.", .width = 1500});
    table.Add(mode != 1 && on(3), kOrgName, "Org.NazOrg");
    table.Add(on(4), {.field = "OrgStrukt.NazOrgStrukt", .header = "Název org.jedn."}, "OrgStrukt.NazOrgStrukt");
    table.Add(on(14), kWorkplaceAddress);
    table.Add(on(17), WorkplaceContacts(line));
    table.Add(on(5), {.field = "Funkce.NazFunkce", .header = "Název funkce"}, "Funkce.NazFunkce");
    // The full name is a derived text, so the order comes from the stored surname and first name.
    table.Add(mode != 2 && on(6), {.field = "varOsobyFull", .header = "Osoba", .computed = true},
              "Osoby.Prijmeni,Osoby.Jmeno");
    table.Add(on(7), {.field = "Osoby.IdeOsoby", .header = "Ident.os.", .width = 1500});
    table.Add(on(8), {.field = "varOsobyAdresyFull", .header = "Adresa osoby", .computed = true});
    table.Add(on(16), {.field = line ? "varOsobySpojeFullLine" : "varOsobySpojeFull",
                       .header = "Spojení na osobu",
                       .computed = true});
    table.Add(on(11), {.field = "MnoStav", .header = "Mno akt.", .width = 2100, .align = 2, .fixed = true});
    table.Add(on(18), {.field = "varOpravneni", .header = "Oprávnění", .width = 4300, .computed = true});
    table.Write(std::move(set));
}

void CTrWizWrdKp::WriteServiceGroupContacts(long group)
{
    if (!ZyrIsSetKey(group))
        return;
    const CRsKpObj& chapter = *GetChapterRecordset();
    const auto on = [&chapter](int number) { return WrdKpFlag(chapter, number); };
    auto set = GroupResources(*this, CRsAnZdroje::kServices, group);
    WrdKpJoin(set->m_pSluzby);
    WrdKpJoin(set->m_pSluzby->m_pTypy);
    WrdKpJoin(set->m_pSmlouvy);
    // The contract level is prepared for its own column alone. The shown name is a derived text,
    // so the stored code is requested explicitly, and both calls must precede the removal of
    // unused lookups.
    if (on(18)) {
        set->UseSmluvniUrovne();
        set->AddFetchColumn(QStringLiteral("Smlouvy.KodSmluvniUrovne"), true);
    }
    set->RemoveUnusedLookups();
    const long mode = chapter.m_nInt001;
    const bool line = WrdKpIsOn(chapter.m_strJeSpojRadky);
    CGroupTable table(*this, chapter);
    // Services know three modes, with the service in third place instead of the person; mode 3
    // adds no leading sort here.
    static const char* const kModeSort[] = {"AnZdroje.NazAnZdroje", "Org.NazOrg", "Sluzby.NazSluzby"};
    if (mode >= 0 && mode <= 2)
        table.Sort(kModeSort[mode]);
    const SGroupColumn serviceName{.field = "Sluzby.NazSluzby", .header = "Název služby"};
    table.Add(mode == 0 && on(2), kResourceName);
    table.Add(mode == 1 && on(3), kOrgName);
    table.Add(mode == 2 && on(5), serviceName);
    table.Add(mode != 0 && on(2), kResourceName, "AnZdroje.NazAnZdroje");
    table.Add(on(1), {.field = "AnZdroje.IdeAnZdroje", .header = "Ident.zdr.", .width = 1500});
    table.Add(on(4), {.field = "Typy.NazTypu", .header = "Typ služby"});
    table.Add(mode != 2 && on(5), serviceName, "Sluzby.NazSluzby");
    table.Add(mode != 1 && on(3), kOrgName, "Org.NazOrg");
    table.Add(on(14), kWorkplaceAddress);
    table.Add(on(17), WorkplaceContacts(line));
    table.Add(on(18), {.field = "varNazSmluvniUrovne", .header = "Smluvní úroveň", .width = 2710, .computed = true});
    table.Write(std::move(set));
}

namespace {

void WriteByPurposeCode(CTrWizWrdKp& command, CRsKpObj& chapter, long kind,
                        void (CTrWizWrdKp::*table)(CRsKpObj&, long, long))
{
    // Node of the processor. If it cannot be found, neither heading nor table is written.
    long node = 0;
    if (!WrdKpProcessorNode(command.GetDatabase(), chapter, node))
        return;
    // Starts from the node and is narrowed by the chapter's group and purpose code text when these
    // are filled in.
    QString condition = SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1StringView(" = "), node);
    if (ZyrIsSetKey(chapter.m_nSkupiny))
        condition = SqlAnd(
            condition, SqlKeyTerm(QStringLiteral("AnZdroje.nSkupiny"), QLatin1StringView(" = "), chapter.m_nSkupiny));
    if (!chapter.m_strChar[0].isEmpty())
        condition = SqlAnd(condition, WrdKpPurposeCodeTerm(chapter.m_strChar[0]));
    auto codes = WrdKpNewResources(kind, command.GetDatabase());
    codes->Initialize();
    WrdKpJoin(codes->m_pUcelUziti);
    codes->RemoveUnusedLookups();
    // Many resources can share one code; DISTINCT over just the code's key and name returns each
    // code once. Any further column in the select list would split the codes again.
    codes->SetSelectPrefix(QStringLiteral("DISTINCT"));
    codes->SetSelectListOnly(true);
    // The loop below reads these two fields by name. The name also has to be here because SQL
    // allows a DISTINCT query to be ordered by selected columns alone.
    codes->SetMultiFetch(kCodeRows, QStringLiteral("UcelUziti.nUcelUziti, UcelUziti.NazUcelUziti"));
    codes->AddFilter(condition);
    codes->SetSort(QStringLiteral("UcelUziti.NazUcelUziti"));
    codes->OpenOrThrow();
    struct SCode
    {
        long key = 0;
        QString name;
    };
    // The codes are copied out and the recordset is released before any table is written, so the
    // code query is not open while the tables run theirs.
    std::vector<SCode> rows;
    for (; !codes->IsEOF(); codes->MoveNextRow())
        rows.push_back({.key = WrdKpFieldKey(*codes, "UcelUziti.nUcelUziti"),
                        .name = WrdKpFieldText(*codes, "UcelUziti.NazUcelUziti")});
    codes.reset();
    for (const SCode& row : rows) {
        // Headings are needed just to tell several codes apart, one level below the current one. A
        // single code gets its table without a heading; among several, a code without a name goes
        // under the substitute text.
        if (rows.size() > 1)
            command.WriteHeading(command.GetLevel() + 1,
                                 row.name.isEmpty() ? QStringLiteral("Bez uvedení kódu PKW") : row.name, false, false,
                                 false, {}, {});
        (command.*table)(chapter, row.key, node);
    }
}

// The code table's resources: the group's, or the code's, or the node's without a code.
void FilterCodeTable(CRsAnZdroje& set, const CRsKpObj& chapter, long code, long node)
{
    const bool group = ZyrIsSetKey(chapter.m_nSkupiny);
    if (group)
        set.AddFilter(QStringLiteral("AnZdroje.nSkupiny = ") + QString::number(chapter.m_nSkupiny));
    // A key of zero or less stands for resources without a code and is filtered as NULL. Group 7
    // with code 12 filters on both values; group 7 without a code asks for group 7 and a NULL
    // code; with neither, the node and a NULL code are used.
    if (code > 0) {
        set.AddFilter(QStringLiteral("AnZdroje.nUcelUziti = ") + QString::number(code));
        return;
    }
    if (!group)
        set.AddFilter(QStringLiteral("AnZdroje.nUzlu = ") + QString::number(node));
    set.AddFilter(QStringLiteral("AnZdroje.nUcelUziti IS NULL"));
}

// A parameter-text name column under the header text itself.
class CNameColumn : public CDocMsWordColumnTextPar
{
public:
    CNameColumn(const QString& field, const QString& header) : CDocMsWordColumnTextPar(field, 0, 4000)
    {
        // The base class is given caption number 0, and the header is then set directly as text.
        m_strHeader = header;
    }
};

// A code table's columns: each text column grouped, the marked ones sorted, the sums in neither list.
class CCodeTable
{
public:
    CCodeTable(CTrWizWrdKp& command, const CRsKpObj& chapter, long node)
        : m_command(command), m_table(*command.GetMsWord(), &chapter), m_nNode(node)
    {
    }

    // Takes stored fields only, since the name goes into the GROUP BY list as it stands.
    void Add(bool shown, const SGroupColumn& column, bool sorted)
    {
        if (!shown)
            return;
        AddColumn(m_table, column);
        List(column.field, sorted);
    }
    // An aggregate must be selected without being grouped, so it bypasses List.
    void AddSum(bool shown, const SGroupColumn& column)
    {
        if (shown)
            AddColumn(m_table, column);
    }
    // A name column with the parameters of its means, service or resource when asked.
    void AddName(bool shown, const char* field, const char* header, bool parameters,
                 CDocMsWordColumnTextPar::EKind kind)
    {
        if (!shown)
            return;
        auto column = std::make_unique<CNameColumn>(QString::fromLatin1(field), QString::fromUtf8(header));
        // The parameter texts are built while the column is still held here; the next step gives
        // it to the table.
        if (parameters)
            column->BuildText(kind, m_nNode, m_command.GetDatabase());
        m_table.AddColumn(std::move(column));
        List(field, true);
    }
    // Limiting the select list matters because a grouped query may select just grouped columns and
    // aggregates. Grouping and sorting have to be set before the recordset is moved away.
    void Write(std::unique_ptr<CRsAnZdroje> set)
    {
        set->SetSelectListOnly(true);
        set->SetGroupBy(m_groupBy.join(u','));
        set->SetSort(m_sort.join(u','));
        m_table.SetRecordset(std::move(set));
        m_table.Export();
    }

private:
    // Shown fields are grouped in every case and sorted on request, so the sort list is a subset
    // of the group list, as a grouped query needs.
    void List(const char* field, bool sorted)
    {
        m_groupBy << QString::fromLatin1(field);
        if (sorted)
            m_sort << QString::fromLatin1(field);
    }

    CTrWizWrdKp& m_command;
    CWtKpDoc m_table;
    // Handed to BuildText together with the database when a name column shows parameters.
    long m_nNode = 0;
    QStringList m_groupBy;
    QStringList m_sort;
};

constexpr SGroupColumn kRailway{.field = "Budovy.JeZelDoprava", .header = "Je žel.dopr.?", .width = 3000, .raw = true};
constexpr SGroupColumn kUnit{.field = "MJ.IdeMJ", .header = "MJ", .width = 1800, .align = 1, .fixed = true};

} // namespace

void CTrWizWrdKp::WriteMeansByPurposeCode(CRsKpObj& chapter)
{
    // The kind used to list the codes must match the table method passed along, or the tables
    // would show other resources than those the codes came from.
    WriteByPurposeCode(*this, chapter, CRsAnZdroje::kMeans, &CTrWizWrdKp::WriteMeansPurposeCodeTable);
}

void CTrWizWrdKp::WriteServicesByPurposeCode(CRsKpObj& chapter)
{
    WriteByPurposeCode(*this, chapter, CRsAnZdroje::kServices, &CTrWizWrdKp::WriteServicesPurposeCodeTable);
}

void CTrWizWrdKp::WriteMeansPurposeCodeTable(CRsKpObj& chapter, long code, long node)
{
    const auto on = [&chapter](int number) { return WrdKpFlag(chapter, number); };
    auto set = std::make_unique<CRsAnZdrojeProstr>(GetDatabase());
    set->Initialize();
    WrdKpJoin(set->m_pOrg);
    WrdKpJoin(set->m_pOrgStrukt);
    WrdKpJoin(set->m_pProstr);
    WrdKpJoin(set->m_pProstr->m_pMJ);
    // The store leads on to its building, which supplies the railway column, and to the workplace
    // printed as the managing one.
    WrdKpJoin(set->m_pSklady);
    WrdKpJoin(set->m_pSklady->m_pBudovy);
    WrdKpJoin(set->m_pSklady->m_pPracov);
    set->RemoveUnusedLookups();
    FilterCodeTable(*set, chapter, code, node);
    CCodeTable table(*this, chapter, node);
    // With switches 2 and 20 both off the means name is shown, so the table has a name column in
    // any case. Switch 20 alone gives the resource name with parameters; 19 and 20 together give
    // both names, each with parameters.
    table.AddName((!on(2) && !on(20)) || on(19), "Prostr.NazProstr", "Název prostředku", on(19),
                  CDocMsWordColumnTextPar::kMeans);
    table.AddName(on(2) || on(20), "AnZdroje.NazAnZdroje", "Název zdroje", on(20), CDocMsWordColumnTextPar::kResources);
    table.Add(on(1), {.field = "AnZdroje.IdeAnZdroje", .header = "Ident. zdr.", .width = 1000}, false);
    table.Add(on(3), kOrgName, true);
    table.Add(on(18), {.field = "OrgStrukt.NazOrgStrukt", .header = "Název org.jedn.", .width = 2500}, true);
    table.Add(on(13), {.field = "Sklady.NazSkladu", .header = "Název skladu"}, true);
    table.Add(on(16), {.field = "Pracov.NazPracov", .header = "Název řídícího pracoviště"}, true);
    table.Add(on(17), kRailway, true);
    // Shown under the same switch as the sum, so quantities are added up separately for each value
    // of this field. With switches 3 and 11 alone, the rows are grouped by
    // "Prostr.NazProstr,Org.NazOrg,MJ.IdeMJ" and sorted by the first two.
    table.Add(on(11), kUnit, false);
    table.AddSum(on(11), {.field = "sum(MnoStav)", .header = "Mno akt.", .width = 2100, .align = 2, .fixed = true});
    table.Write(std::move(set));
}

void CTrWizWrdKp::WriteServicesPurposeCodeTable(CRsKpObj& chapter, long code, long node)
{
    const auto on = [&chapter](int number) { return WrdKpFlag(chapter, number); };
    auto set = std::make_unique<CRsAnZdrojeSluzby>(GetDatabase());
    set->Initialize();
    WrdKpJoin(set->m_pOrg);
    WrdKpJoin(set->m_pSluzby);
    WrdKpJoin(set->m_pSluzby->m_pMJ);
    WrdKpJoin(set->m_pPracov);
    // Here the railway column comes from the workplace's building, not from a store's as for
    // means.
    WrdKpJoin(set->m_pPracov->m_pBudovy);
    set->RemoveUnusedLookups();
    // The managing workplace is reached through link records attached to the workplace as a
    // detail. They have lookups of their own, which is why the join and the removal of unused ones
    // are repeated for them.
    auto* links = set->m_pPracov->AddDetail(QStringLiteral("nPracov"), QStringLiteral("PracovPracovStru_nPracov"),
                                            std::make_unique<CRsPracovStru>(GetDatabase()));
    links->Initialize();
    WrdKpJoin(links->m_pPracovVys);
    links->RemoveUnusedLookups();
    FilterCodeTable(*set, chapter, code, node);
    CCodeTable table(*this, chapter, node);
    // The service name gives way to the resource name when switch 2 is on, unless switch 19 asks
    // for it with parameters.
    table.AddName(!on(2) || on(19), "Sluzby.NazSluzby", "Název služby", on(19), CDocMsWordColumnTextPar::kServices);
    table.Add(on(2), {.field = "AnZdroje.NazAnZdroje", .header = "Název zdroje služby"}, true);
    table.Add(on(1), {.field = "AnZdroje.IdeAnZdroje", .header = "Ident.zdr.", .width = 3000}, false);
    table.Add(on(3), kOrgName, true);
    table.Add(on(13), {.field = "Pracov.NazPracov", .header = "Název pracoviště"}, true);
    table.Add(on(16), {.field = "PracovVys.NazPracov", .header = "Název řídícího pracoviště"}, true);
    table.Add(on(17), kRailway, true);
    // Either quantity brings this column in, and it is added once even when both sums are shown.
    table.Add(on(8) || on(10), kUnit, false);
    table.AddSum(on(8), {.field = "sum(MnoDod)", .header = "Mno k dod.", .width = 2400, .align = 2, .fixed = true});
    table.AddSum(on(10), {.field = "sum(MnoDodSml)", .header = "Mno sml.", .width = 2100, .align = 2, .fixed = true});
    table.Write(std::move(set));
}
