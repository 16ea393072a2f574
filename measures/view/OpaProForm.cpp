/*
 * Edits a variant and the measures attached to it, each attachment being one structure row.
 * PrepareRecord sets the structure rows up twice: as child rows for the embedded list and as a
 * sub-record behind the fields of the group. Attaching, detaching and computing run as separate
 * commands on stored data, so the form saves pending edits first, runs the command and then
 * reloads the list and brings the fields in line with it. The processor of the context becomes the
 * default owner of a new variant and is passed on to the forms opened from here.
 */
#include "measures/view/OpaProForm.h"

#include "codelists/RsMJ.h"
#include "codelists/view/units/MJCb.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/analysis/view/TrAnOpaPro.h"
#include "measures/structure/TrDelPrjLink.h"
#include "measures/structure/TrLinkPrj.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaProCtrlList.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelEdit.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QComboBox>

namespace {

using F = COpaProForm;
using R = EZyrResize;

// The fields of the current structure row take the measure's name as its source name, the variant
// itself being "AnPrj".
const QString kMeasureAlias = QStringLiteral("AnPrjOpa");

bool IsKey(long key)
{
    // Zero and negative values fail the first test, so the 0 that VariantKey returns without a
    // record is turned away by its callers through this check.
    return key > 0 && ZyrIsSetKey(key);
}

QWidget* ReadOnlyLongField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditLong(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

std::vector<CZyrControlDecl> Controls()
{
    // The head is the id of the control that begins the line, and 0 begins a new one. For example,
    // kProcVyuz with the head kPorPrjStru stands on the line of the order number, while
    // kMnoMaxSkladu starts the next line.
    const auto row = [](int id, CZyrFieldFactory field, const char* column, const char* label, int head = 0,
                        EZyrResize resize = EZyrResize::None) {
        return CZyrControlDecl{.id = id,
                               .field = field,
                               .column = QString::fromUtf8(column),
                               .label = QString::fromUtf8(label),
                               .group = kCtrlListGroup,
                               .row = head,
                               .resize = resize};
    };
    const auto button = [](int id, const char* caption, int head, EZyrResize resize) {
        return CZyrControlDecl{.id = id,
                               .field = ZyrCommandButtonField,
                               .label = QString::fromUtf8(caption),
                               .group = kCtrlListGroup,
                               .row = head,
                               .resize = resize};
    };
    // The prefix of a column selects its source: none means the variant, AnPrjStru the current
    // structure row, AnPrjOpa the measure of that row and MJ its unit. So kMnoCalc shows the sum
    // of the whole variant, and kMnoCalcStru the count of a single row.
    return {
        // The variants are the processor's alone, never a solver's.
        F::OwnerRow(false),
        {.id = kNazOpaPro,
         .field = QelField<QE::NazOpaPro>,
         .column = "NazAnPrj",
         .label = "Název varianty:",
         .required = kCapNazOpaPro,
         .resize = R::Right},
        {.id = kIdeOpaPro,
         .field = QelField<QE::IdeOpaPro>,
         .column = "IdeAnPrj",
         .row = kNazOpaPro,
         .resize = R::RightMove},
        {.id = kKodCalc, .field = QelField<QL::KodCalc>, .column = "KodCalc", .label = "Typ výpočtu:"},
        {.id = kMnoCalc,
         .field = ZyrReadOnlyField,
         .column = "MnoCalc",
         .label = "Součet za variantu celkem:",
         .row = kKodCalc,
         .resize = R::RightMove},
        row(kPorPrjStru, ReadOnlyLongField, "AnPrjStru.PorPrjStru", ""),
        row(kNazAnPrj, QelReadOnlyMember<QE::NazAnPrj>, "AnPrjOpa.NazAnPrj", "Opatření:", kPorPrjStru, R::Right),
        row(kIdeAnPrj, QelReadOnlyMember<QE::IdeAnPrj>, "AnPrjOpa.IdeAnPrj", "", kPorPrjStru, R::RightMove),
        row(kProcVyuz, ZyrLongField, "AnPrjStru.ProcVyuz", "Využití zdrojů [%]:", kPorPrjStru),
        row(kMnoMaxSkladu, ZyrEditField, "AnPrjStru.MnoMaxSkladu", "Max. počet ze skladu:"),
        row(kKoefSpoCit, ZyrLongField, "AnPrjStru.KoefSpoCit", "Koef. spotřeby:", kMnoMaxSkladu),
        row(kKoefSpoJmen, ZyrLongField, "AnPrjStru.KoefSpoJmen", "/", kMnoMaxSkladu),
        row(kJePrimRiz, ZyrCheckField, "AnPrjStru.JeSumCalc", "Do součtu ?", kMnoMaxSkladu),
        row(kIdeMJ, QelField<QS::IdeMJDalsi>, "MJ.IdeMJ", "MJ:", kMnoMaxSkladu, R::RightMove),
        row(kMnoCalcStru, ZyrReadOnlyField, "AnPrjStru.MnoCalc", "Vypočítaný počet:", kMnoMaxSkladu, R::RightMove),
        {.id = kKrajPrech, .field = ZyrListPlaceField, .group = kCtrlListGroup, .resize = R::BottomRight},
        button(kAttach, "Připojit opatření", 0, R::BottomMove),
        button(kDetach, "Odpojit opatření", kAttach, R::BottomMove),
        button(kMore, "O opatření více ...", kAttach, R::BottomMove),
        button(kCompute, "Provést výpočet", kAttach, R::BottomRightMove),
        button(kToWord, "Výsledky do MS Word", kAttach, R::BottomRightMove),
    };
}

// Opens the structure row of the key and waits on it until it is, or is no longer, visible.
void WaitForStructureRow(CZyrDatabase* database, long key, bool present)
{
    // Used between a command and the reload of the list, which might otherwise still read the
    // state from before the command.
    CRsAnPrjStru row(database, false);
    row.InitializeWithoutLookups();
    if (present)
        row.OpenWaitForRows(key);
    else
        row.OpenWaitForNoRows(key);
    if (row.IsOpen())
        row.Close();
}

} // namespace

COpaProForm::COpaProForm()
    : CAnPrjOwnerForm({.templateId = kTplOpaProForm,
                       .newTemplateId = kTplOpaProFormAdd,
                       .focusId = kNazOpaPro,
                       .controls = Controls(),
                       .groups = {{.id = kCtrlListGroup, .caption = "Opatření", .resize = EZyrResize::BottomRight}}},
                      SProcessorOnly{})
{
    QWidget* content = GetContent();
    // Orders, counts, coefficients and units are a few digits or letters, identifiers short codes.
    for (const auto& [id, chars] : {std::pair{kIdeOpaPro, 14},
                                    {kMnoCalc, 14},
                                    {kPorPrjStru, 5},
                                    {kIdeAnPrj, 14},
                                    {kProcVyuz, 6},
                                    {kMnoMaxSkladu, 10},
                                    {kKoefSpoCit, 6},
                                    {kKoefSpoJmen, 6},
                                    {kIdeMJ, 10},
                                    {kMnoCalcStru, 12}}) {
        // The limit grows with the font: 14 characters at an average width of 7 pixels allow at
        // most 98 pixels. It caps the width only, so a control may still be narrower.
        if (QWidget* control = ZyrFindControl(content, id))
            control->setMaximumWidth(control->fontMetrics().averageCharWidth() * chars);
    }
    // The kinds of calculation are read whole.
    if (auto* kinds = qobject_cast<QComboBox*>(ZyrFindControl(content, kKodCalc)))
        kinds->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

COpaProFormAdd::COpaProFormAdd()
{
    SetAddForm(true);
}

long COpaProForm::Processor() const
{
    // An unset or negative key becomes a plain 0, which lets PrepareRecord and AddNewRecord test
    // the result with a simple comparison.
    return IsKey(m_context.CurZpr) ? m_context.CurZpr : 0;
}

long COpaProForm::VariantKey() const
{
    return GetRecordset() ? Record().m_nAnPrj : 0;
}

bool COpaProForm::PrepareRecord(CRsAnPrj& project)
{
    // The form is the variant's, whose rows are projects of their own kind.
    auto* pVariant = dynamic_cast<CRsOpaPro*>(&project);
    // A record of another class is refused before the base class or this method has changed
    // anything on it.
    if (!pVariant || !CAnPrjOwnerForm::PrepareRecord(project))
        return false;
    if (project.IsOpen())
        return true;
    CRsOpaPro& variant = *pVariant;
    // With a key in the context the record is narrowed to that one variant; without one no key
    // filter is set here.
    if (IsKey(m_context.CurAnPrj))
        variant.SetKeyFilter(m_context.CurAnPrj);
    // A new variant gets its own network nodes through the node lookups.
    for (CZyrRecordset* nodes :
         {static_cast<CZyrRecordset*>(variant.m_pAnUzlyOd), static_cast<CZyrRecordset*>(variant.m_pAnUzlyDo)}) {
        if (nodes)
            nodes->SetUsed();
    }
    const long processor = Processor();
    variant.m_nDefaultZpr = processor;
    CZyrDatabase* database = variant.GetDatabase();
    if (processor > 0) {
        // A new variant shows its processor at once.
        CRsZpr owner(database);
        owner.Initialize();
        owner.m_pOrg->SetUsed();
        owner.SetMultiFetch(10, QStringLiteral("NazZpr,NazOrg"));
        owner.SetKeyFilter(processor);
        // A processor that is named in the context but cannot be read stops the preparation, so
        // the form does not go on with an empty owner.
        if (!owner.Open() || owner.IsEOF())
            return false;
        // Both texts are kept in members for AddNewRecord, because a variant that is not saved yet
        // has no stored row from which a join could bring them.
        m_strProcessorName = owner.GetFieldTextByName(QStringLiteral("NazZpr"), false, true);
        m_strProcessorOrg = owner.GetFieldTextByName(QStringLiteral("NazOrg"), false, true);
        owner.Close();
    }
    // This has to follow the marking of the node lookups above, or they would be removed as
    // unused.
    variant.RemoveUnusedLookups();

    // Two recordsets of the same class are needed. This one holds the single row edited in the
    // fields, and the one added as a child further down feeds the list.
    auto row = std::make_unique<CRsAnPrjStru>(database);
    row->SetChildProjectClass(ZyrRecordsetClassOf<CRsOpaKp>());
    row->Initialize();
    if (CRsAnPrj* measure = row->GetChildLookup()) {
        measure->SetUsed();
        // The same name is written out in the columns AnPrjOpa.NazAnPrj and AnPrjOpa.IdeAnPrj in
        // Controls, so the two places must change together.
        measure->SetSourceName(kMeasureAlias);
        // A measure typed in by hand would be made a crisis measure of the processor.
        measure->m_nDefaultKind = database ? database->GetTypeKey(CRsAnPrj::kPlanMeasureGuid) : 0;
        measure->m_nDefaultZpr = processor;
    }
    row->m_pMJ->Initialize();
    row->m_pMJ->SetUsed();
    auto* rows = variant.AddChild(QStringLiteral("nAnPrjVys"), QStringLiteral("AnPrjStru_nAnPrjVysMf"),
                                  std::make_unique<CRsAnPrjStru>(database));
    // The address is taken in a statement of its own, before the row is moved away. Inside the
    // call below, the pointer could already be empty when it is read. The object itself stays
    // where it is, so the address remains good while the new owner keeps it.
    long* owner = &row->m_nAnPrjVys;
    m_pStructureRow = variant.AddSubRecord(rows, std::move(row), owner, kAttach);
    m_pStructureList = new COpaProCtrlList(rows);
    // The list is placed where Controls reserved room for it under kKrajPrech.
    AddDetailList(m_pStructureList)->EmbedInForm(kKrajPrech);
    return true;
}

void COpaProForm::DoDataExchange(CDataExchange* pDX)
{
    CAnPrjOwnerForm::DoDataExchange(pDX);
    // The ranges are checked on a full save only, so a half-typed value does not get in the way
    // while the record is shown or a single control is exchanged.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    const auto edit = [this](int id) { return dynamic_cast<CZyrEditLong*>(GetControl(id)); };
    const auto validate = [pDX](int id, CZyrEditLong* field, long low, long high) {
        pDX->PrepareCtrl(id);
        field->ValidateRange(pDX, low, high);
    };
    CZyrEditLong* numerator = edit(kKoefSpoCit);
    CZyrEditLong* denominator = edit(kKoefSpoJmen);
    // The coefficient is a fraction, so its two parts are checked together. Both may stay empty,
    // but once either is filled both go through the check: 3 over 4 passes, while 3 over 0 fails
    // on the denominator, which keeps a zero from being divided by.
    if (numerator && denominator && (!numerator->IsEmpty() || !denominator->IsEmpty())) {
        validate(kKoefSpoCit, numerator, 1, 1000);
        validate(kKoefSpoJmen, denominator, 1, 1000);
    }
    // An empty field is accepted and so is 0, while 101 is out of range.
    if (CZyrEditLong* use = edit(kProcVyuz); use && !use->IsEmpty())
        validate(kProcVyuz, use, 0, 100);
}

void COpaProForm::UpdateControlStates()
{
    CAnPrjOwnerForm::UpdateControlStates();
    // The fields of a structure row edit a row that has its place in the variant: without one, nothing would keep
    // what they took.
    const bool placed = m_pStructureRow && IsKey(m_pStructureRow->m_nPorPrjStru);
    // Only the fields that can be typed into are switched. The order number, the measure's name
    // and identifier and the count are declared read-only and need no switching.
    for (const int id : {kMnoMaxSkladu, kProcVyuz, kKoefSpoCit, kKoefSpoJmen, kJePrimRiz, kIdeMJ})
        ChangeControlEditable(id, placed);
}

void COpaProForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // The parameters are set before the base class opens anything, so the new form starts with
    // this variant's processor and without a CurRes left over from elsewhere.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurZpr(Processor());
        param->SetCurRes(0);
    }
    CAnPrjOwnerForm::OpenDocument(nTemplateId, pParam);
}

bool COpaProForm::AddNewRecord()
{
    if (!CAnPrjOwnerForm::AddNewRecord())
        return false;
    // A new variant shows its processor at once, before it is saved.
    auto& variant = Record();
    // The names go into the lookup's fields in memory, for display; the owner's key itself comes
    // from the default set in PrepareRecord.
    if (variant.m_pZpr && Processor() > 0) {
        variant.m_pZpr->m_strNazZpr = m_strProcessorName;
        if (variant.m_pZpr->m_pOrg)
            variant.m_pZpr->m_pOrg->m_strNazOrg = m_strProcessorOrg;
        if (auto* owner = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); owner && owner->IsAttached()) {
            // The control was filled before the names were put in, so it is shown once more. The
            // false makes this an exchange towards the control, and the other fields are left
            // alone.
            CDataExchange show(GetContent(), false);
            owner->Exchange(&show);
        }
    }
    return true;
}

// A new structure row that has been started is dropped without a message, and the save of the
// variant goes on.
bool COpaProForm::ValidateRecord()
{
    if (!CAnPrjOwnerForm::ValidateRecord())
        return false;
    // Structure rows come from attaching alone: the fields edit an attached row, never a new one.
    if (m_pStructureRow && m_pStructureRow->IsAdding())
        m_pStructureRow->CancelUpdate();
    return true;
}

bool COpaProForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The measure picked for attaching becomes a structure row of its own, not the current row's.
    if (nCtrlId == kCmdPickAnPrj && !bSave) {
        // A picked record of another class attaches nothing, but the pick is still taken as
        // handled, so the base class does not write it into the current row.
        if (auto* picked = dynamic_cast<CRsAnPrj*>(pValue))
            AttachMeasure(picked->m_nAnPrj);
        return true;
    }
    return CAnPrjOwnerForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool COpaProForm::OnCommand(int nId, qintptr argument)
{
    // The five commands of the group report themselves as handled even when the save before them
    // is refused; the action is then skipped and nothing is passed on.
    switch (nId) {
    case kAttach:
        if (SavedFirst())
            OpenAttachPicker();
        return true;
    case kDetach:
        if (SavedFirst())
            DetachMeasure();
        return true;
    case kMore:
        if (SavedFirst())
            OpenMeasureTree();
        return true;
    case kCompute:
    case kToWord:
        // Both commands run the same calculation, and kToWord merely asks for the report in
        // addition.
        if (SavedFirst())
            Compute(nId == kToWord);
        return true;
    default:
        return CAnPrjOwnerForm::OnCommand(nId, argument);
    }
}

bool COpaProForm::SavedFirst()
{
    // The commands work from keys on stored rows, so edits still held in the form have to be
    // written before they start.
    return GetRecordset() && SaveIfEditing();
}

void COpaProForm::Compute(bool toWord)
{
    const long variant = VariantKey();
    if (!IsKey(variant))
        return;
    CTrAnOpaPro check(variant, this);
    check.SetReportRequested(toWord);
    if (!check.Execute())
        return;
    // The variant's sum and every measure's count were written by the command.
    ZyrSendCommand(this, kCmdReload);
    // The list is reloaded separately from the form, and the first row becomes the current one.
    ShowStructureRows(false);
}

void COpaProForm::OpenAttachPicker()
{
    if (CQelParam* param = QelGetParam()) {
        param->SetCurZpr(Processor());
        param->SetCurRes(0);
    }
    // The picker takes its recordset, condition and column from the field of the measure's name,
    // so the choice follows that field's setup. The result comes back through
    // ExchangeSingleControl under kCmdPickAnPrj.
    auto* edit = dynamic_cast<CQelEdit*>(GetControl(kNazAnPrj));
    if (!edit)
        return;
    QString filter;
    QString column;
    edit->AppendFilter(filter, column);
    OpenLookup(kTplOpatreniList, kCmdPickAnPrj, edit->GetRecordset(), edit->GetNodeCondition(), column);
}

void COpaProForm::AttachMeasure(long measure)
{
    const long variant = VariantKey();
    if (!IsKey(measure) || !IsKey(variant))
        return;
    // Pending edits were saved before the picker opened, so an edit still running at this point is
    // cancelled and not saved again.
    if (GetState() != kBrowse)
        CancelEdit(true);
    CTrLinkPrj link(measure, variant, this);
    if (!link.Execute())
        return;
    // The wait needs the key of the new row; if the command gives none, the list is reloaded
    // straight away.
    if (link.GetStructureKey() > 0)
        WaitForStructureRow(Record().GetDatabase(), link.GetStructureKey(), true);
    // Rows are sorted by their order number, so going to the last one shows the new measure when
    // it has received the highest number.
    ShowStructureRows(true);
}

void COpaProForm::DetachMeasure()
{
    const long variant = VariantKey();
    if (!m_pStructureRow || !IsKey(variant) || !IsKey(m_pStructureRow->m_nAnPrj))
        return;
    // The key is copied before the link is removed, because the wait below needs it after the row
    // is gone.
    const long row = m_pStructureRow->m_nAnPrjStru;
    CTrDelPrjLink unlink(variant, variant, m_pStructureRow->m_nAnPrj, this);
    if (!unlink.Execute())
        return;
    WaitForStructureRow(Record().GetDatabase(), row, false);
    ShowStructureRows(false);
}

void COpaProForm::ShowStructureRows(bool bLast)
{
    if (!m_pStructureList)
        return;
    // The steps build on each other: the reload brings the current rows, selecting row 0 gives a
    // starting point for the move to the end, and the sync at the close brings the fields to the
    // row that was finally chosen.
    ZyrSendCommand(m_pStructureList, kCmdReload);
    m_pStructureList->SelectRow(0);
    if (bLast)
        m_pStructureList->MoveRecord(kCmdRecordLast);
    m_pStructureList->SyncFormWithRow();
}

void COpaProForm::OpenMeasureTree()
{
    if (!m_pStructureRow || !IsKey(m_pStructureRow->m_nAnPrj))
        return;
    // The current project is switched from the variant to the attached measure, so that the tree
    // opened below starts from that measure.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurZpr(Processor());
        param->SetCurRes(0);
        param->SetCurAnPrj(m_pStructureRow->m_nAnPrj);
    }
    OpenTemplate(kTplOpaKpTreeZpr, QString(), false);
}
