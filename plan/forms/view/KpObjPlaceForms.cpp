/*
 * Builds the control declarations of four chapter dialogs that list linked register records:
 * workplaces, buildings, contracts and map drawings. Member assembles the part they share, and the
 * four functions that call it supply the ids, the captions and whatever a dialog has beyond that.
 * The constructors hand the finished declaration to the base class. A declaration keeps a pointer
 * to one of the constant row descriptions, which name the list class and reach the linked
 * recordset through CRsKpData. The drawings dialog alone adds behaviour: a command that saves
 * pending edits and opens the current drawing in the map.
 */
#include "plan/forms/view/KpObjPlaceForms.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/forms/view/ZakrEd.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ZakrModes.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/view/QelEditMemberSites.h"

namespace {

using F = CKpObjDeclForm;
using Rows = std::vector<CZyrControlDecl>;
using W = CKpObjPracovForm;
using B = CKpObjBudovyForm;
using S = CKpObjSmlouvyForm;
using Z = CKpObjMapZakrForm;

// The lists and the lookups of the rows' registers.
template <class List> CZyrListView* ListOf(CZyrRecordset* rows)
{
    // The list comes back as the base pointer, so every instantiation has the one function type
    // that the list member of SKpDataDecl takes.
    return new List(rows);
}

// The rows of a register, which another node's record makes read only unless lockForeign is off.
SKpDataDecl RowsOf(CZyrListView* (*list)(CZyrRecordset*), CZyrRecordset* (*linked)(CRsKpData&), int name,
                   bool lockForeign)
{
    // The list control and the new-row button have the same ids in all four dialogs; the name
    // field is the key control and differs.
    SKpDataDecl rows{
        .list = list, .listControl = kCtrlListKpObjDecl, .keyControl = name, .newButton = kCmdNewRow, .linked = linked};
    // The controls named here are the ones locked for a foreign record: its name and its position.
    // With lockForeign off the member keeps its default and no control is named.
    if (lockForeign)
        rows.rowControls = {name, kCtrlOrder};
    return rows;
}

// The lambdas capture nothing, so they convert to plain function pointers. Their return type is
// spelled out because the deduced one would be a pointer to the member's own class, and the
// conversion needs an exact match with CZyrRecordset*.
const SKpDataDecl kWorkplaces = RowsOf(
    ListOf<CKpDataPracovList>, [](CRsKpData& row) -> CZyrRecordset* { return row.m_pPracov; }, kNazPracov, true);
const SKpDataDecl kBuildings = RowsOf(
    ListOf<CKpDataBudovyList>, [](CRsKpData& row) -> CZyrRecordset* { return row.m_pBudovy; }, kNazBudovy, true);
const SKpDataDecl kContracts = RowsOf(
    ListOf<CKpDataSmlouvyList>, [](CRsKpData& row) -> CZyrRecordset* { return row.m_pSmlouvy; }, kIdeSmlouvy, true);
// The drawings of every node stay editable in the chapter.
const SKpDataDecl kDrawings = RowsOf(
    ListOf<CKpDataMapZakrList>, [](CRsKpData& row) -> CZyrRecordset* { return row.m_pMapZakr; }, kNazZakr, false);

// One member: its rows, the name field and its buttons, and the texts.
struct SMember
{
    int dialog;
    long kind;
    // Member copies this pointer into the declaration, so it has to point at an object that
    // outlives the form, as the namespace constants do.
    const SKpDataDecl* rows;
    // Its id must equal the keyControl of rows. The two are written separately, for example
    // kNazPracov in kWorkplaces and again in Workplaces, so a change to one needs the same change
    // to the other.
    CZyrControlDecl name;
    int picker;
    int more;
    const char* moreCaption;
    int moreTemplate;
    const char* listCaption;
    const char* newCaption;
};

// The order of the rows is head, list, name, picker, the dialog's own extra rows, the button for
// more, position, new row and finally the text buttons. Callers may go on changing the result,
// since it is returned by value.
F::CDecl Member(const SMember& member, Rows head, Rows more, bool chapterOnly)
{
    constexpr int box = kCtrlListGroup;
    Rows rows = std::move(head);
    rows.push_back({.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box});
    rows.push_back(member.name);
    rows.push_back(F::Picker(member.picker, member.name.id, box));
    rows.insert(rows.end(), more.begin(), more.end());
    rows.push_back(F::Button(member.more, member.moreCaption, box));
    // The position is a column of the linking KpData row and not of the register's record, so one
    // declaration serves all four dialogs.
    rows.push_back({.id = kCtrlOrder,
                    .field = ZyrLongField,
                    .column = QStringLiteral("KpData.PorCisKpData"),
                    .label = QStringLiteral("Pořadí:"),
                    .group = box});
    rows.push_back(F::Button(kCmdNewRow, member.newCaption, box));
    // The layout calls refer to controls by id, so they come after the rows they name have been
    // added. The name field gets no resize rule here; the callers that want one add it to the
    // finished declaration.
    F::Resize(rows, EZyrResize::RightMove, {kCtrlOrder, member.picker, member.more});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::JoinRow(rows, member.name.id, {member.picker, member.more});
    F::JoinRow(rows, kCtrlOrder, {kCmdNewRow});
    // Added after the layout calls, so the text buttons keep the layout TextButtons gives them.
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {
        .dialogId = member.dialog,
        .kind = member.kind,
        .controls = rows,
        .groups = {{.id = box, .caption = QString::fromUtf8(member.listCaption), .resize = EZyrResize::BottomRight}},
        .moreAbouts = {{.button = member.more,
                        .field = member.name.id,
                        .templateId = member.moreTemplate,
                        .row = EKpRowOf::Linked}},
        .codeListChecks = {member.name.id},
        .data = member.rows,
        .chapterOnly = chapterOnly};
}

CZyrControlDecl Name(int id, CZyrFieldFactory field, const char* column, const char* label)
{
    // Column names are plain ASCII, but labels hold Czech letters and must be read as UTF-8. Read
    // as Latin-1, the two bytes of "á" would become two characters.
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = kCtrlListGroup};
}

F::CDecl Workplaces()
{
    // The contact flags, the notes flag and the replacement heading form the head, so they precede
    // the list. The heading is plain text stored in Char001.
    Rows flags = F::ContactFlags();
    for (const CZyrControlDecl& row : Rows{
             F::Flag(6667, "Log009", "Zobrazit poznámky ?"),
             {.id = kCtrlHeadingKpObjPracov,
             .field = F::PlainEdit,
             .column = QStringLiteral("Char001"),
             .label = QStringLiteral("Místo nadpisu \"Pracoviště\" použít:"),
             .group = kCtrlPartsGroup},
         })
        flags.push_back(row);
    F::CDecl decl = Member({.dialog = W::kDialog,
                            .kind = 38,
                            .rows = &kWorkplaces,
                            .name = Name(kNazPracov, QelField<QE::NazPracov>, "Pracov.NazPracov", "Název pracoviště:"),
                            .picker = kPickPracov,
                            .more = kPracovVice,
                            .moreCaption = "O pracovišti více",
                            .moreTemplate = kTplPracovForm,
                            .listCaption = "Pracoviště",
                            .newCaption = "Nové pracoviště"},
                           flags, {}, false);
    // Member declares just the list's group, so the group that the heading refers to is added
    // here, in front of it to match the order of the controls.
    decl.groups.insert(
        decl.groups.begin(),
        {.id = kCtrlPartsGroup,
         .caption = QStringLiteral("Které kontakty pracoviště a jak je vygenerovat do dokumentu MS Word ?"),
         .resize = EZyrResize::Right});
    F::Resize(decl.controls, EZyrResize::Right, {kNazPracov, kCtrlHeadingKpObjPracov});
    // Buildings names its key field here too, while contracts and drawings leave startsEdit unset.
    decl.startsEdit = {kNazPracov};
    return decl;
}

F::CDecl Buildings()
{
    F::CDecl decl =
        Member({.dialog = B::kDialog,
                .kind = 39,
                .rows = &kBuildings,
                .name = Name(kNazBudovy, QelField<QE::NazBudovy>, "Budovy.NazBudovy", "Název budovy (areálu):"),
                .picker = kPickBudovy,
                .more = kBudovaVice,
                .moreCaption = "O budově (areálu) více",
                .moreTemplate = kTplBudovyForm,
                .listCaption = "Budovy",
                .newCaption = "Nová budova"},
               {}, {}, true);
    F::Resize(decl.controls, EZyrResize::Right, {kNazBudovy});
    decl.startsEdit = {kNazBudovy};
    return decl;
}

// Unlike the other three dialogs, this one returns Member's result unchanged, so the number field
// gets no resize rule either.
F::CDecl Contracts()
{
    // The contract's number does not put the chapter into editing.
    return Member({.dialog = S::kDialog,
                   .kind = 40,
                   .rows = &kContracts,
                   .name = Name(kIdeSmlouvy, QelField<QE::IdeSmlouvy>, "Smlouvy.IdeSmlouvy", "Číslo smlouvy:"),
                   .picker = kPickSmlouvy,
                   .more = kSmlouvaVice,
                   .moreCaption = "O smlouvě více",
                   .moreTemplate = kTplSmlouvyForm,
                   .listCaption = "Smlouvy",
                   .newCaption = "Nová smlouva"},
                  {}, {}, true);
}

F::CDecl Drawings()
{
    constexpr int box = kCtrlListGroup;
    // Both fields show members of the linked drawing and are read only. They are declared as
    // dependents of the name, so their content goes with the drawing chosen there.
    Rows more{
        {.id = kIdeZakr,
         .field = QelReadOnlyMember<QE::IdeZakr>,
         .column = QStringLiteral("MapZakr.IdeZakr"),
         .label = QStringLiteral("Ident. zákresu:"),
         .group = box,
         .follows = kNazZakr,
         .link = EZyrControlLink::Dependent},
        {.id = kCtrlPozn,
         .field = QelReadOnlyMember<QE::Pozn>,
         .column = QStringLiteral("MapZakr.Pozn"),
         .label = QStringLiteral("Poznámka k zákresu:"),
         .group = box,
         .follows = kNazZakr,
         .link = EZyrControlLink::Dependent},
        F::Button(kZakresVMape, "Zobrazit zákres v mapě", box),
    };
    F::CDecl decl = Member({.dialog = Z::kDialog,
                            .kind = 33,
                            .rows = &kDrawings,
                            .name = Name(kNazZakr, QelField<QE::NazZakr>, "MapZakr.NazZakr", "Název zákresu:"),
                            .picker = kPickNazZakr,
                            .more = kZakrVice,
                            .moreCaption = "O zákresu více",
                            .moreTemplate = kTplMapZakrForm,
                            .listCaption = "Zákresy",
                            .newCaption = "Nový zákres"},
                           {}, more, false);
    F::Resize(decl.controls, EZyrResize::Right, {kNazZakr, kCtrlPozn});
    F::Resize(decl.controls, EZyrResize::RightMove, {kIdeZakr, kZakresVMape});
    F::JoinRow(decl.controls, kIdeZakr, {kZakresVMape});
    return decl;
}

} // namespace

CKpObjPracovForm::CKpObjPracovForm() : CKpObjPlaceForm(Workplaces()) {}

CKpObjBudovyForm::CKpObjBudovyForm() : CKpObjPlaceForm(Buildings()) {}

CKpObjSmlouvyForm::CKpObjSmlouvyForm() : CKpObjPlaceForm(Contracts()) {}

CKpObjMapZakrForm::CKpObjMapZakrForm() : CKpObjPlaceForm(Drawings()) {}

// Handles the map button itself and reports it as done; any other command goes on to the base
// class.
bool CKpObjMapZakrForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kZakresVMape) {
        ShowInMap();
        return true;
    }
    return CKpObjPlaceForm::OnCommand(nId, argument);
}

void CKpObjMapZakrForm::ShowInMap()
{
    // The save stands last in the condition, so nothing is saved when there is no row or no
    // drawing to show: a key of 0 leaves at the comparison before SaveIfEditing is reached. A
    // refused save also ends here, and the map stays closed.
    CRsKpData* row = GetDataRow();
    if (!row || !ZyrIsSetKey(row->m_nMapZakr) || row->m_nMapZakr <= 0 || !SaveIfEditing())
        return;
    // The parameters are filled before the command is sent. If there is no parameter object, the
    // document is still opened, just without these settings.
    if (CQelParam* param = QelGetParam()) {
        // The wizard opens on the drawing, over the drawing's own map background.
        param->SetZakrMode(kZakrModeDrawing);
        // Without a linked drawing recordset there is no background to take, and 0 is passed in
        // its place.
        param->SetZakrGroup(row->m_pMapZakr ? row->m_pMapZakr->m_nMapPodkl : 0);
        param->SetZakrId(row->m_nMapZakr);
        param->SetZakrFlag(0);
    }
    CQelCommandParam request;
    request.m_pCallerView = this;
    OpenDocument(kCmdShowDataInMap, &request);
}
