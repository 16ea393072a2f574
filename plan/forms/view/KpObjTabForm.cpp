/*
 * Edits an overview chapter together with three kinds of definition rows: columns, filter
 * conditions and sort keys. Overview declares the controls, and m_kinds ties each kind's controls
 * to an editor row and a list, both made in PrepareRecord before the chapter opens. The choice in
 * kCtrlNazTab governs the rest: OnInitialUpdate wires the column combos to it, and a new choice
 * makes OnControlCommitted read the three lists again and empty the editors' fields. When the form
 * is saved, DoDataExchange demands the required fields of those kinds whose editor has been begun.
 */
#include "plan/forms/view/KpObjTabForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/view/KpTabList.h"
#include "plan/overview/view/NazTabCb.h"
#include "plan/overview/view/TabCaptionIds.h"
#include "plan/overview/view/TabCodeCb.h"
#include "plan/overview/view/TabFieldNameCb.h"
#include "plan/overview/view/TabFilterValueEd.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = CKpObjDeclForm;
using T = CKpObjTabForm;
using L = EZyrControlLink;

// The pages of the tab control.
constexpr int kPageColumns = 0;
// The page numbers are positions in the tabs list at the end of Overview, so the captions there
// must keep the same order.
constexpr int kPageFilters = 1;
constexpr int kPageSorts = 2;
constexpr int kPageLayout = 3;

// The editors' rows open under aliases of their own, so that each kind's controls find their row.
const QString kAliasCol = QStringLiteral("KpTabCol");
const QString kAliasFilter = QStringLiteral("KpTabFilter");
const QString kAliasSort = QStringLiteral("KpTabSort");

// Puts the alias before the column: kAliasCol and "Sirka" give "KpTabCol.Sirka". The prefix is
// needed because Sloupec and PorCisKpTab occur in all three kinds, and without it their controls
// could not be told apart.
QString Column(const QString& alias, const char* column)
{
    return alias + u'.' + QString::fromLatin1(column);
}

// Nothing is taken from the declaration here, so the column named in Overview does not reach the
// control through this factory.
QWidget* NazTab(const CZyrControlDecl&)
{
    return new CNazTabCb;
}

QWidget* NazUzlu(const CZyrControlDecl&)
{
    return new CNazUzluGidCb;
}

// The three column combos have types of their own, one for each kind, but OnInitialUpdate reaches
// them all through CTabFieldNameCb.
QWidget* ColumnName(const CZyrControlDecl& declaration)
{
    return new CTabFieldNameColCb(declaration.column);
}

QWidget* FilterColumnName(const CZyrControlDecl& declaration)
{
    return new CTabFieldNameFilterCb(declaration.column);
}

QWidget* SortColumnName(const CZyrControlDecl& declaration)
{
    return new CTabFieldNameSortCb(declaration.column);
}

// The editor needs to know which column its value is for; OnInitialUpdate gives it the filter's
// column combo.
QWidget* FilterValue(const CZyrControlDecl& declaration)
{
    return new CTabFilterValueEd(declaration.column);
}

// A negative tab means above the pages. With -1 the control goes into the box kCtrlPartsGroup;
// with kPageColumns, which is 0, it gets no box and stands on the first page.
CZyrControlDecl Field(int id, CZyrFieldFactory field, const QString& column, const char* label, int tab)
{
    // The source and node stand above the tabs, in a box without a caption, at their own widths.
    return {.id = id,
            .field = field,
            .column = column,
            .label = QString::fromUtf8(label),
            .group = tab < 0 ? kCtrlPartsGroup : 0,
            .tab = tab};
}

// Moves a ready-made button or flag onto a page. Its group is cleared because the controls on the
// pages stand in no box.
CZyrControlDecl Page(CZyrControlDecl control, int tab)
{
    control.group = 0;
    control.tab = tab;
    return control;
}

F::CDecl Overview()
{
    std::vector<CZyrControlDecl> rows{
        Field(kCtrlNazTab, NazTab, QStringLiteral("KodTab"), "Název přehledu:", -1),
        Field(kGidUzlu, NazUzlu, QStringLiteral("GidUzlu"), "Název uzlu:", -1),
        // The columns.
        {.id = kCtrlColSloupec,
         .field = ColumnName,
         .column = Column(kAliasCol, "Sloupec"),
         .label = QStringLiteral("Název sloupce:"),
         .tab = kPageColumns,
         .follows = kCtrlNazTab,
         .link = L::Linked},
        {.id = kCtrlColSirka,
         .field = ZyrLongField,
         .column = Column(kAliasCol, "Sirka"),
         .label = QStringLiteral("Šířka [mm]:"),
         .tab = kPageColumns,
         .follows = kCtrlColSloupec,
         .link = L::Linked},
        {.id = kCtrlColZarovnani,
         .field = QelField<QelTabSpecs::TabColAlign>,
         .column = Column(kAliasCol, "Zarovnani"),
         .label = QStringLiteral("Zarovnání:"),
         .tab = kPageColumns,
         .follows = kCtrlColSloupec,
         .link = L::Linked},
        Field(kCtrlColPorCis, ZyrLongField, Column(kAliasCol, "PorCisKpTab"), "Pořadí:", kPageColumns),
        Field(kCtrlColVlastni, F::PlainEdit, Column(kAliasCol, "Vlastni"), "Vlastní název:", kPageColumns),
        Page(F::Button(kCmdAddCol, "Přidat sloupec"), kPageColumns),
        {.id = kCtrlColList, .field = ZyrListPlaceField, .tab = kPageColumns},
        // The filter conditions.
        {.id = kCtrlFilterSloupec,
         .field = FilterColumnName,
         .column = Column(kAliasFilter, "Sloupec"),
         .label = QStringLiteral("Název sloupce:"),
         .tab = kPageFilters,
         .follows = kCtrlNazTab,
         .link = L::Linked},
        Field(kCtrlFilterPodminka, QelField<QelTabSpecs::TabFilterCond>, Column(kAliasFilter, "Podminka"),
              "Operátor filtru:", kPageFilters),
        Field(kCtrlFilterHodnota, FilterValue, Column(kAliasFilter, "Hodnota"), "Hodnota filtru:", kPageFilters),
        Field(kCtrlFilterSpojeni, QelField<QelTabSpecs::TabFilterJoin>, Column(kAliasFilter, "Spojeni"),
              "Spojení filtru:", kPageFilters),
        Field(kCtrlFilterPorCis, ZyrLongField, Column(kAliasFilter, "PorCisKpTab"), "Pořadí:", kPageFilters),
        Page(F::Button(kCmdAddFilter, "Přidat filtr"), kPageFilters),
        {.id = kCtrlFilterList, .field = ZyrListPlaceField, .tab = kPageFilters},
        // The sort keys.
        {.id = kCtrlSortSloupec,
         .field = SortColumnName,
         .column = Column(kAliasSort, "Sloupec"),
         .label = QStringLiteral("Název sloupce:"),
         .tab = kPageSorts,
         .follows = kCtrlNazTab,
         .link = L::Linked},
        Field(kCtrlSortSmer, QelField<QelTabSpecs::TabSortDirect>, Column(kAliasSort, "Smer"),
              "Směr třídění:", kPageSorts),
        Field(kCtrlSortPorCis, ZyrLongField, Column(kAliasSort, "PorCisKpTab"), "Pořadí:", kPageSorts),
        Page(F::Button(kCmdAddSort, "Přidat třídění"), kPageSorts),
        {.id = kCtrlSortList, .field = ZyrListPlaceField, .tab = kPageSorts},
        // How the table is laid out.
        Page(F::Flag(8696, "Log001", "Zobrazit na výšku do dvou sloupců?"), kPageLayout),
        Field(8698, ZyrLongField, QStringLiteral("Int001"), "Šířka 1. sloupce [mm]:", kPageLayout),
        Field(8699, ZyrLongField, QStringLiteral("Int002"), "Šířka 2. sloupce [mm]:", kPageLayout),
        Page(F::Flag(8701, "Log002", "Zobrazit pořadové číslo?"), kPageLayout),
        Page(F::Flag(9181, "Log003", "Nezobrazovat opakované záznamy?"), kPageLayout),
    };
    // Some controls stretch with the right edge and others only shift with it, so each id belongs
    // in one of these lists. The three row lists grow in both directions.
    F::Resize(rows, EZyrResize::Right, {kCtrlColSloupec, kCtrlColVlastni, kCtrlFilterHodnota, kCtrlSortSloupec});
    F::Resize(
        rows, EZyrResize::RightMove,
        {kCtrlColSirka, kCtrlColZarovnani, kCtrlFilterSpojeni, kCtrlSortSmer, kCmdAddCol, kCmdAddFilter, kCmdAddSort});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlColList, kCtrlFilterList, kCtrlSortList});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = T::kDialog,
            .kind = 100,
            .controls = rows,
            .groups = {{.id = kCtrlPartsGroup, .caption = QString()}},
            .tabs = {{.captionId = kCapSloupce, .caption = QStringLiteral("Sloupce")},
                     {.captionId = kCapVyber, .caption = QStringLiteral("Výběr")},
                     {.captionId = kCapPoradi, .caption = QStringLiteral("Pořadí")},
                     {.captionId = kCapZobrazeni, .caption = QStringLiteral("Zobrazení")}},
            .tabsId = kCtrlTabs,
            .tabsResize = EZyrResize::BottomRight};
}

// Adds the list of the chapter's rows of the kind and the row its editor shows.
template <typename Rs> CRsKpTab* AttachKind(CRsKpObj& chapter, const char* relation, const QString& alias, int focus)
{
    CZyrDatabase* db = chapter.GetDatabase();
    // The chapter's rows go with it when it is deleted.
    auto* rows = chapter.AddChild(QStringLiteral("nKpObj"), QString::fromLatin1(relation), std::make_unique<Rs>(db));
    // A second recordset of the same type: the first holds all the chapter's rows for the list,
    // this one the single row in the editor. Only this one gets the alias, which the editor's
    // controls are bound to.
    auto row = std::make_unique<Rs>(db);
    row->Initialize();
    row->SetSourceName(alias);
    // The address is taken before the move, since row is null afterwards. Moving the pointer hands
    // over ownership but leaves the object in place, so the address stays good.
    long* owner = &row->m_nKpObj;
    return chapter.AddSubRecord(rows, std::move(row), owner, focus);
}

} // namespace

// The order of the entries (columns, filters, sort keys) is relied on by the fixed indexes in
// PrepareRecord. Editor and list start as null and are filled there. The required fields are fewer
// than the editor's fields: a filter must have its column, operator and value, a sort key only its
// column, and the order number is not demanded of any kind.
CKpObjTabForm::CKpObjTabForm()
    : CKpObjDeclForm(Overview()), m_kinds{
                                      {.listControl = kCtrlColList,
                                       .addCommand = kCmdAddCol,
                                       .fields = {kCtrlColSloupec, kCtrlColZarovnani, kCtrlColSirka, kCtrlColPorCis,
                                                  kCtrlColVlastni},
                                       .required = {{.control = kCtrlColSloupec, .captionId = kCapColSloupec},
                                                    {.control = kCtrlColSirka, .captionId = kCapColSirka},
                                                    {.control = kCtrlColZarovnani, .captionId = kCapColZarovnani}}},
                                      {.listControl = kCtrlFilterList,
                                       .addCommand = kCmdAddFilter,
                                       .fields = {kCtrlFilterSloupec, kCtrlFilterPodminka, kCtrlFilterHodnota,
                                                  kCtrlFilterSpojeni, kCtrlFilterPorCis},
                                       .required = {{.control = kCtrlFilterSloupec, .captionId = kCapFilterSloupec},
                                                    {.control = kCtrlFilterPodminka, .captionId = kCapFilterPodminka},
                                                    {.control = kCtrlFilterHodnota, .captionId = kCapFilterHodnota}}},
                                      {.listControl = kCtrlSortList,
                                       .addCommand = kCmdAddSort,
                                       .fields = {kCtrlSortSloupec, kCtrlSortSmer, kCtrlSortPorCis},
                                       .required = {{.control = kCtrlSortSloupec, .captionId = kCapSortSloupec}}},
                                  }
{
}

bool CKpObjTabForm::PrepareRecord(CRsKpObj& chapter)
{
    // The three editors are set together, so the first one stands for all of them.
    const bool attached = m_kinds[0].editor != nullptr;
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    // The rows are attached once, and only to a chapter that is not open yet, because they are
    // read along with it. A repeated call ends here and does not add a second set of children and
    // lists.
    if (attached || chapter.IsOpen())
        return true;
    m_kinds[0].editor = AttachKind<CRsKpTabCol>(chapter, "Col_nKpObj_Mf", kAliasCol, kCtrlColSloupec);
    m_kinds[1].editor = AttachKind<CRsKpTabFilter>(chapter, "Filter_nKpObj_Mf", kAliasFilter, kCtrlFilterSloupec);
    m_kinds[2].editor = AttachKind<CRsKpTabSort>(chapter, "Sort_nKpObj_Mf", kAliasSort, kCtrlSortSloupec);
    // Each list is built on the recordset its editor is paired with, so the editors have to exist
    // first and both work on the same rows.
    m_kinds[0].list = AddDetailList(new CKpTabColList(m_kinds[0].editor->GetListSet()));
    m_kinds[1].list = AddDetailList(new CKpTabFilterList(m_kinds[1].editor->GetListSet()));
    m_kinds[2].list = AddDetailList(new CKpTabSortList(m_kinds[2].editor->GetListSet()));
    // The list takes the place that the declaration keeps free for it with ZyrListPlaceField under
    // the same id.
    for (const SKind& kind : m_kinds)
        kind.list->EmbedInForm(kind.listControl);
    return true;
}

void CKpObjTabForm::OnInitialUpdate()
{
    // The wiring is done before the base update, so that whatever the base does with the controls
    // finds the combos already knowing their list and the filter value its column.
    auto* nazTab = dynamic_cast<CNazTabCb*>(GetControl(kCtrlNazTab));
    for (const int id : {kCtrlColSloupec, kCtrlFilterSloupec, kCtrlSortSloupec}) {
        if (auto* combo = dynamic_cast<CTabFieldNameCb*>(GetControl(id)))
            combo->SetNazTab(nazTab);
    }
    if (auto* value = dynamic_cast<CTabFilterValueEd*>(GetControl(kCtrlFilterHodnota)))
        value->SetFieldName(dynamic_cast<CTabFieldNameCb*>(GetControl(kCtrlFilterSloupec)));
    // These four have to accept an empty choice because an editor may be left blank altogether.
    // Alignment and operator become mandatory in DoDataExchange once their row is begun; the join
    // and the sort direction stay optional.
    for (const int id : {kCtrlColZarovnani, kCtrlFilterPodminka, kCtrlFilterSpojeni, kCtrlSortSmer}) {
        if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(id)))
            combo->SetAllowEmpty(true);
    }
    CKpObjDeclForm::OnInitialUpdate();
}

// Each id is tried as an edit and then as a combo. A control that is neither, or is not bound yet,
// is passed over. The value is cleared first and the control refreshed after it.
void CKpObjTabForm::ClearControls(const std::vector<int>& ids)
{
    for (const int id : ids) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)); edit && edit->IsAttached()) {
            edit->ClearValue();
            edit->UpdateValue(false);
        } else if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(id)); combo && combo->IsBound()) {
            combo->ClearValue();
            combo->UpdateValue(false);
        }
    }
}

// The consequences of a choice are dealt with first and the base is called last, so it finds the
// dependent fields already emptied.
bool CKpObjTabForm::OnControlCommitted(int nCtrlId)
{
    switch (nCtrlId) {
    case kCtrlNazTab:
        // The lists show what the choice left of the rows. They are read again in place: a reload would also refresh
        // this form and so drop the choice just made.
        for (const SKind& kind : m_kinds) {
            // A list that cannot be read again keeps its content and its editor, and the loop goes
            // on with the next kind.
            if (!kind.editor->GetListSet()->Requery())
                continue;
            kind.list->ResetContent();
            // An editor left on a deleted row starts an empty one, which is written only once it is filled.
            if (kind.editor->GetListSet()->IsEOF() && !kind.editor->IsAdding()) {
                // Reached only when the list came back without rows. If both rows of a list were
                // dropped by the new choice, a pending change of the old row is cancelled and an
                // empty row begun; with one row left the editor is not touched. An editor that is
                // already adding is also left alone.
                if (kind.editor->IsEditing())
                    kind.editor->CancelUpdate();
                kind.editor->AddNewMarked();
            }
        }
        // The rows of another list name none of its columns.
        ClearControls({kCtrlColSloupec, kCtrlFilterSloupec, kCtrlSortSloupec, kCtrlColZarovnani, kCtrlFilterPodminka,
                       kCtrlFilterSpojeni, kCtrlSortSmer, kCtrlColSirka, kCtrlColVlastni, kCtrlFilterHodnota,
                       kCtrlColPorCis, kCtrlFilterPorCis, kCtrlSortPorCis});
        break;
    case kCtrlColSloupec:
        // The custom name was given to the former column. The order number is kept, since it does
        // not depend on which column is chosen.
        ClearControls({kCtrlColVlastni});
        break;
    case kCtrlFilterSloupec:
        // The value was entered for the former column and may not suit the new one; operator, join
        // and order stay.
        ClearControls({kCtrlFilterHodnota});
        break;
    default:
        break;
    }
    return CKpObjDeclForm::OnControlCommitted(nCtrlId);
}

bool CKpObjTabForm::OnCommand(int nId, qintptr argument)
{
    // An add button is passed to the list of its kind as the general command for a new row, so the
    // list starts the row itself. Before the lists exist the click does nothing, but it still
    // counts as handled and does not go on to the base.
    for (const SKind& kind : m_kinds) {
        if (kind.addCommand == nId) {
            if (kind.list)
                ZyrSendCommand(kind.list, kCmdNew);
            return true;
        }
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}

void CKpObjTabForm::DoDataExchange(CDataExchange* pDX)
{
    CKpObjDeclForm::DoDataExchange(pDX);
    // The checks below apply only when the whole form is being saved. They are skipped when values
    // go to the screen, when a single control is exchanged and when there is no chapter.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // Only a row the user began is checked: an editor left empty writes nothing.
    for (const SKind& kind : m_kinds) {
        // One field with something other than spaces marks the row as begun. An order number of 2
        // alone on the sort page therefore calls for a column, while three blank fields pass.
        bool filled = false;
        for (const int id : kind.fields)
            filled = filled || !ControlText(id).trimmed().isEmpty();
        if (!filled)
            continue;
        // The text in the controls is checked, so the user is stopped on what the page shows, with
        // the caption and the control of the field concerned.
        for (const SKpCheck& check : kind.required)
            DDV_Required(pDX, ControlText(check.control), check.captionId, GetControl(check.control));
    }
}
