/*
 * Maps a task's requirement on a resource and computes the texts shown beside it. The texts are
 * built in two ways: OnRowChanged takes them from the fields of the row just read, CalculateFields
 * from the members of the attached task and resource, so a change of a rule usually concerns both.
 * Both find the task through GetTaskRecordset and share SetKindTexts and FullIdentifier. The task
 * is handled as a plain recordset, because its class belongs to another module.
 */
#include "registers/resources/RsAnHranyPoz.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/KodAnHranyPoz.h"
#include "registers/resources/ResourceDelete.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <algorithm>

namespace {

// A required quantity of means is shown with the decimals of a resource's quantities, the trailing
// zeros dropped; it is stored as text with ".".
constexpr int kQuantityDecimals = 5;

// The value of a long column of a recordset known only by its table; the pseudo-null without it.
long LongColumn(const CZyrRecordset& recordset, const QString& name)
{
    // The task's class is not known here, so the value is reached through the column list. The
    // type is checked before the cast, because the member pointer carries none; a column that is
    // not an integer or has no member counts as missing.
    const auto& columns = recordset.GetColumns();
    const auto column = std::find_if(columns.begin(), columns.end(), [&name](const CZyrColumn& c) {
        return c.name == name && c.type == EZyrColumnType::Integer && c.member;
    });
    return column == columns.end() ? kPseudoNullLong : *static_cast<const long*>(column->member);
}

long OwnNodeKey()
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    // Without parameters the own node is 0, so FullIdentifier then appends every node other than
    // 0.
    return parameters ? parameters->GetOwnNode() : 0;
}

} // namespace

CRsAnHranyPoz::CRsAnHranyPoz(CZyrDatabase* pDatabase) : CRsAnHranyPoz(pDatabase, true) {}

CRsAnHranyPoz::CRsAnHranyPoz(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnHranyPoz"));
    AddKeyColumn(QStringLiteral("nAnHranyPoz"), &m_nAnHranyPoz);
    AddGuidColumn(QStringLiteral("gAnHranyPoz"), &m_gAnHranyPoz);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Mno"), &m_strMno);
    AddColumn(QStringLiteral("JeZavCasMno"), &m_strJeZavCasMno);
    AddColumn(QStringLiteral("KodAnHranyPoz"), &m_nKodAnHranyPoz);
    AddColumn(QStringLiteral("CasAkt"), &m_nCasAkt);
    AddColumn(QStringLiteral("CasZpo"), &m_nCasZpo);
    AddColumn(QStringLiteral("CasRez"), &m_nCasRez);
    AddColumn(QStringLiteral("KodZasl"), &m_nKodZasl);
    AddColumn(QStringLiteral("KodStavu"), &m_nKodStavu);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddVariable(QStringLiteral("varNazPoz"), &m_varNazPoz, QStringLiteral("KodAnHranyPoz"));
    AddVariable(QStringLiteral("varNazChar"), &m_varNazChar);
    AddVariable(QStringLiteral("varIdeZdrojeFull"), &m_varIdeZdrojeFull, QStringLiteral("IdeAnZdroje"));
    AddVariable(QStringLiteral("varNazKodStavu"), &m_varNazKodStavu, QStringLiteral("KodStavu"));
    AddVariable(QStringLiteral("varNazKodZasl"), &m_varNazKodZasl, QStringLiteral("KodZasl"));
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
    SetFieldDecimals(QStringLiteral("Mno"), kQuantityDecimals);
    // Everything above is set in both cases; without lookups GetTaskRecordset can still find the
    // task as the master, while GetResourceRecordset gives null.
    if (!withLookups)
        return;
    CZyrDatabase* database = GetDatabase();
    // The task class is looked up by its table at run time. If that table is not registered,
    // m_pAnHrany stays unset, which GetTaskRecordset allows for.
    if (const CZyrRecordsetClass* tasks = database ? database->FindRecordsetClass(QStringLiteral("AnHrany")) : nullptr)
        m_pAnHrany = AddLookup(&m_nAnHrany, QStringLiteral("nAnHrany"), tasks->CreateObject(database));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}

CZyrRecordset* CRsAnHranyPoz::GetTaskRecordset() const
{
    // The master wins over the lookup, but only when it is a task: a requirement may also be the
    // detail of some other recordset, whose columns would mean something else.
    if (CZyrRecordset* owner = GetMaster(); owner && owner->GetDefaultSQL() == QStringLiteral("AnHrany"))
        return owner;
    return m_pAnHrany && m_pAnHrany->IsUsed() ? m_pAnHrany : nullptr;
}

CRsAnZdroje* CRsAnHranyPoz::GetResourceRecordset() const
{
    return m_pAnZdroje && m_pAnZdroje->IsUsed() ? m_pAnZdroje : nullptr;
}

void CRsAnHranyPoz::Delete()
{
    // The helper calls the base class versions by their qualified names, so it does not come back
    // into this override.
    DeleteResourceRow(*this);
}

QString CRsAnHranyPoz::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu požadavek na zdroj odstranit ?");
}

QString CRsAnHranyPoz::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání požadavku na zdroj !\n\n");
}

bool CRsAnHranyPoz::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    // The base copy must succeed first. SetCopyTargetTask has to be called before copying, because
    // otherwise the target is still 0.
    m_nAnHrany = m_nCopyTargetTask;
    return true;
}

void CRsAnHranyPoz::ClearLookupText()
{
    // A requirement has no typed name of its own, so clearing it means letting go of the resource.
    m_nAnZdroje = kPseudoNullLong;
}

void CRsAnHranyPoz::SetDefaultValues()
{
    // The base defaults run first, so the zeros below are what remains for these five columns.
    CRsBase::SetDefaultValues();
    m_nCasAkt = 0;
    m_nCasRez = 0;
    m_nCasZpo = 0;
    m_nKodStavu = 0;
    m_nKodZasl = 0;
}

void CRsAnHranyPoz::DefineUniqueKey()
{
    // All three keys are in one filter: a task may require many resources, and a resource may
    // serve many tasks, but each pair occurs once per node.
    CZyrUniqFilter requirement(this);
    requirement.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    requirement.AddKey(&m_nAnHrany, QStringLiteral("nAnHrany"), true);
    requirement.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(requirement);
}

void CRsAnHranyPoz::ClearComputedFields()
{
    for (QString* text : {&m_varNazPoz, &m_varNazChar, &m_varIdeZdrojeFull, &m_varNazKodStavu, &m_varNazKodZasl,
                          &m_varOsobyFullPrijmeni})
        text->clear();
}

QString CRsAnHranyPoz::FullIdentifier(const QString& identifier, const QString& node)
{
    // With own node 3, identifier "A12" of node 7 becomes "A12.7", while for node 3 or an empty
    // node it stays "A12".
    if (node.isEmpty() || CZyrRecordset::TextToLong(node) == OwnNodeKey())
        return identifier;
    return identifier + QLatin1Char('.') + node;
}

void CRsAnHranyPoz::SetKindTexts(long meansType, long taskKind, long code)
{
    // A code list is built for each row, because the wording of the same code changes with the
    // task and the means: code 0 reads "Dodávka" for a delivery and "Vytvoření" for another task.
    const CKodAnHranyPoz kinds(meansType, taskKind);
    m_varNazChar = kinds.GetKindText();
    m_varNazPoz = kinds.GetText(code);
}

void CRsAnHranyPoz::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end check, so past the last row no texts of the previous row
    // remain.
    ClearComputedFields();
    if (IsEOF())
        return;
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name)); };
    m_varOsobyFullPrijmeni =
        CRsOsoby::SurnameFirst(text("TitulPred"), text("Jmeno"), text("Prijmeni"), text("TitulZa"));
    CRsAnZdroje* resource = GetResourceRecordset();
    if (resource && GetTaskRecordset()) {
        // The resource class may be bound to means as a whole; otherwise the kind stored in the
        // row decides.
        const bool means = resource->IsProstr() || text("AnZdroje.KodTypu") == QString::number(CRsAnZdroje::kMeans);
        const QString type = means ? text("nTypuProstr") : QString();
        const QString taskKind = text("KodUkolu");
        const QString code = text("KodAnHranyPoz");
        // Without a task kind both texts stay empty. For a resource that is no means the type is
        // empty and is passed as 0, which CKodAnHranyPoz counts as a need, so the kind text is
        // "Kapacitní".
        if (!taskKind.isEmpty())
            SetKindTexts(type.isEmpty() ? 0 : TextToLong(type), TextToLong(taskKind),
                         code.isEmpty() ? kPseudoNullLong : TextToLong(code));
    }
    m_varIdeZdrojeFull = FullIdentifier(text("IdeAnZdroje"), text("AnZdroje.nUzlu"));
    // An empty field is a missing state, which must not be converted to a number and shown as a
    // state.
    if (const QString state = text("AnHranyPoz.KodStavu"); !state.isEmpty())
        m_varNazKodStavu = m_kodStavu.CodeListTextAt(TextToLong(state));
    if (const QString sending = text("AnHranyPoz.KodZasl"); !sending.isEmpty())
        m_varNazKodZasl = m_kodZasl.CodeListTextAt(TextToLong(sending));
}

void CRsAnHranyPoz::CalculateFields()
{
    // The person's name is cleared here but not filled again, since it comes only from the fields
    // of a read row.
    ClearComputedFields();
    CRsAnZdroje* resource = GetResourceRecordset();
    const CZyrRecordset* task = GetTaskRecordset();
    if (resource && task) {
        const bool means = resource->IsProstr() || resource->m_nKodTypu == CRsAnZdroje::kMeans;
        // As in OnRowChanged, 0 stands for a resource that is no means.
        const long type = means && resource->m_pProstr ? resource->m_pProstr->m_nTypuProstr : 0;
        // If the task has no KodUkolu column, the pseudo-null is passed; it is not a delivery, so
        // code 0 reads "Vytvoření".
        SetKindTexts(type, LongColumn(*task, QStringLiteral("KodUkolu")), m_nKodAnHranyPoz);
    }
    if (resource)
        m_varIdeZdrojeFull =
            FullIdentifier(resource->m_strIdeAnZdroje,
                           resource->m_nUzlu == kPseudoNullLong ? QString() : QString::number(resource->m_nUzlu));
    m_varNazKodZasl = m_kodZasl.CodeListTextAt(m_nKodZasl);
    m_varNazKodStavu = m_kodStavu.CodeListTextAt(m_nKodStavu);
}

// Quantities of forces are whole persons.
CRsAnHranyPozLong::CRsAnHranyPozLong(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase, withLookups)
{
    // Replaces the five decimals set by the base constructor, which has already run at this point.
    // MnoStav is covered too, so that a resource's stock shown beside the requirement is whole as
    // well.
    SetFieldDecimals(QStringLiteral("Mno"), 0);
    SetFieldDecimals(QStringLiteral("MnoStav"), 0);
}
