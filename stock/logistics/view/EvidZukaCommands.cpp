/*
 * Carries out the buttons, pickers and field states that the logistics document forms have in
 * common. A form owns one CEvidZukaCommands and hands it the person and item rows through
 * SetPersons and SetItems; until then those pointers are null and the new-row commands do nothing.
 * OnCommand matches a button against the tables and then the switch, PickPerson opens a filtered
 * list, and the row chosen there comes back through TakePick. The document is asked from the form
 * at each use, so it is not cached here. A complete document stops new rows and person picks, and
 * the copy and Word commands save pending edits before they run.
 */
#include "stock/logistics/view/EvidZukaCommands.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/LogisticsEd.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/TrCopyZukaDokl.h"
#include "stock/records/view/StockPdfCommands.h"
#include "stock/reports/view/TrZukaWrd.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The designation of the logistics branches' node, which may only view and delete orders and permits.
constexpr long kBranchNode = 4;
// A logistics document's pdf and its attachments are at most 16 MB each.
constexpr long long kPdfLimitKb = 16384;

// Zero and the pseudo-NULL both count as no file: 0 gives false, 25 gives true.
bool HoldsFile(long key)
{
    return key != 0 && key != kPseudoNullLong;
}

// Stricter than HoldsFile: negative numbers are refused as well as zero, so a name that matched
// nothing does not open a form on a meaningless key.
bool IsKey(long key)
{
    return key != kPseudoNullLong && key > 0;
}

// The follow-up lists of a request by their buttons.
struct SFollowUp
{
    int button;
    int templateId;
};
// A button belongs here once, because the loop in OnCommand stops at the first match.
constexpr SFollowUp kFollowUps[] = {
    {kNprikList, kTplEvidZukaNprikList}, {kNasklList, kTplEvidZukaNasklList}, {kNasklPolozky, kTplEvidZukaNasklPolList},
    {kVprikList, kTplEvidZukaVprikList}, {kVysklList, kTplEvidZukaVysklList}, {kVysklPolozky, kTplEvidZukaVysklPolList},
    {kPvstList, kTplEvidZukaPvstList},
};

// The chain's next documents, which the copy command makes, and the forms that show them.
struct SChainStep
{
    int button;
    // The kind goes to the copy command and the template to the form opened on its result, so a
    // row must pair a kind with the form that shows it.
    long newKind;
    int templateId;
};
constexpr SChainStep kChainSteps[] = {
    {kVytvoritNprik, CRsEvidDokl::kReceiptOrder, kTplEvidZukaNprikForm},
    {kVytvoritVprik, CRsEvidDokl::kDispatchOrder, kTplEvidZukaVprikForm},
    {kVytvoritPvst, CRsEvidDokl::kEntryPermit, kTplEvidZukaPvstForm},
    {kVytvoritNaskl, CRsEvidDokl::kReceiptIntoStore, kTplEvidZukaNasklForm},
    {kVytvoritVyskl, CRsEvidDokl::kDispatchFromStore, kTplEvidZukaVysklForm},
};

// The Word layout of each document kind's form.
struct SWordKind
{
    long kind;
    // A member function of the writer, which RunWord calls with the document's key before Execute.
    void (CTrZukaWrd::*set)(long nEvidDokl);
};
constexpr SWordKind kWordKinds[] = {
    {CRsEvidDokl::kReceiptOrder, &CTrZukaWrd::SetNprik},      {CRsEvidDokl::kDispatchOrder, &CTrZukaWrd::SetVprik},
    {CRsEvidDokl::kEntryPermit, &CTrZukaWrd::SetPvst},        {CRsEvidDokl::kReceiptIntoStore, &CTrZukaWrd::SetNaskl},
    {CRsEvidDokl::kDispatchFromStore, &CTrZukaWrd::SetVyskl},
};

} // namespace

// The kind is copied, so the caller's structure may be temporary, but its texts are copied as bare
// pointers and must stay valid. The form is held by reference and has to outlive this object.
CEvidZukaCommands::CEvidZukaCommands(CBaseForm& form, const SEvidZukaFormKind& kind) : m_form(form), m_kind(kind) {}

// Both pointers are borrowed and not deleted here. TakePerson writes into the row, while NewPerson
// also needs the list to create one.
void CEvidZukaCommands::SetPersons(CRsEvidDoklOsoby* person, CZyrListView* list)
{
    m_pPerson = person;
    m_pPersonList = list;
}

void CEvidZukaCommands::SetItems(CRsEvidDoklPol* item, CZyrListView* list)
{
    m_pItem = item;
    m_pItemList = list;
}

// The cast yields null when the form has no recordset or one of another type, which is why the
// callers test the result before using it.
CRsEvidDokl* CEvidZukaCommands::Document() const
{
    return dynamic_cast<CRsEvidDokl*>(m_form.GetRecordset());
}

// Reads what the control shows rather than the record's field, so the lookups and filters built on
// it follow the text on the screen.
QString CEvidZukaCommands::Text(int nId) const
{
    return ZyrGetWindowText(m_form.GetControl(nId));
}

long CEvidZukaCommands::BranchOrg() const
{
    auto* edit = dynamic_cast<CZyrEdit*>(m_form.GetControl(kNazOrg2));
    return edit ? FindOrgByName(edit) : kPseudoNullLong;
}

// The recordset is empty only when it stands at both ends at once; EOF or BOF alone still counts
// as having a row.
bool CEvidZukaCommands::HasRow() const
{
    const CRsEvidDokl* document = Document();
    return document && document->IsOpen() && !(document->IsEOF() && document->IsBOF());
}

// Without a document the answer is false, the same as for an open one. Code that goes on to write
// must therefore check the document separately.
bool CEvidZukaCommands::IsComplete() const
{
    const CRsEvidDokl* document = Document();
    return document && document->m_strJeStavAkt == QLatin1String("A");
}

bool CEvidZukaCommands::HasFile() const
{
    const CRsEvidDokl* document = Document();
    return document && HoldsFile(document->m_nSoub);
}

bool CEvidZukaCommands::HasAttachments() const
{
    const CRsEvidDokl* document = Document();
    return document && HoldsFile(document->m_nSoub2);
}

// The branch rule can only take the right away. With viewOnlyOnBranch set and designation 4 the
// result is false even if own is true; with another designation, or on a form without the flag,
// own decides.
bool CEvidZukaCommands::CanAddNew(bool own) const
{
    return own && !(m_kind.viewOnlyOnBranch && m_form.GetNodeRole().m_nDesignation == kBranchNode);
}

// For a complete document with own true, a branch on a viewOnlyOnBranch form gets true and
// everyone else false. With own false the result is false on both paths.
bool CEvidZukaCommands::CanDelete(bool own) const
{
    // A branch deletes its orders and permits even once complete.
    if (m_kind.viewOnlyOnBranch && m_form.GetNodeRole().m_nDesignation == kBranchNode)
        return own;
    return own && !IsComplete();
}

void CEvidZukaCommands::OpenFiltered(int nTemplateId, const QString& filter)
{
    m_form.OpenTemplate(nTemplateId, filter, false);
}

// Both halves are required: without a valid organisation key or with an empty identifier nothing
// opens. The identifier is text from a control, so it passes through SqlTextLiteral, while the
// numeric key is appended directly.
void CEvidZukaCommands::OpenPerson(long organisation, int identifierId)
{
    const QString identifier = Text(identifierId);
    if (!IsKey(organisation) || identifier.isEmpty())
        return;
    OpenFiltered(kTplOsobyForm, QStringLiteral("nOrg = ") + QString::number(organisation) +
                                    QStringLiteral(" AND (Osoby.IdeOsoby = ") + SqlTextLiteral(identifier) +
                                    QLatin1Char(')'));
}

// The condition is set in parentheses behind the node test, so an OR inside it could not widen the
// list to other nodes. PickPerson relies on these parentheses when it passes a condition in two
// parts.
void CEvidZukaCommands::OpenPersonPicker(int nPickerId, const QString& condition)
{
    const QString filter = QStringLiteral("Osoby.nUzlu = ") + QString::number(QelOwnNode()) + QStringLiteral(" AND (") +
                           condition + QLatin1Char(')');
    // The person of kPickNazOsobyPov belongs to the separate person row, the other two to the
    // document itself. The cast gives both branches of the choice a common pointer type.
    CZyrRecordset* target = nPickerId == kPickNazOsobyPov ? static_cast<CZyrRecordset*>(m_pPerson) : Document();
    m_form.OpenLookup(kTplOsobyFunkceOrgJednList, nPickerId, target, filter, QStringLiteral("Prijmeni"));
}

// Only the means and resource pickers are refused on a complete document; other ids get true,
// because PickPerson makes the same check for persons itself.
bool CEvidZukaCommands::PrepareLookup(int nPickerId)
{
    // A complete document takes no further items.
    return (nPickerId != kPickProstr && nPickerId != kPickIdeProstr) || !IsComplete();
}

void CEvidZukaCommands::PickPerson(int nPickerId)
{
    if (IsComplete())
        return;
    const auto unitKey = [this](int id) {
        auto* combo = dynamic_cast<CNazOrgStruktCb*>(m_form.GetControl(id));
        return combo ? combo->FindKeyByText() : kPseudoNullLong;
    };
    // A unit or an organisation that matches nothing enters the filter as its number and lists no person.
    if (nPickerId == kPickNazOsobyPov) {
        // The second unit field is the narrower choice and is tried first. The first field counts
        // only if the second one gives no key, so with keys 31 and 7 in the second and first
        // fields the filter uses 31.
        long unit = unitKey(kNazOrgStruktPov2);
        if (unit == kPseudoNullLong)
            unit = unitKey(kNazOrgStruktPov1);
        OpenPersonPicker(nPickerId, QStringLiteral("OrgStrukt.nOrgStrukt = ") + QString::number(unit));
    } else if (nPickerId == kPickNazOsoby2) {
        OpenPersonPicker(nPickerId,
                         QStringLiteral("OrgStrukt.nOrgStrukt = ") + QString::number(unitKey(kNazOrgStruktPob)));
    } else {
        // The condition closes the parenthesis that OpenPersonPicker opens and starts another,
        // which that method closes. For organisation 12 the tail of the filter reads "AND
        // (Org.nOrg = 12) AND (OrgStrukt.JePobocka = 'N')". Changing the parentheses in one place
        // means changing them in the other.
        OpenPersonPicker(nPickerId, QStringLiteral("Org.nOrg = ") + QString::number(BranchOrg()) +
                                        QStringLiteral(") AND (OrgStrukt.JePobocka = 'N'"));
    }
}

// Copies name, identifier and contact as text into the fields of the picker used, then refreshes
// just those controls. False means that the pick could not be taken over.
bool CEvidZukaCommands::TakePerson(int nPickerId, CZyrRecordset* pPicked)
{
    auto* person = dynamic_cast<CRsOsoby*>(pPicked);
    CRsEvidDokl* document = Document();
    // A form in browse state must enter editing before its record is written. BeginEdit is called
    // only in that state, so a pick made during editing continues the same edit.
    if (!person || !document || (m_form.GetState() == CZyrRecordView::kBrowse && !m_form.BeginEdit()))
        return false;
    // The composed texts are prepared first, because the assignments below read the full name and
    // the contact line from the picked record.
    person->ComposeFullName();
    person->ComposeContacts();
    if (nPickerId == kPickNazOsobyPov) {
        if (!m_pPerson)
            return false;
        m_pPerson->m_strNazOsoby = person->m_varJmenoPlne;
        m_pPerson->m_strIdeOsoby = person->m_strIdeOsoby;
        m_pPerson->m_strKodSpoje = person->GetContactLine();
        m_form.ShowRecordValues({kNazOsobyPov, kIdeOsobyPov, kKodSpojePov});
        return true;
    }
    // The functions are composed only from here on, since the person row handled above has no
    // field for them.
    person->ComposeFunctions();
    if (nPickerId == kPickNazOsoby2) {
        document->SetText(document->m_strNazOsoby2, person->m_varJmenoPlne);
        document->SetText(document->m_strIdeOsoby2, person->m_strIdeOsoby);
        document->SetText(document->m_strNazFunkce2, person->GetFunctionsText());
        document->SetText(document->m_strKodSpoje2, person->GetContactLine());
        m_form.ShowRecordValues({kNazOsoby2, kIdeOsoby2, kNazFunkce2, kKodSpoje2});
    } else {
        document->SetText(document->m_strNazOsoby3, person->m_varJmenoPlne);
        document->SetText(document->m_strIdeOsoby3, person->m_strIdeOsoby);
        document->SetText(document->m_strNazFunkce3, person->GetFunctionsText());
        document->SetText(document->m_strKodSpoje3, person->GetContactLine());
        m_form.ShowRecordValues({kNazOsoby3, kIdeOsoby3, kNazFunkce3, kKodSpoje3});
    }
    return true;
}

// Reloads the item's nested means row by key, so that the name, type and unit shown come from the
// database. The item, its resource and the resource's means must all be present.
bool CEvidZukaCommands::TakeMeans(long means)
{
    if (!m_pItem || !m_pItem->m_pAnZdroje || !m_pItem->m_pAnZdroje->m_pProstr)
        return false;
    CRsAnZdrojeProstr& resource = *m_pItem->m_pAnZdroje;
    CRsProstr& row = *resource.m_pProstr;
    // A row left open from an earlier pick is closed first, so that Open runs again with the new
    // key filter.
    if (row.IsOpen())
        row.Close();
    row.SetKeyFilter(means);
    if (!row.Open() || row.IsEOF())
        return false;
    // The key is stored only after its row was found; a means that cannot be read leaves the
    // resource's reference unchanged.
    resource.m_nProstr = means;
    m_form.ShowRecordValues({kNazProstr, kTypProstr, kIdeMJ});
    return true;
}

// Works like TakeMeans one level higher: it reopens the item's resource by the picked key and then
// stores that key in the item. Depending on the form's kind, quantity and area follow.
bool CEvidZukaCommands::TakeResource(CZyrRecordset* pPicked)
{
    auto* picked = dynamic_cast<CRsAnZdroje*>(pPicked);
    if (!picked || !m_pItem || !m_pItem->m_pAnZdroje)
        return false;
    CRsAnZdrojeProstr& resource = *m_pItem->m_pAnZdroje;
    if (resource.IsOpen())
        resource.Close();
    resource.SetKeyFilter(picked->m_nAnZdroje);
    if (!resource.Open() || resource.IsEOF())
        return false;
    m_pItem->m_nAnZdroje = picked->m_nAnZdroje;
    m_form.ShowRecordValues({kIdeAnZdroje, kNazProstr, kTypProstr, kIdeMJ});
    // An open document takes the resource's quantity (and area); a complete one keeps its own.
    if (m_kind.resourceQuantity && !IsComplete()) {
        // The kind holds a pointer to a member, so each form can name a different quantity field
        // of the resource. A null pointer skips the whole block, and resourceArea therefore has no
        // effect without a quantity.
        m_pItem->m_strMno = resource.*m_kind.resourceQuantity;
        m_form.ShowRecordValues({kMnoPol});
        if (m_kind.resourceArea) {
            m_pItem->m_nPlocha = resource.m_nPlocha;
            m_form.ShowRecordValues({kPlocha});
        }
    }
    if (m_kind.resourceStore)
        m_form.ShowRecordValues({kNazSkladu, kIdeSkladu, kKodSkladuZuka});
    return true;
}

// The result has three meanings: true when the pick was taken, false when it was refused, and
// nullopt when the id is not one of the shared ones, so that the form can pass it to its base
// class.
std::optional<bool> CEvidZukaCommands::TakePick(int nCommandId, CZyrRecordset* pPicked)
{
    switch (nCommandId) {
    case kPickNazOsobyPov:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
        return TakePerson(nCommandId, pPicked);
    case kPickProstr:
    case kProstrVice: {
        auto* means = dynamic_cast<CRsProstr*>(pPicked);
        if (!means || (m_form.GetState() == CZyrRecordView::kBrowse && !m_form.BeginEdit()))
            return false;
        // Only the key of the picked row is handed on; TakeMeans reads the values again into the
        // item's own recordset.
        return TakeMeans(means->m_nProstr);
    }
    case kPickIdeProstr:
    case kZdrojProstrVice:
        if (m_form.GetState() == CZyrRecordView::kBrowse && !m_form.BeginEdit())
            return false;
        return TakeResource(pPicked);
    default:
        return std::nullopt;
    }
}

void CEvidZukaCommands::NewPerson()
{
    if (IsComplete() || !m_pPersonList || !m_pPerson)
        return;
    // The new row keeps the units, so that only the person is picked.
    const QString first = Text(kNazOrgStruktPov1);
    const QString second = Text(kNazOrgStruktPov2);
    // The list creates the row before the units are assigned, so that they land in the new person
    // row and not in the one shown before. Both texts were read earlier for the same reason.
    ZyrSendCommand(m_pPersonList, kCmdNew);
    m_pPerson->m_strNazOrgStrukt1 = first;
    m_pPerson->m_strNazOrgStrukt2 = second;
    m_form.ShowRecordValues({kNazOrgStruktPov1, kNazOrgStruktPov2});
}

// Saves the current document, lets the copy command derive the next one from its key, and opens
// the result. Each failure on the way ends the method before a form is opened.
void CEvidZukaCommands::RunChainStep(long newKind, int templateId)
{
    CRsEvidDokl* document = Document();
    // The copy command receives only a key and works on its own connection, so edits still pending
    // in this form have to be stored first.
    if (!document || !m_form.SaveIfEditing())
        return;
    CTrCopyZukaDokl command(document->m_nEvidDokl, newKind, &m_form);
    if (!command.Execute())
        return;
    const long key = command.GetNewKey();
    if (key <= 0)
        return;
    // The command wrote the document on its own connection: it opens once this one reads it.
    CRsEvidDokl created(document->GetDatabase());
    // This recordset serves only to wait until the new row can be read here. It needs no lookups
    // and is closed again before the form opens its own.
    created.InitializeWithoutLookups();
    if (!created.OpenWaitForRows(key))
        return;
    created.Close();
    CQelParamCreate request;
    // For key 57 the filter is "EvidDokl.nEvidDokl = 57", which limits the opened form to the new
    // document.
    request.m_strFilter = QStringLiteral("EvidDokl.nEvidDokl = ") + QString::number(key);
    m_form.OpenDocument(templateId, &request);
}

void CEvidZukaCommands::RunWord()
{
    CRsEvidDokl* document = Document();
    // The writer is given only the document's key, so changes still in the form are saved before
    // the layout is filled.
    if (!document || !m_form.SaveIfEditing())
        return;
    CTrZukaWrd writer(&m_form);
    for (const SWordKind& kind : kWordKinds)
        if (kind.kind == document->GetKind())
            (writer.*kind.set)(document->m_nEvidDokl);
    writer.Execute();
}

// One routine serves the document's pdf and its attachments: the id decides which file, prefix and
// question are used. A null prefix means the form does not keep that file, and false lets the
// command go on to the base form.
bool CEvidZukaCommands::RunPdf(int nId)
{
    CRsEvidDokl* document = Document();
    const bool attachments = nId == kInsertAttachments || nId == kShowAttachments || nId == kRemoveAttachments;
    const char* prefix = attachments ? m_kind.attachmentsPrefix : m_kind.pdfPrefix;
    if (!document || !prefix)
        return false;
    const CStockPdfCommands pdf(kPdfLimitKb, QString::fromUtf8(prefix));
    CRsSoub* file = attachments ? static_cast<CRsSoub*>(document->m_pSoub2) : static_cast<CRsSoub*>(document->m_pSoub);
    // Inserting and removing need a record that the user may change.
    const bool changeable = m_form.GetState() != CZyrRecordView::kBrowse || m_form.IsEditable();
    if (nId == kInsertPdf || nId == kInsertAttachments) {
        // A refused insert still ends in true: the command counts as handled and is not offered to
        // the base form.
        if (changeable)
            pdf.Insert(m_form, file, QStringLiteral("doc"), QStringLiteral("Soubor dokumentu"));
    } else if (nId == kShowPdf || nId == kShowAttachments) {
        pdf.Show(file, document->m_strIdeEvidDokl);
    } else if (changeable) {
        // OnCommand passes just six ids, so what remains here is one of the two remove buttons.
        // Showing needed no right to change, removing does.
        pdf.Remove(m_form, file, attachments ? document->m_nSoub2 : document->m_nSoub,
                   QString::fromUtf8(attachments ? m_kind.attachmentsQuestion : m_kind.pdfQuestion),
                   document->m_strIdeEvidDokl);
    }
    return true;
}

// Looks through the follow-up and chain tables, then the form's Word button, then the switch. True
// means that the id was recognised, even if an empty field or a complete document kept it from
// doing anything.
bool CEvidZukaCommands::OnCommand(int nId)
{
    const auto unitKey = [this](int id) {
        auto* combo = dynamic_cast<CNazOrgStruktCb*>(m_form.GetControl(id));
        return combo ? combo->FindKeyByText() : kPseudoNullLong;
    };
    const auto ossKey = [this] {
        auto* combo = dynamic_cast<CNazOrgCb*>(m_form.GetControl(kNazOrgOss));
        return combo ? combo->FindKeyByText() : kPseudoNullLong;
    };
    // The column text already carries the equals sign: "nOrg = " and key 12 give "nOrg = 12". A
    // key that fails IsKey opens nothing.
    const auto openKeyed = [this](int templateId, const char* column, long key) {
        if (IsKey(key))
            OpenFiltered(templateId, QLatin1String(column) + QString::number(key));
    };
    for (const SFollowUp& followUp : kFollowUps) {
        if (followUp.button != nId)
            continue;
        // The lists are filtered by the request's identifier as shown, not by its key, so an empty
        // identifier opens no list.
        if (const QString request = Text(kIdeEvidDokl); !request.isEmpty())
            OpenFiltered(followUp.templateId, QStringLiteral("IdeEvidDokl2 = ") + SqlTextLiteral(request));
        return true;
    }
    for (const SChainStep& step : kChainSteps) {
        if (step.button == nId) {
            RunChainStep(step.newKind, step.templateId);
            return true;
        }
    }
    // Zero stands for a form without a Word button, and testing it first keeps an id of 0 from
    // matching.
    if (m_kind.wordButton && nId == m_kind.wordButton) {
        RunWord();
        return true;
    }
    switch (nId) {
    case kOssVice:
        openKeyed(kTplOrgExtForm, "nOrg = ", ossKey());
        return true;
    case kOjOssVice:
        openKeyed(kTplOrgStruktForm, "nOrgStrukt = ", unitKey(kNazOrgOjOss));
        return true;
    case kPobVice:
        openKeyed(kTplOrgStruktForm, "nOrgStrukt = ", unitKey(kNazOrgStruktPob));
        return true;
    case kOrgPobVice:
        openKeyed(kTplOrgExtForm, "nOrg = ", BranchOrg());
        return true;
    case kPozadavekVice: {
        auto* request = dynamic_cast<CIdePozOSS*>(m_form.GetControl(kIdePozOss));
        openKeyed(kTplEvidZukaPozForm, "nEvidDokl = ", request ? request->FindRequestKey() : kPseudoNullLong);
        return true;
    }
    case kParametryZdrojeProstr: {
        auto* resource = dynamic_cast<CIdeAnZdrojeProstrZukaEd*>(m_form.GetControl(kIdeAnZdroje));
        openKeyed(kTplZdrojeProstrParForm, "nAnZdroje = ", resource ? resource->FindMeansKey() : kPseudoNullLong);
        return true;
    }
    // This person is looked up under the organisation in kNazOrgOss, while persons 2 and 3 below
    // belong to the branch's organisation.
    case kOsobaPovVice:
        OpenPerson(ossKey(), kIdeOsobyPov);
        return true;
    case kOsoba2Vice:
        OpenPerson(BranchOrg(), kIdeOsoby2);
        return true;
    case kOsoba3Vice:
        OpenPerson(BranchOrg(), kIdeOsoby3);
        return true;
    case kPickNazOsobyPov:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
        PickPerson(nId);
        return true;
    case kNovaOsobaPov:
        NewPerson();
        return true;
    case kNovaPolozkaDokl:
        if (!IsComplete() && m_pItemList)
            ZyrSendCommand(m_pItemList, kCmdNew);
        return true;
    case kInsertPdf:
    case kShowPdf:
    case kRemovePdf:
    case kInsertAttachments:
    case kShowAttachments:
    case kRemoveAttachments:
        return RunPdf(nId);
    default:
        return false;
    }
}

// Sets the fields first and the buttons after them. Without a document it returns at once and
// leaves the controls as they are.
void CEvidZukaCommands::UpdateControlStates(std::span<const int> fields, std::initializer_list<int> unlocked)
{
    const CRsEvidDokl* document = Document();
    if (!document)
        return;
    const bool editable = m_form.IsEditable() && !IsComplete();
    for (const int id : fields) {
        // Unlocked fields are skipped rather than enabled, so their state stays as it was set
        // elsewhere.
        if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end())
            continue;
        m_form.ChangeControlEditable(id, editable);
    }
    const bool browse = m_form.GetState() == CZyrRecordView::kBrowse;
    const bool own = document->m_nUzlu == QelOwnNode();
    const auto show = [this](int id, bool shown) { ZyrShowControl(m_form.GetControl(id), shown); };
    // The file buttons appear only while browsing. On an own document either insert, or show and
    // remove, are visible; on another node's document with a pdf only show remains.
    show(kInsertPdf, browse && own && !HasFile());
    show(kShowPdf, browse && HasFile());
    show(kRemovePdf, browse && own && HasFile());
    // A form without attachments is left alone here, so its missing buttons are not looked up.
    if (m_kind.attachmentsPrefix) {
        show(kInsertAttachments, browse && own && !HasAttachments());
        show(kShowAttachments, browse && HasAttachments());
        show(kRemoveAttachments, browse && own && HasAttachments());
    }
    if (m_kind.wordButton)
        show(m_kind.wordButton, browse && HasRow());
}
