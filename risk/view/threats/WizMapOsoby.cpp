/*
 * Collects which persons are to be listed and which crisis management group receives them, then
 * hands the answers to the command that does the work. The path starts at the persons page and the
 * group choice; from there a new group leads to the name page and its Finish, while an existing
 * one leads through the search criteria to the list of matches. The pages branch by returning the
 * dialog id of the page to show. Each page keeps its answers in its own members, the list page
 * reads the criteria through a reference to the query page, and Ask copies the results out after
 * the modal run. RunFrom passes Ask to the command as a callback.
 */
#include "risk/view/threats/WizMapOsoby.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/groups/SkupinyList.h"
#include "risk/threats/TrWizMapOsoby.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The radio buttons of a choice page have consecutive ids from here, so choice i is the control
// kFirst + i. Both choice pages use the same three ids, each looking them up through its own
// GetControl.
constexpr int kFirst = kWizMapOsobyFirstChoice;

// Creates the combo box empty; CWizMapOsobyQuery::OnInitDialog adds the group types.
QWidget* TypeField(const CZyrControlDecl&)
{
    return new QComboBox;
}

CZyrControlDecl Choice(int i, const char* label)
{
    return {.id = kFirst + i, .field = ZyrRadioField, .label = label, .fill = EZyrFill::Row};
}

CZyrControlDecl Text(const char* label)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = label};
}

// The index given to Choice, not the label, is what leaves the wizard as choice.persons, so
// reordering these lines with new indexes changes the meaning of the answer.
const CZyrFormDecl kTypDeclaration{
    .templateId = CWizMapOsobyTyp::kDialog,
    .controls = {Text("Bude vytvořen seznam osob bydlících a/nebo pracujících v budovách či areálech umístěných ve "
                      "vybrané mapové ploše."),
                 Text("Vytvořený seznam osob bude uložen do vybrané skupiny krizového řízení."),
                 Text("Zvolte, které osoby mají být zahrnuty do seznamu:"), Choice(0, "Bydlící osoby"),
                 Choice(1, "Pracující osoby"), Choice(2, "Bydlící i pracující osoby")},
};

// The indexes carry logic here: OnWizardNext compares the checked one with
// SMapOsobyChoice::kNewGroup to pick the next page, and Ask passes it on as choice.group.
const CZyrFormDecl kSelDeclaration{
    .templateId = CWizMapOsobySel::kDialog,
    .controls = {Text("Zvolte způsob výběru skupiny krizového řízení:"),
                 Choice(0, "Vytvořit novou skupinu krizového řízení"),
                 Choice(1, "Vyhledat skupinu krizového řízení a přepsat ji"),
                 Choice(2, "Vyhledat skupinu krizového řízení a přidat k ní")},
};

const CZyrFormDecl kQueryDeclaration{
    .templateId = CWizMapOsobyQuery::kDialog,
    .controls = {Text("Zvolte údaje pro vyhledání skupiny krizového řízení:"),
                 {.id = kNazSkupiny, .field = ZyrEditField, .label = "Název skupiny:"},
                 {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny:"},
                 {.id = kTypSkupiny, .field = TypeField, .label = "Typ skupiny:"},
                 {.id = kPozn, .field = ZyrEditField, .label = "Poznámka:"}},
};

// Only the name is marked as required, which ValidateDeclaredRequired picks up from this
// declaration; the identifier may stay blank.
const CZyrFormDecl kAddDeclaration{
    .templateId = CWizMapOsobyAdd::kDialog,
    .controls = {Text("Vyplňte základní údaje pro novou skupinu krizového řízení:"),
                 {.id = kNazSkupiny, .field = ZyrEditField, .label = "Název skupiny:", .required = kCapNazSkupiny},
                 {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Ident. skupiny:"}},
};

// The list takes the place of its control.
const CZyrFormDecl kListDeclaration{
    .templateId = CWizMapOsobyList::kDialog,
    .controls = {Text("Vyberte jednu skupinu krizového řízení z nalezených skupin:"),
                 {.id = kListWizMapOsoby, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight}},
};

// Gives an empty text for a control that is missing or is not a line edit. Trimming makes a field
// of blanks count as not filled in, so it adds no search condition.
QString EditText(const QWidget* page, int id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(ZyrFindControl(page, id));
    return edit ? edit->text().trimmed() : QString();
}

void SetEditText(const QWidget* page, int id, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(page, id)))
        edit->setText(text);
}

// Without the parameter object the node is 0, and the group filters then compare nUzlu with 0.
long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

void SetButtons(CZyrPropertyPageEx& page, int buttons)
{
    if (CZyrPropertySheetEx* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

// Whether a group of the own node has the text in the column; a group that cannot be read counts
// as one, so that the wizard does not go on unchecked.
bool GroupExists(const char* column, const QString& text)
{
    CRsSkupiny groups;
    groups.InitializeWithoutLookups();
    // The text is turned into an SQL literal, but the column goes into the condition as it stands,
    // so callers must pass a fixed column name and never user input.
    groups.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), OwnNode()),
                            QLatin1String(column) + QStringLiteral(" = ") + SqlTextLiteral(text)));
    if (!groups.Open())
        return true;
    const bool exists = !groups.IsEOF();
    groups.Close();
    return exists;
}

} // namespace

// ---- The pages of three choices.

CWizMapOsobyChoicePage::CWizMapOsobyChoicePage(const CZyrFormDecl& declaration, int nSubtitleId)
    : CZyrPropertyPageEx(declaration, 0, kStrMapOsobyTitle, nSubtitleId)
{
    Choice(0)->setChecked(true);
}

QRadioButton* CWizMapOsobyChoicePage::Choice(int i) const
{
    // The cast is unchecked, so a declaration given to this class must contain radio fields with
    // the ids kFirst to kFirst + 2.
    return static_cast<QRadioButton*>(GetControl(kFirst + i));
}

void CWizMapOsobyChoicePage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    // The flag gives the direction: false puts the member on the screen, true reads the screen
    // into the member.
    if (!pDX->m_bSaveAndValidate) {
        Choice(m_nChoice)->setChecked(true);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (Choice(i)->isChecked())
            m_nChoice = i;
    }
}

CWizMapOsobyTyp::CWizMapOsobyTyp() : CWizMapOsobyChoicePage(kTypDeclaration, kStrMapOsobyTyp) {}

bool CWizMapOsobyTyp::OnSetActive()
{
    // The first page has nothing to go back to. It does not override OnWizardNext, so the base
    // class decides which page follows.
    SetButtons(*this, CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

CWizMapOsobySel::CWizMapOsobySel() : CWizMapOsobyChoicePage(kSelDeclaration, kStrMapOsobySel) {}

bool CWizMapOsobySel::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapOsobySel::OnWizardNext()
{
    // The branch below depends on the current choice, so the radio buttons are read here directly
    // instead of counting on an earlier data exchange. With kNewGroup checked the result is 8617,
    // the name page; either of the other two gives 8615, the search page.
    for (int i = 0; i < 3; ++i) {
        if (Choice(i)->isChecked())
            m_nChoice = i;
    }
    return m_nChoice == SMapOsobyChoice::kNewGroup ? CWizMapOsobyAdd::kDialog : CWizMapOsobyQuery::kDialog;
}

// ---- The group search.

CWizMapOsobyQuery::CWizMapOsobyQuery() : CZyrPropertyPageEx(kQueryDeclaration, 0, kStrMapOsobyTitle, kStrMapOsobyQuery)
{
}

QComboBox* CWizMapOsobyQuery::Type() const
{
    return static_cast<QComboBox*>(GetControl(kTypSkupiny));
}

bool CWizMapOsobyQuery::OnInitDialog()
{
    // The blank entry with key 0 stands for any type and is there even when the types cannot be
    // read; the search then simply has no type condition.
    Type()->addItem(QString(), QVariant::fromValue(0L));
    CRsTypySkupiny types;
    types.InitializeWithoutLookups();
    if (types.Open()) {
        for (; !types.IsEOF(); types.MoveNext())
            Type()->addItem(types.m_strNazTypu, QVariant::fromValue(types.m_nTypu));
        types.Close();
    }
    // The base call comes after the filling, so that the stored type can be found among the
    // entries if the fields are loaded during it.
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizMapOsobyQuery::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapOsobyQuery::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapOsobySel::kDialog;
}

int CWizMapOsobyQuery::OnWizardNext()
{
    // Names the list page outright, because the page for a new group lies between the two in the
    // order of AddPages.
    return CWizMapOsobyList::kDialog;
}

void CWizMapOsobyQuery::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    // One table pairs each field with its member and serves both directions, so a new text
    // criterion needs one entry here and a term in BuildQueryCondition.
    const std::pair<int, QString*> texts[] = {
        {kNazSkupiny, &m_strNazSkupiny}, {kIdeSkupiny, &m_strIdeSkupiny}, {kPozn, &m_strPozn}};
    if (!pDX->m_bSaveAndValidate) {
        for (const auto& [id, text] : texts)
            SetEditText(this, id, *text);
        // findData returns -1 for a key that is not among the entries; max turns this into 0, the
        // blank entry.
        Type()->setCurrentIndex(std::max(0, Type()->findData(QVariant::fromValue(m_nTypuSkupiny))));
        return;
    }
    for (const auto& [id, text] : texts)
        *text = EditText(this, id);
    m_nTypuSkupiny = Type()->currentData().toLongLong();
}

QString CWizMapOsobyQuery::BuildQueryCondition() const
{
    // Joins a term for each criterion given. Column and text are both put in upper case, so case
    // does not matter: name "hasiči" with type 3 asks for groups whose upper-cased name contains
    // "HASIČI" and whose nTypuSkupiny is 3. The identifier has to begin with the text given, while
    // the name and the note may contain it anywhere.
    QString filter;
    const auto add = [&filter](const QString& term) { filter = SqlAnd(filter, term); };
    if (!m_strNazSkupiny.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Skupiny.NazSkupiny")), m_strNazSkupiny.toUpper(), EZyrLike::Contains));
    if (!m_strIdeSkupiny.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Skupiny.IdeSkupiny")), m_strIdeSkupiny.toUpper(), EZyrLike::Prefix));
    if (m_nTypuSkupiny > 0)
        add(SqlKeyTerm(QStringLiteral("Skupiny.nTypuSkupiny"), QLatin1StringView(" = "), m_nTypuSkupiny));
    if (!m_strPozn.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Skupiny.Pozn")), m_strPozn.toUpper(), EZyrLike::Contains));
    return filter;
}

// ---- A new group.

CWizMapOsobyAdd::CWizMapOsobyAdd() : CZyrPropertyPageEx(kAddDeclaration, 0, kStrMapOsobyTitle, kStrMapOsobyAdd) {}

bool CWizMapOsobyAdd::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapOsobyAdd::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    // The page added just before this one is the search page, which is not on the path to a new
    // group, so Back names the group choice explicitly.
    return CWizMapOsobySel::kDialog;
}

void CWizMapOsobyAdd::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        SetEditText(this, kNazSkupiny, m_strNazSkupiny);
        SetEditText(this, kIdeSkupiny, m_strIdeSkupiny);
        return;
    }
    m_strNazSkupiny = EditText(this, kNazSkupiny);
    m_strIdeSkupiny = EditText(this, kIdeSkupiny);
    ValidateDeclaredRequired(pDX, kAddDeclaration.controls);
}

bool CWizMapOsobyAdd::OnWizardFinish()
{
    // The checks below use the members, not the fields, so DoDataExchange must have saved the page
    // by then. Returning false keeps the wizard open for a correction.
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    if (GroupExists("NazSkupiny", m_strNazSkupiny)) {
        ZyrWarn(QStringLiteral("Název skupiny '") + ZyrQuotedValue(m_strNazSkupiny) +
                QStringLiteral("' již existuje, zvolte prosím jiný název !"));
        return false;
    }
    // A blank identifier is not checked, so several groups may be without one.
    if (!m_strIdeSkupiny.isEmpty() && GroupExists("IdeSkupiny", m_strIdeSkupiny)) {
        ZyrWarn(QStringLiteral("Ident. skupiny '") + ZyrQuotedValue(m_strIdeSkupiny) +
                QStringLiteral("' již existuje, zvolte prosím jiný identifikátor !"));
        return false;
    }
    return true;
}

// ---- The groups found.

CWizMapOsobyList::CWizMapOsobyList(const CWizMapOsobyQuery& query)
    : CZyrPickRowPage(kListDeclaration, kStrMapOsobyTitle, kStrMapOsobyList, CWizMapOsobyQuery::kDialog),
      m_query(query), m_pGroups(std::make_unique<CRsSkupiny>()), m_pList(new CSkupinyList), m_nOwnNode(OwnNode())
{
    // As a Qt child the list would be deleted by the widget base class, after m_pGroups is already
    // destroyed. The destructor therefore deletes it first; Qt then takes it off its parent, so it
    // is not deleted twice.
    m_pList->setParent(this);
    // Room for the list's columns.
    m_pList->setMinimumSize(640, 220);
    m_pList->SetRecordset(m_pGroups.get());
    m_pList->EmbedInForm(kListWizMapOsoby);
    // Puts the list where the declaration made a placeholder with this id.
    ZyrReplaceControl(m_pList, this, kListWizMapOsoby);
    SetPickList(m_pList);
}

CWizMapOsobyList::~CWizMapOsobyList()
{
    // The list goes before the rows it shows.
    delete m_pList;
}

bool CWizMapOsobyList::Requery()
{
    // The filter takes effect when the rows are opened, so an open set is closed first. The
    // criteria are read from the query page at each call, which lets the user go back, change them
    // and search again. The node condition stays even without criteria, so groups of other nodes
    // are not offered.
    if (m_pGroups->IsOpen())
        m_pGroups->Close();
    m_pGroups->SetFilter(
        SqlAnd(SqlKeyTerm(m_pGroups->GetSourceName() + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), m_nOwnNode),
               m_query.BuildQueryCondition()));
    return m_pGroups->Open();
}

// ---- The sheet.

CWizMapOsoby::CWizMapOsoby(QWidget* parent) : CZyrPropertySheetEx(kStrMapOsobyTitle, parent), m_list(m_query) {}

// Members are destroyed in reverse order of declaration, so m_list goes before m_query, to which
// it holds a reference. Keep m_query declared ahead of m_list.
CWizMapOsoby::~CWizMapOsoby() = default;

void CWizMapOsoby::AddPages()
{
    // The persons page does not name its successor, so the group choice has to come right after
    // it; the later pages are reached by their dialog ids.
    AddPage(&m_typ);
    AddPage(&m_sel);
    AddPage(&m_query);
    AddPage(&m_add);
    AddPage(&m_list);
}

bool CWizMapOsoby::Ask(QWidget* parent, SMapOsobyChoice& choice)
{
    CWizMapOsoby wizard(parent);
    wizard.AddPages();
    const int result = wizard.DoModal();
    if (result != kCmdWizFinish && result != IDOK)
        return false;
    // Everything is copied whichever path was taken, and a name typed before going back may still
    // be there. The group choice tells whether the name and identifier or the chosen key counts.
    choice.persons = wizard.m_typ.m_nChoice;
    choice.group = wizard.m_sel.m_nChoice;
    choice.name = wizard.m_add.m_strNazSkupiny;
    choice.ident = wizard.m_add.m_strIdeSkupiny;
    choice.chosen = wizard.m_list.GetChosenKey();
    return true;
}

bool CWizMapOsoby::RunFrom(CZyrRecordView& form, long nShp, long nOhrozeni)
{
    // The callback holds the form by reference, which is valid because the command lives only
    // within this call.
    CTrWizMapOsoby command(nShp, &form, [&form](SMapOsobyChoice& choice) { return Ask(&form, choice); });
    // A negative area key selects the threat as the source: nShp -1 with nOhrozeni 57 works from
    // threat 57, while nShp 12 leaves nOhrozeni unused.
    if (nShp < 0)
        command.SetThreat(nOhrozeni);
    if (!command.Execute())
        return false;
    // The group is set in the context before the document opens, so that the document can start
    // from it.
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(command.GetGroupKey());
    form.OpenDocument(kTplZdrojeSilyList, nullptr);
    return true;
}
