/*
 * Builds the declarations of three chapter dialogs that list consequences, causes and places of
 * origin, with a name, a position and a read-only description. One Member function assembles all
 * three, and the constructors supply the ids, columns and captions. The description comes from a
 * document linked to the register's record: ShowDescription gives that document the alias the
 * description field is bound to, and ReadDescription loads the stored text into it by key. The row
 * descriptions connect these two steps to the dialogs through their prepare and taken hooks.
 */
#include "plan/forms/view/KpObjRiskForms.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/QelEditMemberCodes.h"

namespace {

using F = CKpObjDeclForm;
using Rows = std::vector<CZyrControlDecl>;

// The alias of a record's description, apart from the chapter's own texts.
constexpr char kDescription[] = "DocPopis";

// Each instantiation has the same function type, which lets the three row descriptions hold
// different list classes in one member.
template <class List> CZyrListView* ListOf(CZyrRecordset* rows)
{
    return new List(rows);
}

// The description is the register's: it is shown as stored, and what the field holds is never written back.
QWidget* Description(const CZyrControlDecl& declaration)
{
    // The control is bound to the column it gets from Member, "DocPopis.DataDoc", which resolves
    // through the alias set in ShowDescription.
    auto* text = new CZyrRichEditCtrl(declaration.column);
    text->setReadOnly(true);
    return text;
}

// The three registers keep their descriptions in differently named lookups, yet all get the same
// alias here. That is why Member can declare one column for the three dialogs; the alias and the
// column prefix both come from kDescription and must stay the same.
void ShowDescription(CRsDoc* document)
{
    document->Initialize();
    document->SetUsed();
    document->SetSourceName(QString::fromLatin1(kDescription));
    // A picked record's document is linked as it is stored.
    document->SetLookupPolicy(EZyrLookupPolicy::Find);
}

// The stored description of the record's document into its lookup, which saving the row then links.
void ReadDescription(CRsDoc* document, long key)
{
    // The document is read through a recordset of its own on the same database, so the row's
    // lookup is not queried or moved. The key filter is set before Open because it decides what is
    // read.
    CRsDoc stored(document->GetDatabase());
    stored.InitializeWithoutLookups();
    stored.SetKeyFilter(key);
    // The tests run from left to right, so the database is asked only for a set, positive key.
    // With key 0 the comparison fails, Open is never called and found is false. A key whose
    // document does not exist opens an empty set and ends the same way through IsEOF.
    const bool found = ZyrIsSetKey(key) && key > 0 && stored.Open() && !stored.IsEOF();
    // Both identifiers are overwritten in either case. Keeping the old ones would leave the row
    // pointing at the document of the record picked before.
    document->m_nDoc = found ? stored.m_nDoc : kPseudoNullLong;
    document->m_gDoc = found ? stored.m_gDoc : QString();
    // Without a stored document the text is emptied, or the description of the previously picked
    // record would stay on show under the new name.
    if (found)
        document->CopyDataFrom(stored);
    else
        document->m_DataDoc.SetData(QByteArray());
    // The master row gets the same key as the lookup, which is the pseudo null when nothing was
    // found, so an earlier link does not survive. A document without a master has no row to pass
    // the key to.
    if (document->GetMaster())
        document->SetLookupKey(document->m_nDoc);
}

// The prepare hook reaches the document through the linked consequence, so both m_pDusledky and
// its m_pDocPopDusledku must exist by then. No rowControls are named, so this declaration asks for
// no locking by node.
const SKpDataDecl kConsequences{.list = ListOf<CKpDataDusledkyList>,
                                .listControl = kCtrlListKpObjDecl,
                                .keyControl = kNazDusledku,
                                .newButton = kCmdNewRow,
                                .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pDusledky; },
                                .prepare = [](CRsKpData& row) { ShowDescription(row.m_pDusledky->m_pDocPopDusledku); },
                                .taken =
                                    [](CRsKpData& row) {
                                        // The lookup to fill and the key to read by are two
                                        // members of the same consequence: m_pDocPopDusledku
                                        // receives the text, m_nDocPopDusledku says which document
                                        // it is.
                                        ReadDescription(row.m_pDusledky->m_pDocPopDusledku,
                                                        row.m_pDusledky->m_nDocPopDusledku);
                                    }};
// Works as kConsequences does, with the cause's own document and key. The two arguments of
// ReadDescription must belong to the same register record, or the text of another document would
// appear.
const SKpDataDecl kCauses{
    .list = ListOf<CKpDataPricinyList>,
    .listControl = kCtrlListKpObjDecl,
    .keyControl = kNazPriciny,
    .newButton = kCmdNewRow,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pPriciny; },
    .prepare = [](CRsKpData& row) { ShowDescription(row.m_pPriciny->m_pDocPopPriciny); },
    .taken =
        [](CRsKpData& row) { ReadDescription(row.m_pPriciny->m_pDocPopPriciny, row.m_pPriciny->m_nDocPopPriciny); }};
// The key control named here is also the id Member gives to the name field, so it is stated once
// for the whole dialog.
const SKpDataDecl kPlaces{.list = ListOf<CKpDataRizMistaList>,
                          .listControl = kCtrlListKpObjDecl,
                          .keyControl = kNazRizMista,
                          .newButton = kCmdNewRow,
                          .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pRizMista; },
                          .prepare = [](CRsKpData& row) { ShowDescription(row.m_pRizMista->m_pDocPopRizMista); },
                          .taken =
                              [](CRsKpData& row) {
                                  ReadDescription(row.m_pRizMista->m_pDocPopRizMista,
                                                  row.m_pRizMista->m_nDocPopRizMista);
                              }};

// Holds what differs between the three dialogs. There is no id for the name field, because Member
// takes it from rows.
struct SMember
{
    int dialog;
    long kind;
    // The pointer ends up in the form's declaration, so the object must live as long as the form;
    // the constants above do.
    const SKpDataDecl* rows;
    CZyrFieldFactory nameField;
    const char* nameColumn;
    int picker;
    int more;
    const char* moreCaption;
    int moreTemplate;
    // The control id differs from dialog to dialog, although the column behind it is the same.
    int description;
    const char* newCaption;
    const char* listCaption;
};

// The head rows come before the list; they are empty unless the caller gives some, as the places
// dialog does.
F::CDecl Member(const SMember& member, Rows head = {})
{
    constexpr int box = kCtrlListGroup;
    // Taking the id from the row description keeps the name field, its picker, the layout and the
    // code list check on the same control as the key.
    const int name = member.rows->keyControl;
    Rows rows = std::move(head);
    for (const CZyrControlDecl& row : Rows{
             {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box},
             {.id = name,
             .field = member.nameField,
             .column = QString::fromLatin1(member.nameColumn),
             .label = QStringLiteral("Název:"),
             .group = box},
             F::Picker(member.picker, name, box),
             F::Button(member.more, member.moreCaption, box),
             {.id = kCtrlOrder,
             .field = ZyrLongField,
             .column = QStringLiteral("KpData.PorCisKpData"),
             .label = QStringLiteral("Pořadí:"),
             .group = box},
             {.id = member.description,
             .field = Description,
             .column = QString::fromLatin1(kDescription) + QStringLiteral(".DataDoc"),
             .label = QStringLiteral("Popis:"),
             .group = box,
             .follows = name,
             .link = EZyrControlLink::Dependent},
             F::Button(kCmdNewRow, member.newCaption, box),
         })
        rows.push_back(row);
    // These calls find controls by id, so they follow the loop that adds them. Here the name and
    // the description both get the Right rule, in all three dialogs.
    F::Resize(rows, EZyrResize::Right, {name, member.description});
    F::Resize(rows, EZyrResize::RightMove, {kCtrlOrder, member.picker, member.more});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::JoinRow(rows, name, {member.picker, member.more});
    F::JoinRow(rows, kCtrlOrder, {kCmdNewRow});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // The button for more is declared with saveChanged and with field 0 instead of the name's id.
    // The name is still listed in codeListChecks.
    return {
        .dialogId = member.dialog,
        .kind = member.kind,
        .controls = rows,
        .groups = {{.id = box, .caption = QString::fromUtf8(member.listCaption), .resize = EZyrResize::BottomRight}},
        .moreAbouts = {{.button = member.more,
                        .field = 0,
                        .templateId = member.moreTemplate,
                        .row = EKpRowOf::Linked,
                        .saveChanged = true}},
        .codeListChecks = {name},
        .data = member.rows};
}

} // namespace

// The declaration is built before the base class is constructed, from constants alone, so no
// member of the form is used too early.
CKpObjDusledkyForm::CKpObjDusledkyForm()
    : CKpObjRiskForm(Member({.dialog = kDialog,
                             .kind = 26,
                             .rows = &kConsequences,
                             .nameField = QelField<QE::NazDusledku>,
                             .nameColumn = "Dusledky.NazDusledku",
                             .picker = kCmdPickDusledky,
                             .more = kCmdDusledkyVice,
                             .moreCaption = "O důsledku více ...",
                             .moreTemplate = kTplDusledkyForm,
                             .description = kCtrlPopis,
                             .newCaption = "Nový důsledek",
                             .listCaption = "Důsledky"}))
{
}

// The description has an id of its own here, while the consequences use the general kCtrlPopis.
CKpObjPricinyForm::CKpObjPricinyForm()
    : CKpObjRiskForm(Member({.dialog = kDialog,
                             .kind = 25,
                             .rows = &kCauses,
                             .nameField = QelField<QE::NazPriciny>,
                             .nameColumn = "Priciny.NazPriciny",
                             .picker = kCmdPickPriciny,
                             .more = kPricinyMore,
                             .moreCaption = "O příčině více ...",
                             .moreTemplate = kTplPricinyForm,
                             .description = kCtrlPopisKpObjPriciny,
                             .newCaption = "Nová příčina",
                             .listCaption = "Příčiny"}))
{
}

// The flag passed as head is stored in Log001 of the chapter's dialog and stands in front of the
// list; the other two dialogs have no such row.
CKpObjRizMistaForm::CKpObjRizMistaForm()
    : CKpObjRiskForm(Member({.dialog = kDialog,
                             .kind = 24,
                             .rows = &kPlaces,
                             .nameField = QelField<QE::NazRizMista>,
                             .nameColumn = "RizMista.NazRizMista",
                             .picker = kPickRizMista,
                             .more = kCmdRizMistaVice,
                             .moreCaption = "O místě více ...",
                             .moreTemplate = kTplRizMistaForm,
                             .description = kCtrlPopisKpObjRizMista,
                             .newCaption = "Nové místo vzniku",
                             .listCaption = "Místa vzniku"},
                            {F::Flag(kCtrlDetailed, "Log001", "Generovat podrobně ?")}))
{
}
