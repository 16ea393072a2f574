#include "plan/forms/view/KpObjNsrkForms.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/measures/AnPrjSkupCb.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelField.h"

#include <QLabel>

namespace {

using F = CKpObjDeclForm;
using A = CKpObjTpOpaAllForm;
using Rows = std::vector<CZyrControlDecl>;

CZyrControlDecl Edit(int id, const char* column, const char* label, int group, CZyrFieldFactory field = F::PlainEdit)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = group};
}

QWidget* OrLabel(const CZyrControlDecl&)
{
    return new QLabel(QStringLiteral("<- nebo ->"));
}

F::CDecl TypicalMeasures()
{
    constexpr int box = kCtrlRegisterGroup;
    Rows rows{
        Edit(kPozn, "Char001", "Pozn:", box),
        Edit(kCtrlSkup, "Char002", "Skup:", box),
        F::Button(kCmdList, "Seznam opatření pro Národní systém reakce na krize ...", box),
    };
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // Each text is the content of a literal; the note's condition comes first.
    return {.dialogId = A::kDialog,
            .kind = 42,
            .controls = rows,
            .groups = {{.id = box, .caption = QStringLiteral("Seznam opatření"), .resize = EZyrResize::BottomRight}},
            .overviews = {
                {.button = kCmdList,
                 .templateId = kTplTpOpaList,
                 .parts = {{.control = kPozn, .column = "TpOpa.ToPozn", .kind = EKpFilterPart::Includes},
                           {.control = kCtrlSkup, .column = "TpOpa.SkupTpOpa", .kind = EKpFilterPart::Includes}}}}};
}

// The selection of the three members: the layout part first, then the group and the two bodies.
F::CDecl Selection(int dialog, long kind, const char* selectionCaption, Rows layout)
{
    Rows rows = std::move(layout);
    for (const CZyrControlDecl& row : Rows{
             Edit(kNazAnPrjSkup, "Char003", "Skupina opatření:", kCtrlListGroup, QelField<QS::NazAnPrjSkupChar003>),
             Edit(kProvadi, "Char001", "Provádí:", kCtrlListGroup),
             {.id = kCtrlOr, .field = OrLabel, .group = kCtrlListGroup},
             Edit(kSpolupr, "Char002", "Spolupracuje:", kCtrlListGroup),
         })
        rows.push_back(row);
    F::JoinRow(rows, kProvadi, {kCtrlOr, kSpolupr});
    F::Require(rows, {{kNazAnPrjSkup, kCapNazAnPrjSkup}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = dialog,
            .kind = kind,
            .controls = rows,
            .groups = {{.id = kCtrlPartsGroup, .caption = QStringLiteral("Modifikace generování do dokumentu ")},
                       {.id = kCtrlListGroup, .caption = QString::fromUtf8(selectionCaption)}},
            .snapshotOwners = true,
            .eventChapter = true};
}

Rows OwnProcedures()
{
    return {F::Flag(kCtrlOwnProcedures, "Log002", "Připojit vlastní postupy?")};
}

Rows Widths()
{
    const std::tuple<int, const char*, const char*> widths[] = {
        {kCtrlWidthNcrs, "Int001", "Šířka [mm]:  NCRS:"},
        {9188, "Int002", "Náz. op.:"},
        {9190, "Int003", "Cíl:"},
        {9192, "Int004", "Gestor:"},
        {9194, "Int005", "Spolupracuje:"},
    };
    Rows rows;
    for (const auto& [id, column, label] : widths)
        rows.push_back(Edit(id, column, label, kCtrlPartsGroup, ZyrLongField));
    return rows;
}

} // namespace

CKpObjTpOpaAllForm::CKpObjTpOpaAllForm() : CKpObjDeclForm(TypicalMeasures()) {}

CKpObjKl24Form::CKpObjKl24Form()
    : CKpObjNsrkForm(Selection(kDialog, 56, "Výběr opatření pro katalogové listy ", OwnProcedures()))
{
}

CKpObjKonsrkForm::CKpObjKonsrkForm() : CKpObjNsrkForm(Selection(kDialog, 54, "Výběr opatření NSRK", OwnProcedures())) {}

CKpObjPrnsrkForm::CKpObjPrnsrkForm() : CKpObjNsrkForm(Selection(kDialog, 55, "Výběr opatření NSRK", Widths())) {}
