/*
 * Edits a chapter and its plan document as one record: PrepareRecord attaches the document and its
 * file as lookups, and the constructor's table binds columns prefixed "Kp." to the document and
 * unprefixed ones to the chapter. Visibility depends on whether the opener's tree stands on its
 * document item and whether the context names a solver, the sign of an emergency event's document.
 * After a record is shown, the owner names are looked up and UpdateControlStates sets the buttons.
 * The PDF commands go through the form's own edit and save; ChangeProcessor writes through a
 * second recordset and then requeries.
 */
#include "plan/documents/view/KpObjVlastnostiForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/TextHelpers.h"
#include "plan/RsKp.h"
#include "plan/documents/view/KpObjTree.h"
#include "plan/view/KpCodeCb.h"
#include "plan/view/KpEd.h"
#include "plan/view/KpForm.h"
#include "plan/view/KpPdf.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {

// Table width in millimetres; ValidateRecord accepts both limits themselves, and its message
// quotes them.
constexpr int kMinTabSirka = 1;
constexpr int kMaxTabSirka = 999;

// Zero, negative numbers and the pseudo-null all mean "no reference". The pseudo-null has a test
// of its own, so the answer does not depend on that constant's sign.
bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

// "Name, organisation" of a processor or solver; empty when it is not there.
template <typename TOwners> QString OwnerName(CZyrDatabase* database, long key, const QString& nameColumn)
{
    // Without a key no recordset is opened, so a document that has no solver costs no query.
    if (!IsKey(key))
        return QString();
    TOwners owners(database);
    owners.Initialize();
    // NazOrg is the organisation's column, so its lookup has to be in use before the columns are
    // named and the recordset is opened.
    owners.m_pOrg->SetUsed();
    owners.SetMultiFetch(1, QStringLiteral("NazOrg, ") + nameColumn);
    owners.SetKeyFilter(key);
    if (!owners.Open() || owners.IsEOF())
        return QString();
    // The owner's own name comes first: a processor "A" of organisation "B" gives "A, B".
    return owners.GetFieldTextByName(nameColumn, false, true) + QStringLiteral(", ") +
           owners.GetFieldTextByName(QStringLiteral("NazOrg"), false, true);
}

// A processor's or solver's name with its organisation's, read only: two names of a register, as wide as a long text.
QWidget* OwnerName(const CZyrControlDecl& declaration)
{
    // The cast relies on ZyrReadOnlyField building a CZyrEdit; a different control there would
    // make the two calls below invalid.
    auto* name = static_cast<CZyrEdit*>(ZyrReadOnlyField(declaration));
    name->setMaxLength(2 * kZyrTextLength);
    // The width is measured in letters "x" of the field's own font, so it follows the font size.
    // It is a minimum: the fields declared with EZyrResize::Right can still grow with the form.
    name->setMinimumWidth(2 * ZyrFieldChars(kZyrTextLength) * name->fontMetrics().horizontalAdvance(u'x'));
    return name;
}

// The chapter's part of the form, which the document item hides.
constexpr int kChapterPart[] = {kJeNovaSekce,       kKodTypuKpObj,    kNazKpObj,  kLog015KpObjVlastnosti,
                                kNazOrgZprKpObj,    kChangeProcessor, kWordGroup, kNazZalozky,
                                kJeNazSkryt,        kChapterGroup,    kTabSirka,  kJeZahlaviSekceSkryt,
                                kJeZapatiSekceSkryt};

} // namespace

// The owner name fields have no column because their text comes from other tables; FillOwnerNames
// writes it. ShownOutsideEventDocument and ShownInEventDocument are opposites, so the first two
// rows take turns: the processor's name for an ordinary document, the solver's for an event's. A
// new chapter control must also be added to kChapterPart, or it stays visible on the document
// item.
CKpObjVlastnostiForm::CKpObjVlastnostiForm()
    : CEntityForm({
          .templateId = kTplKpObjVlastnostiForm,
          .focusId = kNazKpObj,
          .controls =
              {
                  {.id = kNazZpr,
                   .field = OwnerName,
                   .label = "Název zpracovatele dokumentu:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownOutsideEventDocument},
                  {.id = kNazRes,
                   .field = OwnerName,
                   .label = "Název řešitele dokumentu:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownInEventDocument},
                  {.id = kNazKp,
                   .field = ZyrEditField,
                   .column = "Kp.NazKp",
                   .label = "Název dokumentu:",
                   .required = kCapNazKp,
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right},
                  {.id = kInsertPdf,
                   .field = ZyrStateButtonField,
                   .label = "Vložit pdf dokument",
                   .group = kDocumentGroup},
                  {.id = kShowPdf,
                   .field = ZyrStateButtonField,
                   .label = "Zobrazit pdf dokument",
                   .group = kDocumentGroup,
                   .row = kInsertPdf},
                  {.id = kRemovePdf,
                   .field = ZyrStateButtonField,
                   .label = "Odstranit pdf dokument",
                   .group = kDocumentGroup,
                   .row = kInsertPdf},
                  {.id = kPoznSoub,
                   .field = ZyrEditField,
                   .column = "Kp.PoznSoub",
                   .label = "Poznámka k pdf:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right},
                  {.id = kIdeVerKp,
                   .field = ZyrEditField,
                   .column = "Kp.IdeVerKp",
                   .label = "Verze dokumentu krizového plánování:",
                   .required = QE::IdeVerKp.captionId,
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownOutsideEventDocument},
                  {.id = kDatPlatOd,
                   .field = ZyrDateField,
                   .column = "Kp.DatPlatOd",
                   .label = "Platnost od:",
                   .group = kDocumentGroup,
                   .shown = ShownOutsideEventDocument},
                  {.id = kKodStavuKp,
                   .field = ZyrFieldOf<CNazKodStavuKpCb>,
                   .column = "Kp.KodStavuKp",
                   .label = "Status verze dokumentu krizového plánování:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownOutsideEventDocument},
                  {.id = kDatAkt,
                   .field = ZyrDateField,
                   .column = "Kp.DatAkt",
                   .label = "Aktualizováno k:",
                   .group = kDocumentGroup,
                   .shown = ShownOutsideEventDocument},
                  {.id = kSlozkaUziv,
                   .field = ZyrEditField,
                   .column = "Kp.SlozkaUziv",
                   .label = "Název uživatelské složky pro hlavní menu:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownOutsideEventDocument},
                  {.id = kNazTemplate,
                   .field = ZyrEditField,
                   .column = "Kp.NazTemplate",
                   .label = "Název a cesta na šablonu (.dot):",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right},
                  {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .group = kDocumentGroup},
                  {.id = kNazSoub,
                   .field = ZyrEditField,
                   .column = "Kp.NazSoub",
                   .label = "Název generovaného souboru:",
                   .group = kDocumentGroup,
                   .resize = EZyrResize::Right,
                   .shown = ShownOutsideEventDocument},
                  {.id = kJeZahlaviSkryt,
                   .field = ZyrCheckField,
                   .column = "Kp.JeZahlaviSkryt",
                   .label = "Skrýt záhlaví",
                   .group = kDocumentGroup},
                  {.id = kJeZapatiSkryt,
                   .field = ZyrCheckField,
                   .column = "Kp.JeZapatiSkryt",
                   .label = "Skrýt zápatí",
                   .group = kDocumentGroup},
                  {.id = kNazKpObj,
                   .field = ZyrEditField,
                   .column = "NazKpObj",
                   .label = "Název kapitoly:",
                   .required = kCapNazKpObj,
                   .group = kChapterGroup,
                   .resize = EZyrResize::Right},
                  {.id = kKodTypuKpObj,
                   .field = ZyrFieldOf<CNazKodTypuKpObjCb>,
                   .column = "KodTypuKpObj",
                   .label = "Typ kapitoly:",
                   .group = kChapterGroup,
                   .resize = EZyrResize::Right},
                  {.id = kNazZalozky,
                   .field = QelField<QE::NazZalozky>,
                   .column = "NazZalozky",
                   .label = "Název záložky:",
                   .group = kChapterGroup,
                   .resize = EZyrResize::Right},
                  {.id = kNazOrgZprKpObj,
                   .field = OwnerName,
                   .label = "Název zpracovatele kapitoly:",
                   .group = kChapterGroup,
                   .resize = EZyrResize::Right},
                  {.id = kChangeProcessor,
                   .field = ZyrCommandButtonField,
                   .label = "Změnit zpracovatele",
                   .group = kChapterGroup},
                  {.id = kJeNovaSekce,
                   .field = ZyrCheckField,
                   .column = "JeNovaSekce",
                   .label = "Před kapitolu přidat sekci se začátkem na nové stránce",
                   .group = kWordGroup},
                  {.id = kLog015KpObjVlastnosti,
                   .field = ZyrCheckField,
                   .column = "Log015",
                   .label = "Tisknout kapitolu v orientaci naležato (tisk na šířku stránky)",
                   .group = kWordGroup},
                  {.id = kJeNazSkryt,
                   .field = ZyrCheckField,
                   .column = "JeNazSkryt",
                   .label = "Skrýt název kapitoly",
                   .group = kWordGroup},
                  {.id = kJeZahlaviSekceSkryt,
                   .field = ZyrCheckField,
                   .column = "JeZahlaviSkryt",
                   .label = "Na začátku sekce skrýt záhlaví",
                   .group = kWordGroup},
                  {.id = kJeZapatiSekceSkryt,
                   .field = ZyrCheckField,
                   .column = "JeZapatiSkryt",
                   .label = "Na začátku sekce skrýt zápatí",
                   .group = kWordGroup},
                  {.id = kTabSirka,
                   .field = ZyrLongField,
                   .column = "TabSirka",
                   .label = "Šířka tabulek [mm]:",
                   .group = kWordGroup},
              },
          .groups = {{.id = kDocumentGroup, .caption = "Vlastnosti dokumentu", .resize = EZyrResize::Right},
                     {.id = kChapterGroup, .caption = "Vlastnosti kapitoly", .resize = EZyrResize::Right},
                     {.id = kWordGroup, .caption = "Při generování MS Word dokumentu", .resize = EZyrResize::Right}},
      })
{
    // The processor right is tied to the context's processor. With none there, -1 is passed
    // instead of 0 or a pseudo-null.
    SetRight(CZyrUser::kProcessor, m_context.CurZpr > 0 ? m_context.CurZpr : -1);
}

bool CKpObjVlastnostiForm::PrepareRecord(CRsKpObj& chapter)
{
    // An open recordset keeps the lookups and filter it was opened with.
    if (chapter.IsOpen())
        return true;
    chapter.Initialize();
    // The document is edited with its chapter and saved with it; its file is its own, deleted when
    // the user removes it.
    chapter.m_pKp->SetUsed();
    chapter.m_pKp->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    chapter.m_pKp->m_pSoub->SetUsed();
    // Has to follow the SetUsed calls: it drops the lookups not marked as used, and without the
    // document and its file the "Kp." fields and the PDF commands would have nothing to work on.
    chapter.RemoveUnusedLookups();
    return true;
}

void CKpObjVlastnostiForm::OnInitialUpdate()
{
    // The list of kinds differs for an event's document. It is filled ahead of the base class's
    // initial update, so that the kinds are already there when that runs.
    if (auto* kinds = dynamic_cast<CNazKodTypuKpObjCb*>(GetControl(kKodTypuKpObj)))
        kinds->FillKinds(IsEventDocument());
    CEntityForm::OnInitialUpdate();
}

bool CKpObjVlastnostiForm::IsEventDocument() const
{
    // The answer comes from the context and not from the record, so it can be given before a
    // record is loaded, as OnInitialUpdate needs.
    return IsKey(m_context.CurRes);
}

// The control table needs a rule that takes a general view, hence the cast. A view of another
// class counts as not being an event's document.
bool CKpObjVlastnostiForm::ShownInEventDocument(const CZyrRecordView& form)
{
    const auto* properties = dynamic_cast<const CKpObjVlastnostiForm*>(&form);
    return properties && properties->IsEventDocument();
}

bool CKpObjVlastnostiForm::ShownOutsideEventDocument(const CZyrRecordView& form)
{
    // Written as the negation so that exactly one of the two rules holds for any form.
    return !ShownInEventDocument(form);
}

// The tree that opened this form, taken from the request kept in the document. It is null when the
// form has no document or was opened from somewhere other than a chapter tree, so callers must
// test it.
CKpObjTree* CKpObjVlastnostiForm::GetMasterTree() const
{
    const CZyrDocument* document = GetDocument();
    return document ? dynamic_cast<CKpObjTree*>(document->GetRequest().m_pCallerTree) : nullptr;
}

bool CKpObjVlastnostiForm::IsOnDocumentItem() const
{
    // The tree's current item is asked anew at each call, so the answer follows the selection.
    // Without a tree the result is false and the form behaves as for an ordinary chapter.
    const CKpObjTree* tree = GetMasterTree();
    return tree && tree->IsDocumentItem(tree->currentItem());
}

void CKpObjVlastnostiForm::ShowControls(std::initializer_list<int> ids, bool visible)
{
    for (const int id : ids)
        ZyrShowControl(GetControl(id), visible);
}

void CKpObjVlastnostiForm::UpdateControlStates()
{
    // The base class goes first, so that the visibility and enabling set below have the last word.
    CEntityForm::UpdateControlStates();
    const bool documentItem = IsOnDocumentItem();
    const bool event = IsEventDocument();
    // The form never adds: without a chapter of its own there is no document to show.
    const bool hasRow = GetRecordset() && Record().IsOpen() && !Record().IsEOF() && GetState() != kNew;
    ShowControls({kDocumentGroup}, hasRow);
    // This loop also shows the processor controls again, so hiding them for an event's document
    // has to come after it.
    for (const int id : kChapterPart)
        ShowControls({id}, !documentItem);
    if (!documentItem && event)
        ShowControls({kNazOrgZprKpObj, kChangeProcessor}, false);

    // Stays null without a row, which makes every file condition below false and hides all three
    // PDF buttons.
    const CRsKp* document = hasRow ? Record().m_pKp.get() : nullptr;
    const bool hasFile = document && IsKey(document->m_nSoub);
    CQelParam* param = QelGetParam();
    // Changing the file takes both: the document belongs to the own node and the user may write.
    const bool own = document && param && document->m_nUzlu == param->GetOwnNode() && !IsReadOnlyForUser();
    // The three conditions give these cases: own document without a file, insert; own document
    // with a file, show and remove; another node's document with a file, show; another node's
    // without one, no button.
    ShowControls({kShowPdf}, hasFile);
    ShowControls({kRemovePdf}, hasFile && own);
    ShowControls({kInsertPdf}, document && !hasFile && own);
    // While the record is edited its file stays as it is: the row keeps its buttons, unavailable, so that nothing
    // below moves under the user's next click.
    for (const int id : {kInsertPdf, kRemovePdf}) {
        if (QWidget* button = GetControl(id))
            button->setEnabled(GetState() == kBrowse);
    }
}

void CKpObjVlastnostiForm::FillOwnerNames()
{
    if (!GetRecordset() || !Record().IsOpen() || Record().IsEOF())
        return;
    CZyrDatabase* database = Record().GetDatabase();
    const CRsKp* document = Record().m_pKp.get();
    // Both document owners are written although one field at a time is visible. An owner without a
    // key gives an empty text, which also clears the name left from the previous record.
    ZyrSetWindowText(GetControl(kNazZpr),
                     document ? OwnerName<CRsZpr>(database, document->m_nZpr, QStringLiteral("NazZpr")) : QString());
    ZyrSetWindowText(GetControl(kNazRes),
                     document ? OwnerName<CRsRes>(database, document->m_nRes, QStringLiteral("NazRes")) : QString());
    // The chapter has a processor key of its own, which may differ from the document's;
    // ChangeProcessor makes them equal.
    ZyrSetWindowText(GetControl(kNazOrgZprKpObj),
                     OwnerName<CRsZpr>(database, Record().m_nZpr, QStringLiteral("NazZpr")));
}

void CKpObjVlastnostiForm::OnRecordShown()
{
    // The record must be in place before the names are looked up by its keys. The control states
    // come last because the stored file and the owning node can differ from record to record.
    CEntityForm::OnRecordShown();
    FillOwnerNames();
    UpdateControlStates();
}

bool CKpObjVlastnostiForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // The document item shows no chapter part to check.
    if (IsOnDocumentItem() || !GetRecordset())
        return true;
    const long width = Record().m_nTabSirka;
    // An unset width is not a key and passes, so the field may stay empty. A width of 999 is
    // accepted, 1000 is refused with the warning and the record is not saved.
    if (IsKey(width) && (width < kMinTabSirka || width > kMaxTabSirka)) {
        ZyrWarn(QStringLiteral("Hodnota pole \"Šířka tabulek [mm]\" musí ležet mezi %1 a %2 !")
                    .arg(kMinTabSirka)
                    .arg(kMaxTabSirka));
        return false;
    }
    return true;
}

bool CKpObjVlastnostiForm::SaveRecord()
{
    // A failed save returns before the refresh, so the main window is not told of a change that
    // was not stored.
    if (!CEntityForm::SaveRecord())
        return false;
    QelSendToMainWindow(kCmdRefresh);
    return true;
}

bool CKpObjVlastnostiForm::CanDelete()
{
    const CKpObjTree* tree = GetMasterTree();
    // The tree is tested explicitly, since IsOnDocumentItem also answers false when there is no
    // tree. Deleting therefore needs a chapter tree standing on something other than its document
    // item.
    return IsOwnNodeRecord() && tree && !tree->IsDocumentItem(tree->currentItem());
}

void CKpObjVlastnostiForm::InsertPdf(const QString& path)
{
    // The file is checked last but still ahead of BeginEdit, so a refused file leaves the record's
    // state untouched.
    if (!GetRecordset() || !Record().m_pKp || !Record().m_pKp->m_pSoub || !QelAcceptPdfFile(path))
        return;
    // BeginEdit is called from the browse state alone. When the user is already editing, that edit
    // goes on and its other changes are saved together with the file.
    if (GetState() == kBrowse && !BeginEdit())
        return;
    // The save depends on the load: when the file cannot be read, nothing is stored.
    if (Record().m_pKp->m_pSoub->LoadFile(path, false))
        SaveRecord();
}

void CKpObjVlastnostiForm::RemovePdf(bool confirmed)
{
    // The question is asked by OnCommand and its answer passed in, so this method opens no dialog
    // itself.
    if (!confirmed || !GetRecordset() || !Record().m_pKp || !Record().m_pKp->m_pSoub)
        return;
    if (GetState() == kBrowse && !BeginEdit())
        return;
    Record().m_pKp->m_pSoub->ClearFileData();
    // The document's reference goes together with the file's data. Once it is the pseudo-null,
    // UpdateControlStates finds no file and offers inserting again.
    Record().m_pKp->m_nSoub = kPseudoNullLong;
    SaveRecord();
}

void CKpObjVlastnostiForm::ChangeProcessor(bool confirmed)
{
    if (!confirmed || !GetRecordset() || Record().IsEOF())
        return;
    // Pending changes are saved first, because the requery at the end reads the row anew. If they
    // cannot be saved, the processor stays as it was.
    if (!SaveIfEditing())
        return;
    // Both keys are copied after the save, so they hold the stored state and do not depend on the
    // form's record later on.
    const long chapterKey = Record().m_nKpObj;
    const long processor = Record().m_pKp ? Record().m_pKp->m_nZpr : kPseudoNullLong;
    // A second recordset without lookups writes the chapter's row alone; the form's own recordset
    // would carry the document and its file along.
    CRsKpObj chapter(Record().GetDatabase());
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(chapterKey);
    // If the chapter is no longer there, nothing is written, and the requery below still brings
    // the form up to date.
    if (chapter.Open() && !chapter.IsEOF()) {
        chapter.Edit();
        chapter.m_nZpr = processor;
        chapter.Update();
    }
    chapter.Close();
    // The form reads the row again, so that the processor field shows the change.
    Requery(false);
    // The processor's name is bound to no column, so it is looked up explicitly after the requery.
    FillOwnerNames();
}

bool CKpObjVlastnostiForm::OnCommand(int nId, qintptr argument)
{
    // A form already being edited may go on; from the browse state the record has to belong to the
    // own node. Inserting and removing the PDF both test this.
    const bool mayEdit = GetState() != kBrowse || IsOwnNodeRecord();
    switch (nId) {
    case kChangeProcessor:
        // "No" is the preset answer, so confirming by habit changes nothing.
        ChangeProcessor(ZyrAsk(EZyrMessage::Question,
                               QStringLiteral("Přejete si jako zpracovatele kapitoly nastavit zpracovatele "
                                              "dokumentu ?"),
                               EZyrButtons::YesNo, EZyrAnswer::No) == EZyrAnswer::Yes);
        return true;
    case kBrowseFile: {
        const QString current = ZyrGetWindowText(GetControl(kNazTemplate));
        CZyrFileDialog dialog(true, QStringLiteral("dot"), current, false,
                              QStringLiteral("MS Word šablona(*.dot)|*.dot||"), this);
        // Editing begins after the dialog is confirmed, so cancelling leaves the record in the
        // browse state. The chosen path goes into the field and is stored with the next save.
        if (dialog.DoModal() == IDOK && (GetState() != kBrowse || BeginEdit()))
            ZyrSetWindowText(GetControl(kNazTemplate), dialog.GetPathName());
        return true;
    }
    case kInsertPdf: {
        // Returning true marks the command as handled, so it does not go on to the base class.
        if (!mayEdit)
            return true;
        CZyrFileDialog dialog(true, QStringLiteral("pdf"), QString(), false,
                              QStringLiteral("PDF soubor (*.pdf)|*.pdf||"), this);
        if (dialog.DoModal() == IDOK)
            InsertPdf(dialog.GetPathName());
        return true;
    }
    case kShowPdf:
        // The viewer gets the database and the document's key, not the chapter's.
        if (GetRecordset() && !Record().IsEOF())
            QelShowKpPdf(Record().GetDatabase(), Record().m_nKp);
        return true;
    case kRemovePdf:
        // The document is tested before the question is built, because the question quotes its
        // name.
        if (mayEdit && GetRecordset() && Record().m_pKp)
            RemovePdf(ZyrAsk(EZyrMessage::Question,
                             QStringLiteral("Přejete si opravdu odstranit pdf soubor z dokumentu '") +
                                 Record().m_pKp->m_strNazKp + QStringLiteral("' ?"),
                             EZyrButtons::YesNo) == EZyrAnswer::Yes);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
