#include "plan/forms/view/KpObjDeclForm.h"

#include "codelists/RsObr.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/RsKpData.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgZprEd.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/groups/SkupinyEd.h"

#include <algorithm>

namespace {

bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

QWidget* ThreeStateFlag(const CZyrControlDecl& declaration)
{
    return new CZyrButton(declaration.column, true);
}

QWidget* ProcessorName(const CZyrControlDecl&)
{
    return new CNazOrgZprEd;
}

// The chapter's layout: its tree in the box "Kapitola" above the form's own controls.
CZyrFormDecl FormDeclaration(const CKpObjDeclForm::CDecl& decl)
{
    CZyrFormDecl form{
        .templateId = decl.dialogId,
        .focusId = decl.focusId,
        .controls = {CKpObjDeclForm::ChapterTree()},
        .groups = {{.id = kCtrlChapterGroup, .caption = QStringLiteral("Kapitola"), .resize = EZyrResize::Right}},
        .tabs = decl.tabs,
        .tabsId = decl.tabsId,
        .tabsResize = decl.tabsResize,
    };
    form.controls.insert(form.controls.end(), decl.controls.begin(), decl.controls.end());
    form.groups.insert(form.groups.end(), decl.groups.begin(), decl.groups.end());
    return form;
}

} // namespace

CKpObjDeclForm::CKpObjDeclForm(const CDecl& decl) : CBaseKpForm(FormDeclaration(decl)), m_decl(decl) {}

// ---- The rows of the declarations.

CZyrControlDecl CKpObjDeclForm::Flag(int id, const char* column, const char* caption, int group)
{
    return {.id = id,
            .field = ThreeStateFlag,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(caption),
            .group = group};
}

std::vector<CZyrControlDecl> CKpObjDeclForm::Radios(const std::vector<std::pair<int, const char*>>& buttons,
                                                    const char* column, int group)
{
    std::vector<CZyrControlDecl> rows;
    for (const auto& [id, caption] : buttons) {
        const bool first = rows.empty();
        rows.push_back({.id = id,
                        .field = ZyrFieldOf<CZyrRadio>,
                        .column = first ? QString::fromLatin1(column) : QString(),
                        .label = QString::fromUtf8(caption),
                        .group = group});
    }
    return rows;
}

std::vector<CZyrControlDecl> CKpObjDeclForm::ContactFlags()
{
    return {
        Flag(6650, "Log001", "Zobrazit pořadí ?"),
        Flag(6621, "Log002", "Zobrazit telefon mobilní (nekrizový) ?"),
        Flag(6614, "Log003", "Zobrazit telefon krizový (mobilní i pevný) ?"),
        Flag(6660, "Log004", "Zobrazit telefon (nekrizový, pevný) ?"),
        Flag(6606, "Log005", "Zobrazit fax ?"),
        Flag(6605, "Log006", "Zobrazit e-mail ?"),
        Flag(6665, "Log007", "Zobrazit web adresu ?"),
        Flag(6666, "Log008", "Zobrazit dat. schránku ?"),
    };
}

QWidget* CKpObjDeclForm::PlainEdit(const CZyrControlDecl& declaration)
{
    return new CZyrEdit(declaration.column);
}

CZyrControlDecl CKpObjDeclForm::ChapterTree()
{
    return {.id = kCtrlKpTree, .field = KpTreePlace, .group = kCtrlChapterGroup, .resize = EZyrResize::Right};
}

CZyrControlDecl CKpObjDeclForm::Button(int id, const char* caption, int group)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = QString::fromUtf8(caption), .group = group};
}

CZyrControlDecl CKpObjDeclForm::Picker(int id, int edit, int group)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = QStringLiteral("..."), .group = group, .picks = edit};
}

namespace {

CZyrControlDecl& Declared(std::vector<CZyrControlDecl>& controls, int id)
{
    const auto found = std::ranges::find(controls, id, &CZyrControlDecl::id);
    if (found == controls.end())
        qFatal("The chapter form declares no control %d", id);
    return *found;
}

} // namespace

void CKpObjDeclForm::Resize(std::vector<CZyrControlDecl>& controls, EZyrResize rule, std::initializer_list<int> ids)
{
    for (const int id : ids)
        Declared(controls, id).resize = rule;
}

void CKpObjDeclForm::Require(std::vector<CZyrControlDecl>& controls, std::initializer_list<std::pair<int, int>> fields)
{
    for (const auto& [id, captionId] : fields)
        Declared(controls, id).required = captionId;
}

void CKpObjDeclForm::JoinRow(std::vector<CZyrControlDecl>& controls, int head, std::initializer_list<int> ids)
{
    for (const int id : ids)
        Declared(controls, id).row = head;
}

std::vector<CZyrControlDecl> CKpObjDeclForm::TextButtons(bool textParts, bool comment)
{
    // The buttons stand in one row below the data part and follow the form's bottom edge.
    auto button = [](int id, const char* caption, int row) {
        CZyrControlDecl declaration = Button(id, caption);
        declaration.tab = kZyrBelowTabs;
        declaration.row = row;
        declaration.resize = EZyrResize::BottomMove;
        return declaration;
    };
    std::vector<CZyrControlDecl> rows;
    if (textParts) {
        rows.push_back(button(kCmdTextBefore, "Text před datovou částí", 0));
        rows.push_back(button(kCmdTextAfter, "Text po datové částí", kCmdTextBefore));
    }
    if (comment)
        rows.push_back(button(kCmdComment, "Komentář", textParts ? kCmdTextBefore : 0));
    return rows;
}

std::vector<CZyrControlDecl> CKpObjDeclForm::GroupPicker(int group)
{
    return {
        {.id = kIdeSkupiny,
         .field = QelField<QE::IdeSkupiny>,
         .column = QStringLiteral("Skupiny.IdeSkupiny"),
         .label = QStringLiteral("Skupina kriz.řízení:"),
         .group = group},
        {.id = kPickSkupiny,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .group = group,
         .row = kIdeSkupiny,
         .picks = kIdeSkupiny},
        {.id = kSkupinaVice,
         .field = ZyrCommandButtonField,
         .label = QString::fromUtf8("O skupině více"),
         .group = group,
         .row = kIdeSkupiny},
        {.id = kNazSkupiny,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = QStringLiteral("Skupiny.NazSkupiny"),
         .group = group,
         .follows = kIdeSkupiny,
         .link = EZyrControlLink::Dependent},
    };
}

std::vector<CZyrControlDecl> CKpObjDeclForm::ProcessorBox(int group)
{
    return {
        {.id = kNazZpr,
         .field = ProcessorName,
         .label = QStringLiteral("Název:"),
         .group = group,
         .resize = EZyrResize::Right},
        {.id = kOrgVice,
         .field = ZyrCommandButtonField,
         .label = QString::fromUtf8("O zpracovateli více ..."),
         .group = group,
         .row = kNazZpr,
         .resize = EZyrResize::RightMove},
    };
}

// ---- The record.

void CKpObjDeclForm::UseLookups(CRsKpObj& chapter) const
{
    auto use = [](CZyrRecordset* lookup) {
        lookup->Initialize();
        lookup->SetUsed();
    };
    if (m_decl.lookups & (kKpLookupZpr | kKpLookupZprOrg | kKpLookupZprOrgEdit))
        use(chapter.m_pZpr);
    if (m_decl.lookups & (kKpLookupZprOrg | kKpLookupZprOrgEdit)) {
        use(chapter.m_pZpr->m_pOrg);
        // The processor's organisation keeps an alias of its own beside a linked row's organisation.
        chapter.m_pZpr->m_pOrg->SetSourceName(QStringLiteral("OrgZpr"));
    }
    if (m_decl.lookups & kKpLookupSkupiny)
        use(chapter.m_pSkupiny);
    if (m_decl.lookups & kKpLookupObr)
        use(chapter.m_pObr);
    if (m_decl.lookups & kKpLookupZprOrgEdit) {
        CRsOrg* organisation = chapter.m_pZpr->m_pOrg;
        // The processor is linked as it is; its organisation's row is written from the form.
        chapter.m_pZpr->SetLookupPolicy(EZyrLookupPolicy::OwnedFindAndUpdate);
        organisation->SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
        use(organisation->m_pAdresy);
        use(organisation->m_pCinnosti);
    }
}

bool CKpObjDeclForm::PrepareRecord(CRsKpObj& chapter)
{
    if (chapter.IsOpen())
        return true;
    chapter.Initialize();
    UseLookups(chapter);
    // A solver's chapter gets its event's measure row before it is read.
    if ((m_decl.eventChapter || (m_decl.data && m_decl.data->measures == EKpMeasures::OfPlan)) && IsSolverPlan())
        CRsKpObj::CheckPrj(GetCurKpObj(), chapter.GetDatabase());
    // The chapter the form was opened for, whatever the opener's condition.
    chapter.SetFilter(QStringLiteral("nKpObj = ") + QString::number(GetCurKpObj()));
    if (m_decl.data)
        AttachLinkedRows(chapter);
    return true;
}

bool CKpObjDeclForm::IsSolverPlan() const
{
    return IsKey(m_context.CurRes);
}

bool CKpObjDeclForm::ShownOutsideSolverPlan(const CZyrRecordView& form)
{
    const auto* chapter = dynamic_cast<const CKpObjDeclForm*>(&form);
    return !chapter || !chapter->IsSolverPlan();
}

const CZyrRecordsetClass* CKpObjDeclForm::PlanMeasureClass() const
{
    if (!IsSolverPlan())
        return ZyrRecordsetClassOf<CRsOpaKp>();
    return m_context.EventKind != 0 ? ZyrRecordsetClassOf<CRsOpaUdalSku>() : ZyrRecordsetClassOf<CRsOpaUdalSim>();
}

void CKpObjDeclForm::AttachLinkedRows(CRsKpObj& chapter)
{
    CZyrDatabase* db = chapter.GetDatabase();
    const CZyrRecordsetClass* measures = nullptr;
    if (m_decl.data->measures == EKpMeasures::OfPlan)
        measures = PlanMeasureClass();
    else if (m_decl.data->measures == EKpMeasures::Feasibility)
        measures = ZyrRecordsetClassOf<CRsOpaPro>();
    // The chapter's rows go with it when it is deleted.
    auto* rows = chapter.AddChild(QStringLiteral("nKpObj"), QStringLiteral("KpData_nKpObj_Mf"),
                                  std::make_unique<CRsKpData>(db, measures));
    auto row = std::make_unique<CRsKpData>(db, measures);
    row->Initialize();
    if (m_decl.data->linked) {
        CZyrRecordset* linked = m_decl.data->linked(*row);
        linked->Initialize();
        linked->SetUsed();
    }
    if (measures) {
        // Measures saved through the row are the plan's.
        CRsAnPrj* measure = row->m_pAnPrj;
        for (CRsAnUzly* node : {measure->m_pAnUzlyOd.get(), measure->m_pAnUzlyDo.get()}) {
            node->Initialize();
            node->SetUsed();
        }
        measure->m_nDefaultZpr = m_context.CurZpr;
        measure->m_nDefaultRes = m_context.CurRes;
    }
    if (m_decl.data->prepare)
        m_decl.data->prepare(*row);
    long* owner = &row->m_nKpObj;
    m_pDataRow = chapter.AddSubRecord(rows, std::move(row), owner, m_decl.data->keyControl);
    m_pDataList = AddDetailList(m_decl.data->list(rows));
    m_pDataList->EmbedInForm(m_decl.data->listControl);
}

void CKpObjDeclForm::OnInitialUpdate()
{
    for (const int id : m_decl.startsEdit) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetStartsEdit(true);
    }
    for (const int id : m_decl.autoAdd) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetAutoAddToCodeList(true);
    }
    // A typed code that names no row is refused, never linked as a new one.
    for (const int id : m_decl.codeListChecks) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetCodeListOnly(true);
    }
    if (auto* processor = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazZpr)); processor && GetRecordset())
        processor->Bind(GetContent(), kNazZpr, Record().m_pZpr);
    CBaseKpForm::OnInitialUpdate();
}

void CKpObjDeclForm::DoDataExchange(CDataExchange* pDX)
{
    CBaseKpForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    for (const SKpCheck& check : m_decl.checks) {
        const QString text = ControlText(check.control).trimmed();
        if (!text.isEmpty())
            DDV_MinMaxLong(pDX, text.toLong(), check.minimum, check.maximum);
    }
}

QString CKpObjDeclForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

CZyrRecordset* CKpObjDeclForm::GetLinkedRecord() const
{
    return m_pDataRow && m_decl.data->linked ? m_decl.data->linked(*m_pDataRow) : nullptr;
}

bool CKpObjDeclForm::IsDataRowOwn() const
{
    auto* record = dynamic_cast<CRsBase*>(GetLinkedRecord());
    if (!record)
        return true;
    CQelParam* param = QelGetParam();
    return !IsKey(record->GetKey()) || !IsKey(record->m_nUzlu) || (param && record->m_nUzlu == param->GetOwnNode());
}

bool CKpObjDeclForm::IsProcessorOrgOwn() const
{
    const CRsZpr* processor = GetRecordset() ? static_cast<CRsZpr*>(Record().m_pZpr) : nullptr;
    const CRsOrg* organisation = processor ? static_cast<CRsOrg*>(processor->m_pOrg) : nullptr;
    CQelParam* param = QelGetParam();
    return !organisation || !IsKey(organisation->m_nOrg) || !IsKey(organisation->m_nUzlu) ||
           (param && organisation->m_nUzlu == param->GetOwnNode());
}

void CKpObjDeclForm::UpdateControlStates()
{
    CBaseKpForm::UpdateControlStates();
    if (!m_decl.processorOrgControls.empty()) {
        const bool own = IsProcessorOrgOwn();
        for (const int id : m_decl.processorOrgControls) {
            if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
                edit->ChangeEditable(own);
            else if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(id)))
                combo->setEnabled(own && IsEditable());
        }
    }
    if (!m_decl.data)
        return;
    const bool own = IsDataRowOwn();
    for (const int id : m_decl.data->rowControls)
        ChangeControlEditable(id, own);
    if (m_decl.data->measures != EKpMeasures::OfPlan || !IsSolverPlan())
        return;
    ChangeControlEditable(m_decl.data->keyControl, false);
}

bool CKpObjDeclForm::ValidateRecord()
{
    if (!CBaseKpForm::ValidateRecord())
        return false;
    if (!m_pDataRow || !m_pDataRow->IsAdding())
        return true;
    const bool empty = m_decl.data->linked
                           ? ControlText(m_decl.data->keyControl).trimmed().isEmpty()
                           : m_pDataRow->m_nKodJmenovky == kPseudoNullLong && m_pDataRow->m_strUzivText.isEmpty();
    if (empty)
        m_pDataRow->CancelUpdate();
    return true;
}

bool CKpObjDeclForm::NeedsCodeListCheck(int nCtrlId)
{
    for (const std::vector<int>* checked : {&m_decl.codeListChecks, &m_decl.autoAdd}) {
        if (std::find(checked->begin(), checked->end(), nCtrlId) != checked->end())
            return !ControlText(nCtrlId).isEmpty();
    }
    return CBaseKpForm::NeedsCodeListCheck(nCtrlId);
}

// ---- Commands.

QString CKpObjDeclForm::BuildFilter(const std::vector<SKpFilterPart>& parts, const std::function<QString(int)>& textOf)
{
    QString filter;
    for (const SKpFilterPart& part : parts) {
        const QString text = textOf(part.control);
        if (text.isEmpty())
            continue;
        const QString column = QString::fromLatin1(part.column);
        QString term;
        switch (part.kind) {
        case EKpFilterPart::Contains:
            term = SqlLike(SqlUpper(column), text.toUpper(), EZyrLike::Contains);
            break;
        case EKpFilterPart::Equals:
            term = column + QStringLiteral(" = ") + SqlTextLiteral(text);
            break;
        case EKpFilterPart::Prefix:
            term = SqlLike(column, text, EZyrLike::Prefix);
            break;
        case EKpFilterPart::Includes:
            term = SqlLike(column, text, EZyrLike::Contains);
            break;
        case EKpFilterPart::PrefixAnyOf:
            term = SqlLikeAnyOf(SqlUpper(column), text.toUpper(), EZyrLike::Prefix);
            break;
        }
        filter = SqlAnd(filter, term);
    }
    return filter;
}

void CKpObjDeclForm::OpenOverview(const SKpOverview& overview)
{
    if (!GetRecordset() || (GetState() == kNew && !SaveRecord()))
        return;
    CRsZpr* processor = Record().m_pZpr;
    if (overview.openFor == EKpOpenFor::Organisation) {
        const CRsOrg* organisation = processor ? static_cast<CRsOrg*>(processor->m_pOrg) : nullptr;
        if (organisation && IsKey(organisation->m_nOrg)) {
            m_nNextOrg = organisation->m_nOrg;
            m_nNextNode = organisation->m_nUzlu;
        }
    } else if (processor && IsKey(processor->m_nZpr)) {
        m_nNextNode = processor->m_nUzlu;
    }
    const QString filter = BuildFilter(overview.parts, [this](int id) { return ControlText(id); });
    OpenTemplate(overview.templateId, filter, false);
}

bool CKpObjDeclForm::OpenMeasure(CRsAnPrj* measure)
{
    if (!measure || !IsKey(measure->m_nAnPrj))
        return false;
    int templateId = kTplOpaKpTreeZpr;
    if (IsSolverPlan()) {
        if (measure->m_nKodReseni == CRsAnPrj::kSimulatedEvent)
            templateId = kTplOpaUdalSimTree;
        else if (measure->m_nKodReseni == CRsAnPrj::kRealEvent)
            templateId = kTplOpaUdalSkuTree;
        else
            return false;
    }
    if (CQelParam* param = QelGetParam())
        param->SetCurAnPrj(measure->m_nAnPrj);
    m_nNextNode = measure->m_nUzlu;
    m_nNextZpr = measure->m_nZpr;
    m_nNextRes = measure->m_nRes;
    OpenDocument(templateId, nullptr);
    return true;
}

void CKpObjDeclForm::OpenMoreAbout(const SKpMoreAbout& more)
{
    if (!GetRecordset())
        return;
    if (more.saveChanged && more.row != EKpRowOf::Processor && !SaveIfEditing())
        return;
    if (more.field && ControlText(more.field).isEmpty())
        return;
    switch (more.row) {
    case EKpRowOf::Group:
        if (CRsSkupiny* group = Record().m_pSkupiny) {
            m_nNextNode = group->m_nUzlu;
            OpenLinkedWithSet(more.templateId, more.button, group);
        }
        return;
    case EKpRowOf::Linked:
        if (CZyrRecordset* record = GetLinkedRecord())
            OpenLinkedWithSet(more.templateId, more.button, record);
        return;
    case EKpRowOf::Measure:
        if (m_pDataRow)
            OpenMeasure(m_pDataRow->m_pAnPrj);
        return;
    case EKpRowOf::Variant:
        if (CZyrRecordset* record = GetLinkedRecord();
            record && IsKey(record->GetKey()) && IsKey(m_context.CurZpr) && !IsSolverPlan())
            OpenLinkedWithSet(more.templateId, more.button, record);
        return;
    case EKpRowOf::Processor:
        if (CRsZpr* processor = Record().m_pZpr; processor && IsKey(processor->m_nZpr))
            m_nNextNode = processor->m_nUzlu;
        OpenRelated(more.templateId, more.saveChanged, nullptr);
        return;
    }
}

void CKpObjDeclForm::OpenDataPicker()
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(m_decl.data->keyControl));
    if (!edit || !edit->IsAttached())
        return;
    QString filter;
    QString column;
    edit->AppendFilter(filter, column);
    // The typed text's condition first; an empty one leaves the restriction alone.
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    filter += QString::fromLatin1(m_decl.data->pickerCondition);
    OpenLookup(edit->GetLookupTemplateId(), m_decl.data->picker, edit->GetRecordset(), filter, column);
}

void CKpObjDeclForm::OpenCodePicker(const SKpCodePicker& picker)
{
    const QString condition =
        BuildFilter({{.control = picker.field, .column = picker.column, .kind = EKpFilterPart::Contains}},
                    [this](int id) { return ControlText(id); });
    OpenLookup(picker.templateId, picker.button, GetRecordset(), condition, QString::fromLatin1(picker.sort));
}

bool CKpObjDeclForm::OnCommand(int nId, qintptr argument)
{
    if (m_decl.data && nId == m_decl.data->newButton) {
        if (m_pDataList)
            ZyrSendCommand(m_pDataList, kCmdNew);
        return true;
    }
    for (const SKpOverview& overview : m_decl.overviews) {
        if (overview.button == nId) {
            OpenOverview(overview);
            return true;
        }
    }
    for (const SKpMoreAbout& more : m_decl.moreAbouts) {
        if (more.button == nId) {
            OpenMoreAbout(more);
            return true;
        }
    }
    for (const SKpCodePicker& picker : m_decl.codePickers) {
        if (picker.button == nId) {
            OpenCodePicker(picker);
            return true;
        }
    }
    if (m_decl.data && m_decl.data->picker == nId && m_decl.data->pickerCondition) {
        OpenDataPicker();
        return true;
    }
    return CBaseKpForm::OnCommand(nId, argument);
}

bool CKpObjDeclForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (!GetRecordset())
        return false;
    for (const SKpCodePicker& picker : m_decl.codePickers) {
        if (picker.button != nCtrlId || bSave || !pValue)
            continue;
        if (GetState() == kBrowse && !BeginEdit())
            return false;
        for (const CZyrControlDecl& control : m_decl.controls) {
            if (control.id == picker.field)
                QelSetRowText(GetRecordset(), control.column,
                              QelRowText(pValue, QString::fromLatin1(picker.pickedColumn)));
        }
        return UpdateFormData(false);
    }
    // The record a more-about button opened comes back as a pick of its row does.
    for (const SKpMoreAbout& more : m_decl.moreAbouts) {
        if (more.button != nCtrlId || more.row == EKpRowOf::Processor)
            continue;
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(more.field)))
            nCtrlId = edit->GetLookupTargetId();
        break;
    }
    if (nCtrlId == kPickSkupiny) {
        // The group's name is a field of the picked row too.
        const bool taken =
            CBaseKpForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource ? pSource : Record().m_pSkupiny);
        return CBaseKpForm::ExchangeSingleControl(QE::NazSkupiny.targetId, pValue, bSave, nullptr) && taken;
    }
    if (CZyrRecordset* linked = GetLinkedRecord(); !pSource && linked) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(m_decl.data->keyControl));
            edit && edit->GetLookupTargetId() == nCtrlId)
            return TakeLinkedRecord(nCtrlId, pValue, bSave, linked);
    }
    return CBaseKpForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CKpObjDeclForm::TakeLinkedRecord(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* linked)
{
    if (!CBaseKpForm::ExchangeSingleControl(nCtrlId, pValue, bSave, linked))
        return false;
    if (bSave || !pValue)
        return true;
    // The new name cleared the fields that follow it; they are the picked record's too.
    for (const CZyrControlDecl& control : m_decl.controls) {
        if (control.follows != m_decl.data->keyControl || control.link != EZyrControlLink::Dependent)
            continue;
        const QString column = control.column.mid(control.column.lastIndexOf(u'.') + 1);
        QelSetRowText(linked, column, QelRowText(pValue, column));
    }
    if (m_decl.data->taken)
        m_decl.data->taken(*m_pDataRow);
    return UpdateFormData(false);
}

void CKpObjDeclForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (!m_decl.chapterOnly && !m_decl.snapshotOwners) {
        CBaseKpForm::OpenDocument(nTemplateId, pParam);
        return;
    }
    if (CQelParam* param = QelGetParam()) {
        if (m_decl.snapshotOwners) {
            param->SetCurZpr(m_context.CurZpr);
            param->SetCurRes(m_context.CurRes);
        }
        param->SetCurKpObj(GetCurKpObj());
    }
    CBaseForm::OpenDocument(nTemplateId, pParam);
}
