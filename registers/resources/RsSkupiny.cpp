/*
 * Handles groups of resources and the texts shown beside them. When a row is loaded, the member
 * texts are cleared and rebuilt: names from the joined person, contacts from a second recordset
 * opened for the person and then for the workplace, and code texts from the code lists. The
 * resource counts follow a separate path through CalculateFields and run only when asked for. On
 * saving, a missing identifier is generated first and a missing name is then made from it.
 */
#include "registers/resources/RsSkupiny.h"

#include "codelists/NodeIdentifier.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/KodEnums.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

// Concerns fetching only: the loops over the contacts run to the end of the recordset, so it does
// not limit how many are shown.
constexpr long kContactsRowset = 5;

} // namespace

CRsSkupiny::CRsSkupiny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Skupiny"));
    // A group is picked on a resource, never created from it.
    SetLookupPolicy(EZyrLookupPolicy::Find);
    AddKeyColumn(QStringLiteral("nSkupiny"), &m_nSkupiny);
    AddGuidColumn(QStringLiteral("gSkupiny"), &m_gSkupiny);
    AddColumn(QStringLiteral("nTypuSkupiny"), &m_nTypuSkupiny);
    AddColumn(QStringLiteral("IdeSkupiny"), &m_strIdeSkupiny);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeSkupiny"));
    SetIdentifierColumn(QStringLiteral("IdeSkupiny"));
    AddColumn(QStringLiteral("NazSkupiny"), &m_strNazSkupiny);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nDocPopSkupiny"), &m_nDocPopSkupiny);
    // The columns named with the two name variables follow the order of composition: first name
    // before surname here, the reverse in the next.
    AddVariable(QStringLiteral("varJmenoPlne"), &m_varJmenoPlne, QStringLiteral("Osoby.Jmeno, Osoby.Prijmeni"));
    AddVariable(QStringLiteral("varPrijmeniPlne"), &m_varPrijmeniPlne, QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno"));
    AddVariable(QStringLiteral("varEmail"), &m_varEmail);
    AddVariable(QStringLiteral("varMobil"), &m_varMobil);
    AddVariable(QStringLiteral("varKrizovy"), &m_varKrizovy);
    AddVariable(QStringLiteral("varEvak"), &m_varEvak);
    AddVariable(QStringLiteral("varTelefonPrace"), &m_varTelefonPrace);
    AddVariable(QStringLiteral("varTelefonAdresaTrv"), &m_varTelefonAdresaTrv);
    AddVariable(QStringLiteral("varTelefonAdresaPrech"), &m_varTelefonAdresaPrech);
    AddVariable(QStringLiteral("varFax"), &m_varFax);
    AddVariable(QStringLiteral("varPracovSpojeFullLine"), &m_varPracovSpojeFullLine);
    AddVariable(QStringLiteral("varNazIdeSkupiny"), &m_varNazIdeSkupiny);
    AddVariable(QStringLiteral("varMnoStavZdrojeSily"), &m_varMnoStavZdrojeSily);
    AddVariable(QStringLiteral("varMnoStavZdrojeProstr"), &m_varMnoStavZdrojeProstr);
    AddVariable(QStringLiteral("varMnoStavZdrojeSluzby"), &m_varMnoStavZdrojeSluzby);
    AddVariable(QStringLiteral("varKodBezpProv"), &m_varKodBezpProv, QStringLiteral("KodBezpProv"));
    AddVariable(QStringLiteral("varKodBezpPouc"), &m_varKodBezpPouc, QStringLiteral("KodBezpPouc"));
    AddVariable(QStringLiteral("varKodZvlSku"), &m_varKodZvlSku, QStringLiteral("KodZvlSku"));
    m_pDocPopSkupiny =
        AddLookup(&m_nDocPopSkupiny, QStringLiteral("nDocPopSkupiny"), std::make_unique<CRsDoc>(pDatabase));
    m_pTypySkupiny =
        AddLookup(&m_nTypuSkupiny, QStringLiteral("nTypuSkupiny"), std::make_unique<CRsTypySkupiny>(pDatabase));
    m_pTypySkupiny->SetSourceName(QStringLiteral("TypySkupiny"));
}

// Defaulted here, where CRsSpoje is a complete type, as destroying m_pSpoje requires.
CRsSkupiny::~CRsSkupiny() = default;

void CRsSkupiny::ClearLookupText()
{
    m_strIdeSkupiny.clear();
    m_strNazSkupiny.clear();
}

void CRsSkupiny::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Opening clears the member texts and the counts alike, so nothing of an earlier result
    // remains.
    ClearMemberTexts();
    ClearComputedFields();
}

void CRsSkupiny::ClearMemberTexts()
{
    // The contact and name texts are built by appending, so each must start empty or one row's
    // values would run on into the next.
    for (QString* text :
         {&m_varJmenoPlne, &m_varPrijmeniPlne, &m_varEmail, &m_varMobil, &m_varKrizovy, &m_varEvak, &m_varTelefonPrace,
          &m_varTelefonAdresaTrv, &m_varTelefonAdresaPrech, &m_varFax, &m_varPracovSpojeFullLine, &m_varNazIdeSkupiny,
          &m_varKodBezpProv, &m_varKodBezpPouc, &m_varKodZvlSku})
        text->clear();
}

void CRsSkupiny::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // The counts are the computed values' own: the row change that follows them keeps them.
    ClearMemberTexts();
    if (IsEOF())
        return;
    // The member's person and workplace as the members list fetches them.
    const QString person = GetFieldTextByName(QStringLiteral("Osoby.nOsoby"), true);
    // A row without a person keeps empty names and personal contacts, and no contacts are queried
    // for it.
    if (!person.isEmpty()) {
        ComposeMemberNames();
        ReadPersonContacts(person);
    }
    const QString workplace = GetFieldTextByName(QStringLiteral("Pracov.nPracov"), true);
    if (!workplace.isEmpty())
        ReadWorkplaceContacts(workplace);
    // A group named "Alfa" with the identifier "12" is shown as "Alfa (12)".
    m_varNazIdeSkupiny = GetFieldTextByName(QStringLiteral("NazSkupiny")) + QStringLiteral(" (") +
                         GetFieldTextByName(QStringLiteral("IdeSkupiny")) + QStringLiteral(")");
    // The code list is a generic parameter because each column has its own class. An empty code is
    // caught before the conversion, so it is never looked up as a number.
    const auto code = [this](const char* column, auto codes) {
        const QString text = GetFieldTextByName(QLatin1String(column), true, true);
        return text.isEmpty() ? QString() : codes.CodeListTextAt(TextToLong(text));
    };
    m_varKodBezpProv = code("KodBezpProv", CKodBezpProv());
    m_varKodBezpPouc = code("KodBezpPouc", CKodBezpPouc());
    m_varKodZvlSku = code("KodZvlSku", CKodZvlSku());
}

void CRsSkupiny::ComposeMemberNames()
{
    const auto part = [this](const char* column) {
        return GetFieldTextByName(QStringLiteral("Osoby.") + QLatin1String(column), true, true);
    };
    const QString before = part("TitulPred");
    const QString first = part("Jmeno");
    const QString surname = part("Prijmeni");
    const QString after = part("TitulZa");
    // Each separator is passed with the part that follows it. With "Ing.", "Jana", "Nová" and
    // "Ph.D." the first call gives "Ing. Jana Nová, Ph.D." and the second "Ing. Nová Jana, Ph.D."
    const auto compose = [&before, &after](QString& text, const QString& second, const QString& third) {
        AppendTextPart(text, u"", before);
        AppendTextPart(text, u" ", second);
        AppendTextPart(text, u" ", third);
        AppendTextPart(text, u", ", after);
    };
    compose(m_varJmenoPlne, first, surname);
    compose(m_varPrijmeniPlne, surname, first);
}

bool CRsSkupiny::OpenContacts(const QString& ownerColumn, const QString& key)
{
    // The recordset is set up on first use and kept; later rows, and both kinds of owner, change
    // only its filter.
    if (!m_pSpoje) {
        m_pSpoje = std::make_unique<CRsSpoje>(GetDatabase());
        // These are the columns the two reading loops ask for; one that reads a further column
        // should have it added here.
        m_pSpoje->SetMultiFetch(kContactsRowset,
                                QStringLiteral("nTypuSpoje, JeAdresyPrech, JeAdresyTrv, JeHlavni, JeEvak, KodSpoje, "
                                               "JeKrizovy"));
        m_pSpoje->InitializeWithoutLookups();
        // This order is also the order in which several numbers are joined in one text.
        m_pSpoje->SetSort(QStringLiteral("PorCisSpoje"));
    }
    // The recordset still open from an earlier owner is closed before its filter changes.
    if (m_pSpoje->IsOpen())
        m_pSpoje->Close();
    // The key as a number, whatever text the row gave.
    m_pSpoje->SetFilter(ownerColumn + QStringLiteral(" = ") + QString::number(TextToLong(key)));
    // On false the callers return at once and their texts stay empty.
    return m_pSpoje->Open();
}

void CRsSkupiny::ReadPersonContacts(const QString& person)
{
    if (!OpenContacts(QStringLiteral("nOsoby"), person))
        return;
    CZyrDatabase* database = GetDatabase();
    // The kinds are identified by GUID, while the rows hold keys of this database, so the keys are
    // fetched once before the loop.
    const long mobile = database->GetTypeKey(CRsSpoje::kMobilGuid);
    const long email = database->GetTypeKey(CRsSpoje::kEmailGuid);
    const long fax = database->GetTypeKey(CRsSpoje::kFaxGuid);
    const long telephone = database->GetTypeKey(CRsSpoje::kTelefonGuid);
    const QString yes = QStringLiteral("A");
    for (; !m_pSpoje->IsEOF(); m_pSpoje->MoveNextRow()) {
        const auto field = [this](const char* name) {
            return m_pSpoje->GetFieldTextByName(QLatin1String(name), true, true);
        };
        const long kind = TextToLong(field("nTypuSpoje"));
        const QString number = field("KodSpoje");
        const auto add = [&number](QString& text) { AppendTextPart(text, u", ", number); };
        // Sorting by kind and sorting by purpose are independent, so one contact may enter two
        // texts: a crisis mobile goes to both varMobil and varKrizovy.
        if (kind == mobile)
            add(m_varMobil);
        else if (kind == email)
            add(m_varEmail);
        else if (kind == fax)
            add(m_varFax);
        // A crisis contact, else a main one by where it reaches the person.
        if (field("JeKrizovy") == yes) {
            // Crisis takes precedence: a contact marked both crisis and main is not listed among
            // the main ones.
            add(m_varKrizovy);
        } else if (field("JeHlavni") == yes) {
            // The first matching place wins, so a number marked for both evacuation and the
            // permanent address appears only in varEvak. Without a place, only a telephone is
            // taken, as the work number; a main e-mail remains in varEmail alone.
            if (field("JeEvak") == yes)
                add(m_varEvak);
            else if (field("JeAdresyTrv") == yes)
                add(m_varTelefonAdresaTrv);
            else if (field("JeAdresyPrech") == yes)
                add(m_varTelefonAdresaPrech);
            else if (kind == telephone)
                add(m_varTelefonPrace);
        }
    }
    m_pSpoje->Close();
}

void CRsSkupiny::ReadWorkplaceContacts(const QString& workplace)
{
    if (!OpenContacts(QStringLiteral("nPracov"), workplace))
        return;
    const long mobile = GetDatabase()->GetTypeKey(CRsSpoje::kMobilGuid);
    const long telephone = GetDatabase()->GetTypeKey(CRsSpoje::kTelefonGuid);
    // Only mobiles and telephones are taken from the workplace; other kinds are passed over.
    for (; !m_pSpoje->IsEOF(); m_pSpoje->MoveNextRow()) {
        const long kind = TextToLong(m_pSpoje->GetFieldTextByName(QStringLiteral("nTypuSpoje"), true, true));
        const QString number = m_pSpoje->GetFieldTextByName(QStringLiteral("KodSpoje"), true, true);
        // Mobile 111 followed by telephone 222 gives "mob: 111, " and, on the next line, "tel:
        // 222".
        if (kind == mobile)
            AppendTextPart(m_varPracovSpojeFullLine, u", \n", QStringLiteral("mob: ") + number);
        else if (kind == telephone)
            AppendTextPart(m_varPracovSpojeFullLine, u", \n", QStringLiteral("tel: ") + number);
    }
    m_pSpoje->Close();
}

void CRsSkupiny::ClearComputedFields()
{
    m_varMnoStavZdrojeSily.clear();
    m_varMnoStavZdrojeProstr.clear();
    m_varMnoStavZdrojeSluzby.clear();
}

void CRsSkupiny::CalculateFields()
{
    ClearComputedFields();
    // With counting off the texts stay empty, not "0", and the three queries are spared.
    if (!m_bCalcResourceCounts)
        return;
    CRsAnZdroje resources(GetDatabase());
    const auto count = [this, &resources](long kind, QString& text) {
        const long n = resources.CountWhere(QStringLiteral("nSkupiny = ") + QString::number(m_nSkupiny) +
                                            QStringLiteral(" AND KodTypu = ") + QString::number(kind));
        // Zero is a real count and is shown as "0"; a negative result leaves the text empty.
        if (n >= 0)
            text = QString::number(n);
    };
    count(CRsAnZdroje::kForces, m_varMnoStavZdrojeSily);
    count(CRsAnZdroje::kMeans, m_varMnoStavZdrojeProstr);
    count(CRsAnZdroje::kServices, m_varMnoStavZdrojeSluzby);
}

void CRsSkupiny::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // The presets come after the base's defaults so that they win; an empty preset leaves the
    // value as it was.
    if (!m_strPresetNazSkupiny.isEmpty())
        m_strNazSkupiny = m_strPresetNazSkupiny;
    if (!m_strPresetIdeSkupiny.isEmpty())
        m_strIdeSkupiny = m_strPresetIdeSkupiny;
}

bool CRsSkupiny::BeforeSave()
{
    // Nothing is numbered or named when the base refuses the save.
    if (!CRsBase::BeforeSave())
        return false;
    // The identifier continues the numbering of the node's groups.
    if (m_strIdeSkupiny.isEmpty())
        m_strIdeSkupiny = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeSkupiny"));
    // Has to follow the numbering, because the name is built from the identifier: "12" gives
    // "Skupina 12". If there is still no identifier, the name stays empty too.
    if (m_strNazSkupiny.isEmpty() && !m_strIdeSkupiny.isEmpty())
        m_strNazSkupiny = QStringLiteral("Skupina ") + m_strIdeSkupiny;
    return true;
}

void CRsSkupiny::DefineUniqueKey()
{
    // The base's keys are defined in every case; the name is added only when neither condition
    // below holds.
    CRsBase::DefineUniqueKey();
    if (m_bIdentifierKeyOnly || IsCollectingUnique())
        return;
    // The name gets a filter of its own, so a repeated name in a node is a duplicate even if the
    // identifiers differ. In another node the same name is free.
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazSkupiny, QStringLiteral("NazSkupiny"));
    AddUniqueFilter(name);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSkupiny::CreateTransfer()
{
    // No owner or parent is named, unlike for the rows that depend on a catalogue item: a group is
    // transferred in its own right.
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.merges = true});
}
