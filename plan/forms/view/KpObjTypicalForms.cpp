/*
 * Builds the chapter forms that show a rich text below a few fields, and two of another shape: the
 * flags for a processor's details and the list of typical measures. The text forms share
 * CKpObjTypicalTextForm, whose SText tells PrepareRecord which document and type records to read
 * with the chapter. One of them, CKpObjTpKsCharForm, can also fetch its text by finding the type
 * named elsewhere in the same plan and copying that type's description. The measures form edits a
 * linked row, prepares the measure record behind it and drops a new row left empty before the
 * chapter is saved.
 */
#include "plan/forms/view/KpObjTypicalForms.h"

#include "codelists/RsTpOpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataCaptionIds.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/NazTypuTpCb.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

using F = CKpObjDeclForm;

// The kind whose chapters name the type of the older list.
constexpr long kKindOlderType = 17;

// The parent type's name, under the alias its lookup opens with.
const QString kParentTypeAlias = QStringLiteral("SkupinaTypu");

// No label is given, as the caption of the box serves for it. How the text grows and fills its box
// is added in TextForm.
CZyrControlDecl RichText(int id, const char* column)
{
    return {.id = id, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = QString::fromLatin1(column), .group = kPopis};
}

CZyrControlDecl Column(int id, CZyrFieldFactory field, const char* column, const char* label,
                       EZyrResize resize = EZyrResize::None)
{
    // Above the text, in its box.
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = kPopis,
            .resize = resize};
}

// A form of the family: its fields above the rich text, which fills its box, and the comment button.
F::CDecl TextForm(int dialog, long kind, std::vector<CZyrControlDecl> fields, CZyrControlDecl text, const char* caption)
{
    // Kept before the declaration is moved into the list; it becomes the control that gets the
    // focus.
    const int textId = text.id;
    text.resize = EZyrResize::BottomRight;
    text.fill = EZyrFill::Group;
    // The text follows the fields passed in and the buttons come last, so the order of the
    // declaration matches the form from top to bottom.
    fields.push_back(std::move(text));
    for (const CZyrControlDecl& button : F::TextButtons(false))
        fields.push_back(button);
    return {.dialogId = dialog,
            .kind = kind,
            .focusId = textId,
            .controls = fields,
            .groups = {{.id = kPopis, .caption = QString::fromUtf8(caption)}}};
}

// The measure of a linked row, by its identifier; its list is opened whole, whatever is typed.
constexpr QelEditSpecs::E kIdeTpOpa{.column = "IdeTpOpa",
                                    .captionId = kCapIdeTpOpa,
                                    .targetId = kCmdPickTpOpa,
                                    .templateId = kTplTpOpaList,
                                    .flags = QelEditSpecs::kS};

CZyrListView* TypicalMeasures(CZyrRecordset* rows)
{
    return new CKpDataTpOpaList(rows);
}

// The declaration below stores only the address of this constant, so it must not become a local of
// the function.
const SKpDataDecl kTypicalMeasures{
    .list = TypicalMeasures, .listControl = kCtrlListKpObjDecl, .keyControl = kCtrlIdeTpOpa, .newButton = kCmdNewRow};

F::CDecl TypicalMeasureRows()
{
    using O = CKpObjTpOpaForm;
    // The columns come from two records. Those with TpOpa belong to the measure the row names,
    // those with KpData to the linked row itself, so the two flags hold for the measure in this
    // chapter and not for the measure in general.
    const auto row = [](int id, CZyrFieldFactory field, const char* column, const char* label) {
        return CZyrControlDecl{.id = id,
                               .field = field,
                               .column = QString::fromLatin1(column),
                               .label = QString::fromUtf8(label),
                               .group = kCtrlListGroup};
    };
    std::vector<CZyrControlDecl> rows{
        {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = kCtrlListGroup},
        row(kCtrlIdeTpOpa, QelField<kIdeTpOpa>, "TpOpa.IdeTpOpa", "Ident.opatření:"),
        F::Button(kCmdPickTpOpa, "...", kCtrlListGroup),
        F::Button(kCmdMeasureMore, "O opatření více ...", kCtrlListGroup),
        {.id = kCtrlNazCelkTpOpa,
         .field = QelField<QE::NazCelkTpOpa>,
         .column = QStringLiteral("TpOpa.NazTpOpa"),
         .label = QStringLiteral("Popis opatření:"),
         .group = kCtrlListGroup,
         .follows = kCtrlIdeTpOpa,
         .link = EZyrControlLink::Dependent},
        F::Flag(kCtrlFirstFlag, "KpData.Log001", "Stát ?", kCtrlListGroup),
        F::Flag(kCtrlRegion, "KpData.Log002", "Kraj ?", kCtrlListGroup),
        F::Button(kCmdNewRow, "Nové opatření", kCtrlListGroup),
    };
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    // Both buttons share the identifier's row, one to pick a measure and one to open the chosen
    // one.
    F::JoinRow(rows, kCtrlIdeTpOpa, {kCmdPickTpOpa, kCmdMeasureMore});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = O::kDialog,
            .kind = 20,
            .controls = rows,
            .groups = {{.id = kCtrlListGroup,
                        .caption = QStringLiteral("Typové opatření"),
                        .resize = EZyrResize::BottomRight}},
            .codeListChecks = {kCtrlIdeTpOpa},
            .data = &kTypicalMeasures};
}

// Each column belongs to one of the chapter's two documents, and the form's SText must agree with
// it. A form bound to Doc.DataDoc has to set textBefore, as otherwise PrepareRecord would prepare
// the other document and the text would have no record behind it.
const char* const kTextAfter = "DocZa.DataDoc";
const char* const kTextBefore = "Doc.DataDoc";

} // namespace

CKpObjTypicalTextForm::CKpObjTypicalTextForm(const CDecl& decl, SText text) : CKpObjDeclForm(decl), m_text(text)
{
    SetHasFormatBar();
}

bool CKpObjTypicalTextForm::PrepareRecord(CRsKpObj& chapter)
{
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    // The linked records are read together with the chapter, so they can be switched on only
    // before it opens. On an open chapter there is nothing left to prepare.
    if (chapter.IsOpen())
        return true;
    // Read with the chapter and written with it: a first typed text makes the document.
    CRsDoc* document = m_text.textBefore ? chapter.m_pDocPopKpOb : chapter.m_pDocPopKpObZa;
    document->Initialize();
    document->SetUsed();
    if (m_text.type) {
        CRsTypy* type = chapter.m_pTypyKpObj;
        type->Initialize();
        type->SetUsed();
        // The chapter keeps the key; the code list's row is only shown.
        type->SetReadOnly(true);
        // The parent's name is read through the type, so parentType has no effect without type.
        // The alias has to be the one in the control's column, which reads "SkupinaTypu.NazTypu".
        if (m_text.parentType) {
            if (CZyrRecordset* parent = type->CreateParentLookup(true))
                parent->SetSourceName(kParentTypeAlias);
        }
    }
    return true;
}

void CKpObjTypicalTextForm::OnInitialUpdate()
{
    // Every combo of the family may be left empty.
    for (const CZyrControlDecl& control : Decl().controls) {
        // Going through the declaration covers a combo added to a form later without any change
        // here; controls of other types fail the cast and are skipped.
        if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(control.id)))
            combo->SetAllowEmpty(true);
    }
    CKpObjDeclForm::OnInitialUpdate();
}

CKpObjTpKsTyp2Form::CKpObjTpKsTyp2Form()
    : CKpObjTypicalTextForm(TextForm(kDialog, 23,
                                     {Column(kCtrlType, QelField<QS::NazTypuTp2>, "nTypuKpObj",
                                             "Typ krizové situace:", EZyrResize::Right)},
                                     RichText(kCtrlTextAfter, kTextAfter), "Poznámka k typu krizové situace"),
                            {.type = true})
{
}

// The type chosen in this form is the one InsertByType looks for, as both use kKindOlderType. The
// field with the parent's name depends on parentType being set below, which gives its alias a
// record.
CKpObjTpKsTypForm::CKpObjTpKsTypForm()
    : CKpObjTypicalTextForm(
          TextForm(kDialog, kKindOlderType,
                   {Column(kCtrlType, QelField<QS::NazTypuTp>, "nTypuKpObj", "Typ krizové situace:", EZyrResize::Right),
                    // Under the text's box, above the comment button.
                    {.id = kCtrlParentType,
                     .field = ZyrReadOnlyField,
                     .column = kParentTypeAlias + QStringLiteral(".NazTypu"),
                     .tab = kZyrBelowTabs,
                     .follows = kCtrlType,
                     .link = EZyrControlLink::Linked,
                     .resize = EZyrResize::RightMove}},
                   RichText(kCtrlTextAfter, kTextAfter), "Poznámka k typu krizové situace"),
          {.type = true, .parentType = true})
{
}

// One chapter holds two choices here, the extent in nTypuKpObj and the intensity in nTypuKpObj2.
// The SText is empty, so the chapter's type record is not opened for either.
CKpObjTpKsDopadForm::CKpObjTpKsDopadForm()
    : CKpObjTypicalTextForm(TextForm(kDialog, 19,
                                     {Column(7418, QelField<QS::NazTypuTpRoz>, "nTypuKpObj", "Rozsah:"),
                                      Column(7403, QelField<QS::NazTypuTpInt>, "nTypuKpObj2", "Intenzita: dopady")},
                                     RichText(kCtrlTextAfter, kTextAfter), "Výčet možností"),
                            {})
{
}

CKpObjTpKsOdpForm::CKpObjTpKsOdpForm()
    : CKpObjTypicalTextForm(TextForm(kDialog, 21,
                                     {Column(7830, F::PlainEdit, "Char001", "Předloží:", EZyrResize::Right),
                                      Column(7972, F::PlainEdit, "Char002", "Součinnost:", EZyrResize::Right)},
                                     RichText(kCtrlTextAfter, kTextAfter),
                                     "Poznámka k odpovědnosti za zpracování typového krizového plánu"),
                            {})
{
}

// The text has the id kCtrlText here, not kCtrlTextAfter as in the forms above, yet it is bound to
// the same document, so textBefore is not set.
CKpObjPopStavForm::CKpObjPopStavForm()
    : CKpObjTypicalTextForm(
          TextForm(kDialog, 4,
                   {Column(kNazTypuKrizStavu, QelField<QS::NazTypuKrizStavu>, "nTypuKrizStavu", "Krizový stav:")},
                   RichText(kCtrlText, kTextAfter), "Popis s uvedením krizového stavu"),
          {})
{
}

// The text control goes by the id kServerLabel, and InsertByType finds it by that id, so the two
// places have to change together. This is the one form of the family bound to the other document,
// hence textBefore.
CKpObjTpKsCharForm::CKpObjTpKsCharForm()
    : CKpObjTypicalTextForm(TextForm(kDialog, 18,
                                     {{.id = kCmdInsertByType,
                                       .field = ZyrCommandButtonField,
                                       .label = QString::fromUtf8("Vložit text charakteristiky podle typu KS"),
                                       .group = kPopis,
                                       .resize = EZyrResize::RightMove}},
                                     RichText(kServerLabel, kTextBefore), "Charakteristika typu krizové situace"),
                            {.textBefore = true})
{
}

bool CKpObjTpKsCharForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdInsertByType) {
        InsertByType();
        return true;
    }
    return CKpObjTypicalTextForm::OnCommand(nId, argument);
}

// Works in two steps: a chapter of the plan gives the key of the type, and the code list gives the
// description for that key. Both steps use recordsets of their own on the form's database, so the
// chapter being edited does not move.
void CKpObjTpKsCharForm::InsertByType()
{
    if (!GetRecordset())
        return;
    CZyrDatabase* db = GetRecordset()->GetDatabase();
    CRsKpObj chapters(db);
    chapters.InitializeWithoutLookups();
    // Limits the search to this plan and to the chapters of one kind: in plan 5 the condition
    // reads "nKp = 5 AND KodTypuKpObj = 17".
    chapters.SetFilter(QStringLiteral("nKp = ") + QString::number(Record().m_nKp) +
                       QStringLiteral(" AND KodTypuKpObj = ") + QString::number(kKindOlderType));
    long typeKey = 0;
    try {
        if (!chapters.Open())
            return;
        // The first usable key ends the search. With a null, 0, 42 and 43 in turn, the null is
        // skipped, 0 does not stop the loop, 42 does, and 43 is never read. The null marker is
        // tested separately so that it cannot pass for a key.
        for (; !chapters.IsEOF() && typeKey <= 0; chapters.MoveNextRow()) {
            if (chapters.m_nTypuKpObj != kPseudoNullLong)
                typeKey = chapters.m_nTypuKpObj;
        }
        chapters.Close();
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Kapitoly dokumentu se nepodařilo načíst"), e);
        return;
    }
    // No chapter of the plan names a type. The warning differs from the one below, where a type is
    // named but the code list has no row for its key, so the user can tell which of the two to
    // complete.
    if (typeKey <= 0) {
        ZyrWarn(kNoTypeInPlan);
        return;
    }
    CRsTypy type(db);
    type.InitializeWithoutLookups();
    type.SetKeyFilter(typeKey);
    QString description;
    try {
        if (!type.Open())
            return;
        if (type.IsEOF()) {
            ZyrWarn(kNoTypeInCodes);
            return;
        }
        // Copied out while the row is current, because the recordset is closed next and is gone by
        // the end of the function.
        description = type.m_strPopTypu;
        type.Close();
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Popis typu se nepodařilo načíst"), e);
        return;
    }
    // Written only when the user saves the chapter.
    if (GetState() == kBrowse && !BeginEdit())
        return;
    // The description takes the place of the whole text and is not inserted at the cursor, so
    // anything written there before is replaced.
    if (auto* text = dynamic_cast<CZyrRichEditCtrl*>(GetControl(kServerLabel)))
        text->setPlainText(description);
}

// The base class needs the finished declaration in the initializer list, so a lambda called on the
// spot puts it together before the form's own members exist.
CKpObjTpZpridentForm::CKpObjTpZpridentForm()
    : CKpObjDeclForm([] {
          // A caption's position decides both its column and its control. The first goes with
          // Log001 and kCtrlFirstFlag, the last, "E-mail osoby ?", with Log014 and kCtrlFirstFlag
          // + 13. Reordering the captions would change the meaning of flags already saved.
          static const char* const captions[kFlagCount] = {
              "Název zpracovatele ?", "Adresa zpracovatele ?", "Název pracoviště ?",  "Adresa pracoviště ?",
              "Telefon pracoviště ?", "Fax pracoviště ?",      "E-mail pracoviště ?", "Titul osoby ?",
              "Jméno osoby ?",        "Příjmení osoby ?",      "Funkce osoby ?",      "Telefon osoby ?",
              "Fax osoby ?",          "E-mail osoby ?"};
          std::vector<CZyrControlDecl> rows = F::ProcessorBox();
          // Replaces the label by position, so it depends on the order in which ProcessorBox
          // returns its controls.
          rows[1].label = QStringLiteral("Ident.údaje zpracovatele");
          static const QStringList columns = [] {
              QStringList names;
              // The number is padded with zeros to three digits: 1 gives Log001 and 14 gives
              // Log014.
              for (int i = 1; i <= kFlagCount; ++i)
                  names << QStringLiteral("Log%1").arg(i, 3, 10, QLatin1Char('0'));
              return names;
          }();
          // The bytes behind qPrintable last only until the end of this statement, which is
          // enough, as the declaration keeps its column as a QString.
          for (int i = 0; i < kFlagCount; ++i)
              rows.push_back(F::Flag(kCtrlFirstFlag + i, qPrintable(columns[i]), captions[i], kCtrlRegisterGroup));
          for (const CZyrControlDecl& text : F::TextButtons())
              rows.push_back(text);
          return CDecl{
              .dialogId = kDialog,
              .kind = 22,
              .controls = rows,
              .groups = {{.id = kCtrlRegisterGroup,
                          .caption = QStringLiteral("Zpracovatel"),
                          .resize = EZyrResize::BottomRight}},
              .lookups = kKpLookupZpr,
              .moreAbouts = {
                  {.button = kOrgVice, .field = 0, .templateId = kTplZpridentForm, .row = EKpRowOf::Processor}}};
      }())
{
}

CKpObjTpOpaForm::CKpObjTpOpaForm() : CKpObjDeclForm(TypicalMeasureRows()) {}

bool CKpObjTpOpaForm::PrepareRecord(CRsKpObj& chapter)
{
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    // The linked row is asked for after the base has prepared the chapter. Its measure must be
    // switched on before the chapter opens, because the identifier and the name on the form are
    // columns of that measure.
    if (CRsKpData* row = GetDataRow(); row && !chapter.IsOpen()) {
        row->m_pTpOpa->Initialize();
        row->m_pTpOpa->SetUsed();
    }
    return true;
}

bool CKpObjTpOpaForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The base exchanges the picked value first, and the name is shown only if that succeeded. The
    // two name columns are joined without a separator, so "AB" and "CD" appear as "ABCD".
    if (!CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource))
        return false;
    // The picked measure's whole name; the linked row's lookup reads it only once the row is saved.
    if (const auto* measure = dynamic_cast<const CRsTpOpa*>(pValue); measure && nCtrlId == kCmdPickTpOpa && !bSave)
        ZyrSetWindowText(GetControl(kCtrlNazCelkTpOpa), measure->m_strNazTpOpa + measure->m_strNaz2TpOpa);
    return true;
}

bool CKpObjTpOpaForm::ValidateRecord()
{
    // The linked row names a measure, not a name-tag line: the frame's own check decides.
    if (!CBaseKpForm::ValidateRecord())
        return false;
    CRsKpData* row = GetDataRow();
    // A new row that was never filled would otherwise be saved without a measure. It is dropped
    // only if it has no key and the identifier is blank too; once something is typed there, the
    // row is kept, so the entry does not vanish unnoticed.
    if (row && row->IsAdding() && !ZyrIsSetKey(row->m_nTpOpa) && ControlText(kCtrlIdeTpOpa).trimmed().isEmpty())
        row->CancelUpdate();
    return true;
}

bool CKpObjTpOpaForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdPickTpOpa:
        // The whole national list: a typed identifier does not narrow it.
        if (GetRecordset())
            OpenLookup(kTplTpOpaList, kCmdPickTpOpa, GetRecordset(), QString(), QString());
        return true;
    case kCmdMeasureMore:
        // The conditions are tested in this order so that a click on a row without a measure saves
        // nothing. Pending changes are saved before the measure's form opens, and if that fails it
        // does not open.
        if (CRsKpData* row = GetDataRow(); row && ZyrIsSetKey(row->m_nTpOpa) && SaveIfEditing())
            OpenLinkedWithSet(kTplTpOpaForm, kCmdMeasureMore, row->m_pTpOpa);
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}
