/*
 * Runs a wizard that decides which map object takes the drawn coordinates: a new one, or an
 * existing one found by a search. The mode page sends mode 0 to the name page and the other modes
 * to the criteria page, which leads on to the list. The pages keep their answers in members that
 * DoDataExchange fills from the controls. The list page holds references to the mode and criteria
 * pages and builds its SQL filter from their members at each requery, so those members must be
 * saved before the list is read.
 */
#include "maps/view/wizards/WizMapShp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/objects/ShpList.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Field widths in average characters, passed to EditField. They set how wide a field is at least,
// not how much text it accepts.
constexpr int kNameLength = 50;
constexpr int kIdentLength = 20;

// The kinds of map objects, shown and not changeable: the caller chose one with the drawing tool.
QWidget* KindField(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    for (long k : {kMapObjPoint, kMapObjSegment, kMapObjArea})
        combo->addItem(MapObjKindName(k), QVariant::fromValue(k));
    combo->setEnabled(false);
    return combo;
}

// Selects the row whose stored key equals the kind. A kind that is not in the list gives index -1,
// so nothing is selected, and BuildQueryCondition then leaves the kind out of the search.
void ShowKind(const QWidget* page, long kind)
{
    auto* combo = static_cast<QComboBox*>(ZyrFindControl(page, kKodMapObj));
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(kind)));
}

// Starts empty: the choices come from the database, so CWizMapShpQuery::OnInitDialog fills them.
QWidget* GroupField(const CZyrControlDecl&)
{
    return new QComboBox;
}

template <int Chars> QWidget* EditField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * Chars);
    return edit;
}

// Shared by the criteria and name pages. It must stay above both declarations, which copy it while
// the file's statics are initialised from top to bottom.
const CZyrControlDecl kKind{.id = kKodMapObj, .field = KindField, .label = "Typ mapového objektu:"};

// The button ids run on from kFirstMode in the order of the modes, so id kFirstMode + 2 is mode 2,
// which replaces the coordinates. Mode() relies on this, and a button added here also needs a
// higher kModeCount.
const CZyrFormDecl kSelDeclaration{
    .templateId = CWizMapShpSel::kDialog,
    .controls =
        {
            {.id = kFirstMode, .field = ZyrRadioField, .label = "Vytvořit nový mapový objekt", .fill = EZyrFill::Row},
            {.id = kFirstMode + 1,
             .field = ZyrRadioField,
             .label = "Vyhledat mapový objekt, který nemá souřadnice",
             .fill = EZyrFill::Row},
            {.id = kFirstMode + 2,
             .field = ZyrRadioField,
             .label = "Vyhledat mapový objekt a přepsat jeho souřadnice",
             .fill = EZyrFill::Row},
            {.id = kFirstMode + 3,
             .field = ZyrRadioField,
             .label = "Vyhledat mapový objekt a přidat k současným nové souřadnice",
             .fill = EZyrFill::Row},
        },
};

const CZyrFormDecl kQueryDeclaration{
    .templateId = CWizMapShpQuery::kDialog,
    .controls =
        {
            kKind,
            {.id = kNazShpSkup, .field = GroupField, .label = "Skupina mapových objektů:"},
            {.id = kNazShp, .field = EditField<kNameLength>, .label = "Název mapového objektu:"},
            {.id = kIdeShp, .field = EditField<kIdentLength>, .label = "Identifikátor:"},
            {.id = kPozn, .field = EditField<kNameLength>, .label = "Poznámka:"},
        },
};

// A new object's name must be given.
const CZyrFormDecl kAddDeclaration{
    .templateId = CWizMapShpAdd::kDialog,
    .controls =
        {kKind,
         {.id = kNazShp, .field = EditField<kNameLength>, .label = "Název mapového objektu:", .required = kCapNazShp}},
};

// The list takes the place of its control.
const CZyrFormDecl kListDeclaration{
    .templateId = CWizMapShpList::kDialog,
    .controls = {{.id = kListWizMapShp, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight}},
};

// Gives the trimmed text, so a field holding only spaces counts as empty both in the search and in
// the name check. A control that is missing or is no line edit also reads as empty.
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

// Falls back to node 0 when there is no parameter object.
long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

// Does nothing while the page belongs to no sheet.
void SetButtons(CZyrPropertyPageEx& page, int buttons)
{
    if (CZyrPropertySheetEx* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

} // namespace

// ---- Selection of the mode.

CWizMapShpSel::CWizMapShpSel() : CZyrPropertyPageEx(kSelDeclaration, 0, kStrWizMapShpHeader, kStrWizMapShpSel)
{
    Mode(0)->setChecked(true);
}

QRadioButton* CWizMapShpSel::Mode(int nMode) const
{
    return static_cast<QRadioButton*>(GetControl(kFirstMode + nMode));
}

// Reads the buttons rather than the member. When none is checked, the last stored mode stands.
int CWizMapShpSel::CheckedMode() const
{
    for (int i = 0; i < kModeCount; ++i) {
        if (Mode(i)->isChecked())
            return i;
    }
    return m_nMode;
}

bool CWizMapShpSel::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

// Works both ways: when loading, the stored mode checks its button; when saving, the checked
// button becomes the stored mode.
void CWizMapShpSel::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        Mode(m_nMode)->setChecked(true);
        return;
    }
    m_nMode = CheckedMode();
}

int CWizMapShpSel::OnWizardNext()
{
    // Stored here as well, so that the choice of the next page and the later list filter rest on
    // the same mode.
    m_nMode = CheckedMode();
    return m_nMode == 0 ? CWizMapShpAdd::kDialog : CWizMapShpQuery::kDialog;
}

// ---- Search criteria.

CWizMapShpQuery::CWizMapShpQuery(long kind)
    : CZyrPropertyPageEx(kQueryDeclaration, 0, kStrWizMapShpHeader, kStrWizMapShpQuery), m_nKind(kind)
{
    ShowKind(this, kind);
}

QComboBox* CWizMapShpQuery::Group() const
{
    return static_cast<QComboBox*>(GetControl(kNazShpSkup));
}

// Fills the groups before the base class starts the page. Row 0 carries key 0, which stands for
// any group, and the other rows carry the key of their group. A failed open stops the start of the
// page.
bool CWizMapShpQuery::OnInitDialog()
{
    // Any group, or one of this node's groups or of those without a node.
    Group()->addItem(QString(), QVariant::fromValue(0L));
    CRsShpSkup groups;
    groups.InitializeWithoutLookups();
    groups.SetFilter(SqlKeyTerm(QStringLiteral("ShpSkup.nUzlu"), QLatin1StringView(" = "), OwnNode()) +
                     QStringLiteral(" OR ShpSkup.nUzlu IS NULL"));
    groups.SetSort(QStringLiteral("ShpSkup.NazShpSkup"));
    if (!groups.Open())
        return false;
    for (; !groups.IsEOF(); groups.MoveNext())
        Group()->addItem(groups.m_strNazShpSkup, QVariant::fromValue(groups.m_nShpSkup));
    groups.Close();
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizMapShpQuery::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapShpQuery::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapShpSel::kDialog;
}

int CWizMapShpQuery::OnWizardNext()
{
    return CWizMapShpList::kDialog;
}

void CWizMapShpQuery::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    const std::pair<int, QString*> texts[] = {{kNazShp, &m_strNazShp}, {kIdeShp, &m_strIdeShp}, {kPozn, &m_strPozn}};
    if (!pDX->m_bSaveAndValidate) {
        for (const auto& [id, text] : texts)
            SetEditText(this, id, *text);
        // findData gives -1 for a group that is no longer offered; max turns that into row 0, any
        // group.
        Group()->setCurrentIndex(std::max(0, Group()->findData(QVariant::fromValue(m_nShpSkup))));
        return;
    }
    for (const auto& [id, text] : texts)
        *text = EditText(this, id);
    // A combo without a current row gives an invalid value, which converts to 0 and so also means
    // any group.
    m_nShpSkup = Group()->currentData().toLongLong();
}

// Works on the stored members, not on the text fields, so the page must have been saved first.
// Criteria left empty add no term. With kind k, group 5 and the name "most", the terms are the
// kind, ShpSkup.nShpSkup = 5, and an upper-case name containing "MOST".
void CWizMapShpQuery::BuildQueryCondition(CQelParamCreate& request) const
{
    QString& filter = request.m_strFilter;
    const auto add = [&filter](const QString& term) { filter = SqlAnd(filter, term); };
    if (static_cast<const QComboBox*>(GetControl(kKodMapObj))->currentIndex() >= 0)
        add(SqlKeyTerm(QStringLiteral("Shp.KodMapObj"), QLatin1StringView(" = "), m_nKind));
    if (m_nShpSkup > 0)
        add(SqlKeyTerm(QStringLiteral("ShpSkup.nShpSkup"), QLatin1StringView(" = "), m_nShpSkup));
    if (!m_strNazShp.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Shp.NazShp")), m_strNazShp.toUpper(), EZyrLike::Contains));
    // Unlike the name and the note, the identifier is matched from its start and in the case
    // typed.
    if (!m_strIdeShp.isEmpty())
        add(SqlLike(QStringLiteral("Shp.IdeShp"), m_strIdeShp, EZyrLike::Prefix));
    if (!m_strPozn.isEmpty())
        add(SqlLike(SqlUpper(QStringLiteral("Shp.Pozn")), m_strPozn.toUpper(), EZyrLike::Contains));
}

// ---- A new object.

CWizMapShpAdd::CWizMapShpAdd(long kind)
    : CZyrPropertyPageEx(kAddDeclaration, 0, kStrWizMapShpHeader, kStrWizMapShpAdd), m_nKind(kind)
{
    ShowKind(this, kind);
}

bool CWizMapShpAdd::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapShpAdd::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizMapShpSel::kDialog;
}

// The name is stored before it is checked, so the member holds the typed text even when the
// required check rejects it.
void CWizMapShpAdd::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        SetEditText(this, kNazShp, m_strNazShp);
        return;
    }
    m_strNazShp = EditText(this, kNazShp);
    ValidateDeclaredRequired(pDX, kAddDeclaration.controls);
}

// ---- The list of found objects.

CWizMapShpList::CWizMapShpList(const CWizMapShpSel& selection, const CWizMapShpQuery& query)
    : CZyrPickRowPage(kListDeclaration, kStrWizMapShpHeader, kStrWizMapShpList, CWizMapShpQuery::kDialog),
      m_selection(selection), m_query(query), m_pShapes(std::make_unique<CRsShp>()), m_pList(new CShpList),
      m_nOwnNode(OwnNode())
{
    // The page becomes the list's Qt parent, yet the destructor deletes the list itself: Qt would
    // delete children only in the base destructor, after m_pShapes is already gone.
    m_pList->setParent(this);
    // Room for the list's columns.
    m_pList->setMinimumSize(720, 220);
    m_pList->SetRecordset(m_pShapes.get());
    m_pList->EmbedInForm(kListWizMapShp);
    ZyrReplaceControl(m_pList, this, kListWizMapShp);
    SetPickList(m_pList);
}

CWizMapShpList::~CWizMapShpList()
{
    // The list goes before the rows it shows.
    delete m_pList;
}

QString CWizMapShpList::BuildFilter() const
{
    const QString source = m_pShapes->GetSourceName();
    QString filter;
    // Objects saved before any geometry, or written by other nodes, may hold no flag at all.
    if (m_selection.m_nMode == 1)
        filter = QStringLiteral("(%1.JeXY <> 'A' OR %1.JeXY IS NULL) AND ").arg(source);
    // The node term always follows, so the filter is never empty. The brackets around the flag
    // test above keep its OR from swallowing the node and criteria terms.
    filter += SqlKeyTerm(source + QStringLiteral(".nUzlu"), QLatin1StringView("="), m_nOwnNode);
    CQelParamCreate criteria;
    m_query.BuildQueryCondition(criteria);
    // Joined only when there are criteria, since a trailing AND would break the statement.
    if (!criteria.m_strFilter.isEmpty())
        filter += QStringLiteral(" AND ") + SqlAndOperand(criteria.m_strFilter);
    return filter;
}

// Closes an open recordset first, because going back and changing the criteria gives a new filter
// that takes effect with the next opening.
bool CWizMapShpList::Requery()
{
    if (m_pShapes->IsOpen())
        m_pShapes->Close();
    m_pShapes->SetFilter(BuildFilter());
    return m_pShapes->Open();
}

// ---- The sheet.

CWizMapShp::CWizMapShp(long kind, QWidget* parent)
    : CZyrPropertySheetEx(kStrWizMapShp, parent), m_query(kind), m_add(kind), m_list(m_sel, m_query)
{
    // Called in a constructor, so this class's AddPages runs even if a derived class overrides it.
    // The list page takes references to m_sel and m_query, which is why the header declares both
    // before m_list.
    AddPages();
}

CWizMapShp::~CWizMapShp() = default;

void CWizMapShp::AddPages()
{
    AddPage(&m_sel);
    AddPage(&m_query);
    AddPage(&m_add);
    AddPage(&m_list);
}
