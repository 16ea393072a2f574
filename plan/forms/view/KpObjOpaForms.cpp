/*
 * Describes four chapter forms that differ in their texts, check boxes and choice of measures but
 * share one layout. Each constructor asks a small function for its declaration; that function
 * fills an SMember and a list of flags, Member() turns both into the full set of controls, and the
 * base form works from the result. How the listed rows are found and linked is held in constants
 * at namespace level, and the declarations keep only pointers to them. A change in Member()
 * therefore changes all four dialogs.
 */
#include "plan/forms/view/KpObjOpaForms.h"

#include "framework/ui/controls/ZyrControls.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"

namespace {

using F = CKpObjDeclForm;
using Rows = std::vector<CZyrControlDecl>;

CZyrListView* Measures(CZyrRecordset* rows)
{
    return new CKpDataOpaList(rows);
}

// The feasibility variants need a list class of their own; the other three row constants share the
// one above.
CZyrListView* Variants(CZyrRecordset* rows)
{
    return new CKpDataOpaProList(rows);
}

// Gives the record that a KpData row links to. The variants use it too, since their name and
// identifier are also read through m_pAnPrj.
CZyrRecordset* MeasureOf(CRsKpData& row)
{
    return row.m_pAnPrj;
}

// The rows name measures chosen by hand, unless the plan is a solver's.
SKpDataDecl MeasureRows(CZyrListView* (*list)(CZyrRecordset*), EKpMeasures measures, const char* pickerCondition)
{
    // The name edit is the key control and, with the order number, belongs to the selected row.
    // Entries not named here, such as prepare, keep their defaults.
    return {.list = list,
            .listControl = kCtrlListKpObjDecl,
            .keyControl = kNazAnPrj,
            .newButton = kCmdNewRow,
            .linked = MeasureOf,
            .rowControls = {kNazAnPrj, kCtrlOrder},
            .measures = measures,
            .picker = kCmdPickAnPrj,
            .pickerCondition = pickerCondition};
}

// The condition narrows the picker to measures marked as cards. That it is not null also makes
// Member() create a plain button for the "..." instead of a picker.
const SKpDataDecl kCards = MeasureRows(Measures, EKpMeasures::OfPlan, "JeKartaOpatr = 'A'");
const SKpDataDecl kSheets = MeasureRows(Measures, EKpMeasures::OfPlan, "JeKatList = 'A'");
// Feasibility in place of OfPlan leaves the shown rule in Member() null, so the picker, the order
// number and the new-row button do not depend on whether the plan is a solver's.
const SKpDataDecl kVariants = MeasureRows(Variants, EKpMeasures::Feasibility, nullptr);
const SKpDataDecl kAnyMeasures = MeasureRows(Measures, EKpMeasures::OfPlan, nullptr);

// One member of the family: its texts and the field class of its name edit.
struct SMember
{
    // The dialog number has to be the kDialog of the form class that uses the entry. The texts are
    // UTF-8 literals and are converted when the controls are built.
    int dialog;
    long kind;
    const char* nameLabel;
    const char* listCaption;
    const char* newCaption;
    const char* moreCaption;
    CZyrFieldFactory nameField;
    const SKpDataDecl* rows;
    // Opens the row's record: a plan's measure by its kind, or a processor's feasibility variant.
    bool variant;
};

// Builds the controls in layers: the caller's flags, then the list with the fields of its selected
// row, then the shared text buttons. Resize and JoinRow refer to controls by identifier, so a
// control has to be in rows before they name it.
F::CDecl Member(const SMember& member, Rows flags, const char* flagsCaption)
{
    constexpr int box = kCtrlListGroup;
    // A solver's plan links its events' measures: none is chosen or numbered by hand.
    const CZyrShownRule byHand = member.rows->measures == EKpMeasures::OfPlan ? F::ShownOutsideSolverPlan : nullptr;
    // Takes the control by value and returns the changed copy, so that a helper's result can be
    // wrapped in place. The name, the identifier and the details button are not wrapped and carry
    // no such rule.
    const auto chosenByHand = [byHand](CZyrControlDecl control) {
        control.shown = byHand;
        return control;
    };
    Rows rows = std::move(flags);
    for (const CZyrControlDecl& row : Rows{
             {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box},
             {.id = kNazAnPrj,
             .field = member.nameField,
             .column = QStringLiteral("AnPrj.NazAnPrj"),
             .label = QString::fromUtf8(member.nameLabel),
             .group = box},
             // With a condition of the rows the "..." opens their list narrowed by it, as the form's code does.
             chosenByHand(member.rows->pickerCondition ? F::Button(kCmdPickAnPrj, "...", box)
                                                       : F::Picker(kCmdPickAnPrj, kNazAnPrj, box)),
             {.id = kIdeAnPrj,
             .field = QelReadOnlyMember<QE::IdeAnPrj>,
             .column = QStringLiteral("AnPrj.IdeAnPrj"),
             .group = box,
             .follows = kNazAnPrj,
             .link = EZyrControlLink::Dependent},
             F::Button(kCmdAnPrjVice, member.moreCaption, box),
             chosenByHand({.id = kCtrlOrder,
             .field = ZyrLongField,
             .column = QStringLiteral("KpData.PorCisKpData"),
             .label = QStringLiteral("Pořadí:"),
             .group = box}),
             chosenByHand(F::Button(kCmdNewRow, member.newCaption, box)),
         })
        rows.push_back(row);
    // The name edit takes up extra width, so whatever stands at its right has to move with the
    // edge. The list alone also grows in height, and the new-row button follows its lower right
    // corner.
    F::Resize(rows, EZyrResize::Right, {kNazAnPrj});
    F::Resize(rows, EZyrResize::RightMove, {kCtrlOrder, kIdeAnPrj, kCmdPickAnPrj, kCmdAnPrjVice});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::JoinRow(rows, kNazAnPrj, {kCmdPickAnPrj, kIdeAnPrj, kCmdAnPrjVice});
    F::JoinRow(rows, kCtrlOrder, {kCmdNewRow});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // Template 0 names no fixed form, because a measure is opened according to its kind. A variant
    // has one form, set in the branch below.
    SKpMoreAbout more{.button = kCmdAnPrjVice, .field = 0, .templateId = 0, .row = EKpRowOf::Measure};
    if (member.variant)
        more = {.button = kCmdAnPrjVice, .field = 0, .templateId = kTplOpaProForm, .row = EKpRowOf::Variant};
    // Set after the branch, because the variant case assigns the whole structure and would reset
    // the flag.
    more.saveChanged = true;
    // The data pointer leads to a namespace constant, not into the temporary SMember, so it stays
    // valid after this call returns.
    return {
        .dialogId = member.dialog,
        .kind = member.kind,
        .controls = rows,
        .groups = {{.id = kCtrlPartsGroup, .caption = QString::fromUtf8(flagsCaption)},
                   {.id = box, .caption = QString::fromUtf8(member.listCaption), .resize = EZyrResize::BottomRight}},
        .moreAbouts = {more},
        .codeListChecks = {kNazAnPrj},
        .data = member.rows,
        .snapshotOwners = true};
}

constexpr char kModification[] = "Modifikace generování do dokumentu ";

F::CDecl Cards()
{
    // The meaning of a LogNNN column depends on the form: Log002 attaches descriptions here, but
    // the list of abbreviations in Sheets().
    return Member({.dialog = CKpObjKoForm::kDialog,
                   .kind = 52,
                   .nameLabel = "Název karty opatř.:",
                   .listCaption = "Katalogové listy ",
                   .newCaption = "Nová karta opatření",
                   .moreCaption = "O kartě opatř. více ...",
                   .nameField = QelField<QE::NazAnPrj>,
                   .rows = &kCards,
                   .variant = false},
                  {F::Flag(9003, "Log002", "Připojit popisy ?"), F::Flag(6667, "Log003", "Připojit poznámky ?")},
                  kModification);
}

F::CDecl Sheets()
{
    return Member({.dialog = CKpObjKlForm::kDialog,
                   .kind = 43,
                   .nameLabel = "Název kat. listu:",
                   .listCaption = "Katalogové listy ",
                   .newCaption = "Nový kat. list",
                   .moreCaption = "O kat. listu více ...",
                   .nameField = QelField<QE::NazAnPrj>,
                   .rows = &kSheets,
                   .variant = false},
                  {F::Flag(6701, "Log001", "Číslo a nadpis katalogového listu generovat ve stylu Nadpis ?"),
                   F::Flag(6824, "Log002", "Připojit seznam zkratek ?"),
                   F::Flag(6596, "Log003", "Připojit datum vytištění ?")},
                  kModification);
}

F::CDecl Variants()
{
    // The field class is the variant's own, while the column stays AnPrj.NazAnPrj, as Member()
    // fixes it for the whole family. Setting variant sends the details button to kTplOpaProForm.
    return Member({.dialog = CKpObjOpaProForm::kDialog,
                   .kind = 45,
                   .nameLabel = "Název varianty:",
                   .listCaption = "Varianty proveditelnosti opatření ",
                   .newCaption = "Nová varianta",
                   .moreCaption = "O variantě více ...",
                   .nameField = QelField<QE::NazAnPrjPro>,
                   .rows = &kVariants,
                   .variant = true},
                  {F::Flag(6831, "Log001", "Zvýraznit typ výpočtu ?"), F::Flag(6830, "Log002", "Zvýraznit součty ?")},
                  kModification);
}

F::CDecl AnyMeasures()
{
    Rows flags;
    // Pairs the identifier of a check box with its column; the caption comes from the next array
    // at the same index. The first twelve have columns named after their part, the last nine use
    // Log001 to Log009.
    const std::pair<int, const char*> parts[] = {
        {6721, "JeOpaList"},  {6724, "JeOpaUko"},     {6776, "JeSloList"},   {6777, "JeSloUko"},
        {6798, "JeUkoList"},  {6797, "JeUkoHarm"},    {6759, "JeSilyList"},  {6757, "JeSilyBil"},
        {6758, "JeSilyHarm"}, {6755, "JeProstrList"}, {6753, "JeProstrBil"}, {6754, "JeProstrHarm"},
        {6708, "Log001"},     {6728, "Log002"},       {6709, "Log003"},      {6706, "Log004"},
        {6707, "Log005"},     {6703, "Log006"},       {6684, "Log007"},      {6711, "Log008"},
        {6685, "Log009"},
    };
    // Must keep the order and length of parts: index 12 joins "Nestránkovat opatření ?" with
    // control 6708 and column Log001. The loop runs to the size of parts, so a shorter list here
    // would be read past its end.
    const char* captions[] = {"Seznam opatření ?",
                              "Úkoly v opatření ?",
                              "Seznam postupů ?",
                              "Úkoly v postupu ?",
                              "Seznam úkolů ?",
                              "Harmon. úkolů ?",
                              "Seznam sil ?",
                              "Bilanci sil ?",
                              "Harmon. sil ?",
                              "Seznam prostředků ?",
                              "Bilanci prostředků ?",
                              "Harmon. prostředků ?",
                              "Nestránkovat opatření ?",
                              "Jen seznam opatření ?",
                              "Seznam a harmon. úkolů bez typů ?",
                              "Bez hlavních údajů opatření ?",
                              "Bez maxim a minim u bilancí ?",
                              "S názvem zdroje u bilancí ?",
                              "S koncem úkolu v harmon. úkolů ?",
                              "Bez změny a kapacity u harmon. ?",
                              "Se stavem plnění v harmon. úkolů ?"};
    for (size_t i = 0; i < std::size(parts); ++i)
        flags.push_back(F::Flag(parts[i].first, parts[i].second, captions[i]));
    return Member({.dialog = CKpObjOpaForm::kDialog,
                   .kind = 15,
                   .nameLabel = "Název opatření:",
                   .listCaption = "Opatření",
                   .newCaption = "Nové opatření",
                   .moreCaption = "O opatření více ...",
                   .nameField = QelField<QE::NazAnPrj>,
                   .rows = &kAnyMeasures,
                   .variant = false},
                  flags, "Které části opatření a jak je vygenerovat do dokumentu MS Word ?");
}

} // namespace

// The declaration is built before the base class is constructed, so its builder is a free function
// and cannot use members of the form.
CKpObjKoForm::CKpObjKoForm() : CKpObjOpaListForm(Cards()) {}

CKpObjKlForm::CKpObjKlForm() : CKpObjOpaListForm(Sheets()) {}

CKpObjOpaProForm::CKpObjOpaProForm() : CKpObjOpaListForm(Variants()) {}

CKpObjOpaForm::CKpObjOpaForm() : CKpObjOpaListForm(AnyMeasures()) {}
