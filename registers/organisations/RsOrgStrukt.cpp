/*
 * Keeps the tree of organisational units, in which an organisation's units hang under a root row
 * without a parent. When the current row changes, OnRowChanged hands its fetched texts to Compute,
 * which composes the display texts; CalculateFields does the same from the members. On a write, a
 * unit without a parent can be hung under the root: BeforeLookupSave does this for a row saved as
 * a lookup, BeforeWrite for others, and BeforeSave refuses the row if a required root could not be
 * had. ResetIdentity sends a copy down the same path by clearing its parent.
 */
#include "registers/organisations/RsOrgStrukt.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelHigherTables.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"

#include <algorithm>
#include <vector>

// Reads the same table as the unit itself, so the parent has a source name of its own to be joined
// beside its child.
CRsOrgStruktVys::CRsOrgStruktVys(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetSourceName(QStringLiteral("OrgStruktVys"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
    // A child's outline continues the parent's.
    SetWbsColumn(&m_strWbsOrgStrukt, QStringLiteral("WbsOrgStrukt"));
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
}

CRsOrgStrukt::CRsOrgStrukt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    SetParentColumn(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"));
    SetOrderColumn(&m_nPorOrgStrukt, QStringLiteral("PorOrgStrukt"));
    SetWbsColumn(&m_strWbsOrgStrukt, QStringLiteral("WbsOrgStrukt"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddGuidColumn(QStringLiteral("gOrgStrukt"), &m_gOrgStrukt);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("PorOrgStrukt"), &m_nPorOrgStrukt);
    AddColumn(QStringLiteral("IdeOrgStrukt"), &m_strIdeOrgStrukt);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt);
    AddColumn(QStringLiteral("PocetPrac"), &m_nPocetPrac);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nDocUkoly"), &m_nDocUkoly);
    AddColumn(QStringLiteral("nDocPusobnost"), &m_nDocPusobnost);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
    AddColumn(QStringLiteral("JePobocka"), &m_strJePobocka, 1);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    // Read by the stock documents' party combos.
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    m_pDocPusobnost = AddLookup(&m_nDocPusobnost, QStringLiteral("nDocPusobnost"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocUkoly = AddLookup(&m_nDocUkoly, QStringLiteral("nDocUkoly"), std::make_unique<CRsDoc>(pDatabase));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    DeclareSortIndex(kOrgSortIndex);
    // The workplaces are a table of a module above this one.
    m_pPracov = QelAddLookupOfClass(*this, &m_nPracov, QStringLiteral("nPracov"), QStringLiteral("CRsPracov"));
    // The class is given by name, so no header of that module is needed here; the result can be
    // null and is tested before use.
    if (m_pPracov)
        m_pPracov->Initialize();
    // The parent is a small class of its own: a CRsOrgStrukt here would construct its own parent
    // lookup in turn, without end.
    m_pOrgStruktVys =
        AddLookup(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"), std::make_unique<CRsOrgStruktVys>(pDatabase));
    UseAsParentLookup(m_pOrgStruktVys);
    // As another register's lookup a unit is found or added, never edited or deleted from there.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddVariable(QStringLiteral("varNazOrgStruktTree"), &m_varNazOrgStruktTree, QStringLiteral("NazOrgStrukt"));
    AddVariable(QStringLiteral("varPrijmeniFull"), &m_varPrijmeniFull, QStringLiteral("Prijmeni"));
    AddVariable(QStringLiteral("varFunkce"), &m_varFunkce);
}

CRsOrgStrukt::~CRsOrgStrukt() = default;

// Indents a name by its depth, counted as the dots in the outline. Fewer than two dots give the
// bare name; from the second on, each dot adds width spaces. With a width of 4, three dots give (3
// - 1) * 4 = 8 spaces.
QString CRsOrgStrukt::TreeName(const QString& name, const QString& outline, int width)
{
    const int depth = CountDots(outline);
    return depth < 2 ? name : QString(qsizetype(depth - 1) * width, QLatin1Char(' ')) + name;
}

// The tree name of a unit joined into another recordset's row; empty when the lookup is missing or
// not used, or the row is past the end.
QString CRsOrgStrukt::JoinedTreeName(CZyrRecordset& row, const CRsOrgStrukt* unit)
{
    if (!unit || !unit->IsUsed() || row.IsEOF())
        return QString();
    if (!row.IsMultiFetch())
        return TreeName(unit->m_strNazOrgStrukt, unit->m_strWbsOrgStrukt);
    // With multi-fetch the texts come from the fetched row instead of the unit's members, under
    // names qualified by the unit's source name.
    const QString source = unit->GetSourceName() + QLatin1Char('.');
    return TreeName(row.GetFieldTextByName(source + QStringLiteral("NazOrgStrukt")),
                    row.GetFieldTextByName(source + QStringLiteral("WbsOrgStrukt")));
}

QString CRsOrgStrukt::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání organizační jednotky !\n\n");
}

QString CRsOrgStrukt::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu organizační jednotku odstranit,\n"
                          "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                          "- v kapitolách dokumentů krizového plánování\n"
                          "- v potřebách prostředků zpracovatele pro běžnou situaci\n"
                          "- v potřebách služeb zpracovatele pro běžnou situaci\n"
                          "- ve zdrojích\n"
                          "- ve smlouvách\n"
                          "- ve funkcích osob\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

void CRsOrgStrukt::InitForDelete()
{
    CRsBase::InitForDelete();
    for (CRsDoc* document : {m_pDocPusobnost.get(), m_pDocUkoly.get()}) {
        if (document)
            document->SetUsed();
    }
    AddDeleteDependant<CRsFunkce>(QStringLiteral("nOrgStrukt"), QStringLiteral("Funkce_nOrgStrukt"));
    // The functions above are registered in either case, the tables below only when the dependants
    // are to be dealt with too.
    if (!IsDeleteDependants())
        return;
    // The chapter links, needs, stocks, resources and contracts are tables of modules above this one.
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nOrgStrukt"), EZyrDependant::Delete);
    for (const char* table : {"Potreby", "Zasoby", "SluzbyStav"})
        AddDeleteDependantOfTable(QLatin1String(table), QStringLiteral("nOrgStrukt"), EZyrDependant::Delete);
    // Resources and contracts are kept and only lose their link to the unit. A contract can name a
    // unit in two columns, so each column is registered separately.
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), QStringLiteral("nOrgStrukt"), EZyrDependant::Detach);
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOrgStruktPosk"), EZyrDependant::Detach);
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOrgStruktPrij"), EZyrDependant::Detach);
}

// The parent is part of the unique key, so it is cleared with the name and the code; one left from
// an earlier unit would otherwise go with the next typed name.
void CRsOrgStrukt::ClearLookupText()
{
    m_nOrgStruktVys = kPseudoNullLong;
    m_strNazOrgStrukt.clear();
    m_strIdeOrgStrukt.clear();
}

namespace {

class CRsOrgStruktTransfer : public CRsBaseTransferOf<CRsOrgStrukt>
{
public:
    explicit CRsOrgStruktTransfer(CRsOrgStrukt& recordset)
        : CRsBaseTransferOf(recordset,
                            {.shared = {QStringLiteral("Org"), QStringLiteral("OrgStrukt"), QStringLiteral("Pracov")}},
                            {}, {{.rows = &RowsOf<CRsFunkce>, .column = QStringLiteral("nOrgStrukt")}})
    {
    }

    // Leaves root units out of the transfer. The condition is appended at the very end, so the
    // text must end where an AND can follow.
    QString TransformText(const QString& text) const override
    {
        return text + QStringLiteral(" AND nOrgStruktVys IS NOT NULL");
    }
};

} // namespace

std::unique_ptr<CZyrRecordsetTransfer> CRsOrgStrukt::CreateTransfer()
{
    return std::make_unique<CRsOrgStruktTransfer>(*this);
}

// Without this call m_pFunkce stays null, and Compute leaves the text of functions empty.
void CRsOrgStrukt::PrepareHelperSets()
{
    m_pFunkce = std::make_unique<CRsFunkce>(GetAppDatabase());
    m_pFunkce->SetMultiFetch(10, QStringLiteral("NazFunkce"));
    m_pFunkce->Initialize();
    // The key breaks ties, so functions with the same PorFunkce keep a steady order.
    m_pFunkce->SetSort(QStringLiteral("PorFunkce, nFunkce"));
}

void CRsOrgStrukt::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearComputedFields();
}

void CRsOrgStrukt::ClearComputedFields()
{
    m_varNazOrgStruktTree.clear();
    m_varPrijmeniFull.clear();
    m_varFunkce.clear();
}

void CRsOrgStrukt::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end test, so that moving past the last row leaves no texts of the
    // previous one.
    ClearComputedFields();
    if (IsEOF())
        return;
    // The parent lookup has columns of the same names, so the unit's own are read by qualified
    // name.
    const QString source = GetSourceName() + QLatin1Char('.');
    QStringList person;
    for (const char* column : {"Prijmeni", "Jmeno", "TitulPred", "TitulZa"})
        person << GetFieldTextByName(QLatin1String(column));
    // A key of 0 makes Compute skip the functions; it is passed when the recordset is select-list
    // only, where the first column is not read as the key.
    Compute(GetFieldTextByName(source + QStringLiteral("NazOrgStrukt")),
            GetFieldTextByName(source + QStringLiteral("WbsOrgStrukt")), person,
            IsSelectListOnly() ? 0 : TextToLong(GetFieldText(0, true, true)));
}

// The parts of the person's name are not members here, so four empty texts are passed and the full
// name comes out empty.
void CRsOrgStrukt::CalculateFields()
{
    Compute(m_strNazOrgStrukt, m_strWbsOrgStrukt, QStringList(4), m_nOrgStrukt);
}

// The person list must hold four parts in this order: surname, first name, title before, title
// after. Compute indexes them without checking the size.
void CRsOrgStrukt::Compute(const QString& name, const QString& outline, const QStringList& person, long key)
{
    m_varNazOrgStruktTree = TreeName(name, outline, m_nIndentWidth);
    // Surname and first name, then the titles: "Novák Jan, Ing., Ph.D.".
    m_varPrijmeniFull = person[0];
    for (int part = 1; part < 4; ++part) {
        if (person[part].isEmpty())
            continue;
        // No separator is put before the first part present: with an empty surname, "Jan" and
        // "Ing." give "Jan, Ing.".
        if (!m_varPrijmeniFull.isEmpty())
            m_varPrijmeniFull += part == 1 ? QStringLiteral(" ") : QStringLiteral(", ");
        m_varPrijmeniFull += person[part];
    }
    m_varFunkce.clear();
    if (!m_pFunkce || key <= 0 || key == kPseudoNullLong)
        return;
    // One helper recordset serves every row, so it is closed before it gets the filter of the next
    // unit.
    if (m_pFunkce->IsOpen())
        m_pFunkce->Close();
    m_pFunkce->SetFilter(SqlKeyTerm(QStringLiteral("nOrgStrukt"), QLatin1StringView(" = "), key));
    if (!m_pFunkce->Open())
        return;
    QStringList lines;
    for (; !m_pFunkce->IsEOF(); m_pFunkce->MoveNextRow())
        lines << QStringLiteral("- ") + m_pFunkce->GetFieldTextByName(QStringLiteral("NazFunkce"));
    m_varFunkce = lines.join(QLatin1Char('\n'));
    m_pFunkce->Close();
}

void CRsOrgStrukt::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Without a positive default the organisation stays as the base class left it.
    if (m_nDefaultOrg > 0)
        m_nOrg = m_nDefaultOrg;
}

// Makes the root of the row's organisation its parent, and creates that root when there is none.
// Returns false, with the parent unchanged, when the organisation is not set or a database step
// fails.
bool CRsOrgStrukt::AttachToRootUnit()
{
    if (m_nOrg == 0 || m_nOrg == kPseudoNullLong)
        return false;
    CRsOrgStrukt roots(GetDatabase());
    roots.InitializeWithoutLookups();
    roots.SetFilter(SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), m_nOrg) +
                    QStringLiteral(" AND nOrgStruktVys IS NULL"));
    if (!roots.Open())
        return false;
    if (roots.IsEOF()) {
        roots.AddNew();
        roots.m_strNazOrgStrukt = kRootUnitName;
        roots.m_nOrg = m_nOrg;
        if (!roots.Update())
            return false;
        // The new root is read back through the same filter, so that its key is taken from the
        // stored row.
        roots.Close();
        if (!roots.Open() || roots.IsEOF())
            return false;
    }
    m_nOrgStruktVys = roots.m_nOrgStrukt;
    // A parent the row had cleared is written after all.
    SetFieldNull(&m_nOrgStruktVys, false);
    return true;
}

// A copy does not keep its old place in the tree: its parent is cleared and BeforeWrite hangs it
// under the root, even if the source unit lay deeper.
void CRsOrgStrukt::ResetIdentity()
{
    // The copy stays in its organisation, whose root it is hung under.
    const long org = m_nOrg;
    CRsBase::ResetIdentity();
    // A unit that a pasted row refers to stays the unit it is.
    if (GetMaster())
        return;
    // The base reset may have changed the organisation. It is put back because AttachToRootUnit
    // finds the root by it.
    if (m_nOrg != org) {
        m_nOrg = org;
        if (IsOpen())
            SetFieldNull(&m_nOrg, false);
    }
    m_nOrgStruktVys = kPseudoNullLong;
    m_bAttachOnWrite = true;
}

// Takes the parent of a stored unit with the same organisation and name, but only if none of that
// name lies directly under a root. With root 1, same-named units under parents 7 and 9 give the
// parent of the unit with the lower key; if one lies under 1, the result is false and the caller
// attaches to the root.
bool CRsOrgStrukt::TakeParentOfNamedUnit()
{
    if (m_nOrg == 0 || m_nOrg == kPseudoNullLong || m_strNazOrgStrukt.isEmpty())
        return false;
    const QString organisation = SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), m_nOrg);
    CRsOrgStrukt units(GetDatabase());
    units.InitializeWithoutLookups();
    units.SetFilter(organisation + QStringLiteral(" AND ") +
                    SqlTextEquals(QStringLiteral("NazOrgStrukt"), m_strNazOrgStrukt));
    // Sorting by key makes the choice repeatable: parents.front() belongs to the unit with the
    // lowest key.
    units.SetSort(QStringLiteral("nOrgStrukt"));
    if (!units.Open())
        return false;
    std::vector<long> parents;
    for (; !units.IsEOF(); units.MoveNextRow()) {
        // A root of the same name has no parent to offer.
        if (units.HasNoParent())
            continue;
        parents.push_back(units.m_nOrgStruktVys);
    }
    units.Close();
    if (parents.empty())
        return false;
    units.SetFilter(organisation + QStringLiteral(" AND nOrgStruktVys IS NULL"));
    if (!units.Open())
        return false;
    std::vector<long> roots;
    for (; !units.IsEOF(); units.MoveNextRow())
        roots.push_back(units.m_nOrgStrukt);
    units.Close();
    // A unit of the name right under the root is the one the root finds.
    if (std::ranges::any_of(parents, [&](long parent) { return std::ranges::find(roots, parent) != roots.end(); }))
        return false;
    m_nOrgStruktVys = parents.front();
    SetFieldNull(&m_nOrgStruktVys, false);
    return true;
}

// TakeParentOfNamedUnit sets the parent itself when it succeeds, so it is tested last, and the
// root is sought or made only after it returns false.
void CRsOrgStrukt::BeforeLookupSave()
{
    CRsBase::BeforeLookupSave();
    // As a lookup the unit is saved even when no root can be found or made; a typed name that only a unit deeper in
    // the organisation holds is that unit, found under its own parent.
    if (m_bAutoRootUnit && HasNoParent() && !TakeParentOfNamedUnit())
        AttachToRootUnit();
}

// Rows used as a lookup of a master, rows that have a parent, and rows for which neither switch is
// on are left as they are.
void CRsOrgStrukt::BeforeWrite()
{
    CRsBase::BeforeWrite();
    // Reset on each write, so that a refusal from an earlier attempt does not block a later one.
    m_bRootMissing = false;
    // A lookup attaches in BeforeLookupSave, which never refuses.
    if ((GetMaster() && IsUsed()) || !HasNoParent() || !(m_bAttachOnWrite || m_bAutoRootUnit))
        return;
    // A pasted copy without a root is saved without a parent, unless the rule asks for one.
    m_bRootMissing = !AttachToRootUnit() && m_bAutoRootUnit;
}

// BeforeWrite returns nothing, so its refusal arrives here through m_bRootMissing; it has to run
// before this check.
bool CRsOrgStrukt::BeforeSave()
{
    return !m_bRootMissing && CRsBase::BeforeSave();
}

// A name is unique among units with the same node, organisation and parent, so it may recur under
// another parent. The parent must therefore be settled before the key is used for a search.
void CRsOrgStrukt::DefineUniqueKey()
{
    const auto underParent = [this](QString* text, const QString& column) {
        CZyrUniqFilter unique(this);
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        unique.AddKey(&m_nOrg, QStringLiteral("nOrg"), true);
        unique.AddKey(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"), true);
        unique.AddText(text, column);
        AddUniqueFilter(unique);
    };
    underParent(&m_strNazOrgStrukt, QStringLiteral("NazOrgStrukt"));
    // The code gets a separate filter with the same scope, so name and code must each be unique by
    // themselves, not just as a pair.
    if (m_bCodeUnique && !IsCollectingUnique())
        underParent(&m_strIdeOrgStrukt, QStringLiteral("IdeOrgStrukt"));
}

// The base constructor already binds nAdresy; this class adds only the lookup that joins the
// address through it.
CRsOrgStruktAdresy::CRsOrgStruktAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
}
