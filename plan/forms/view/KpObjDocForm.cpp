/*
 * Keeps a Microsoft Word document inside a chapter's record and lets the user insert, edit or read
 * it through files on disk. The stored bytes live in the record's m_pSoub, and an edit works on a
 * copied file whose path is held in m_strPendingEdit. A new edit or insert drops the earlier copy,
 * saving reads the copy back into the record, and cancelling deletes it. The base form supplies
 * the remaining chapter behaviour, so the overrides here add their document step and then hand
 * over to it.
 */
#include "plan/forms/view/KpObjDocForm.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/contracts/view/SmlouvyPdf.h"

#include <QFileInfo>

namespace {

using F = CKpObjDeclForm;
using D = CKpObjDocForm;

F::CDecl Document()
{
    std::vector<CZyrControlDecl> rows{
        F::Button(kCmdInsert, "Vložit dokument Microsoft Word", kPopis),
        F::Button(kNoBuilding, "Opravit dokument Microsoft Word", kPopis),
        F::Button(kCmdRead, "Otevřít dokument Microsoft Word pro čtení", kPopis),
    };
    F::Resize(rows, EZyrResize::Right, {kCmdInsert, kNoBuilding, kCmdRead});
    // They come and go with the stored document and the editing.
    for (CZyrControlDecl& button : rows)
        button.field = ZyrStateButtonField;
    // Appended after the loop, so the comment button does not take the state-button field of the
    // three document buttons.
    for (const CZyrControlDecl& text : F::TextButtons(false))
        rows.push_back(text);
    return {.dialogId = D::kDialog,
            .kind = 50,
            .focusId = kCmdComment,
            .controls = rows,
            .groups = {{.id = kPopis,
                        .caption = QStringLiteral("Volby pro dokument Microsoft Word"),
                        .resize = EZyrResize::BottomRight}}};
}

// The office program keeps this file beside a document it holds open.
QString LockFileOf(const QString& path)
{
    // For "/tmp/Plan.docx" the result is "/tmp/.~lock.Plan.docx#".
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.~lock.") + file.fileName() + u'#';
}

bool IsKey(long key)
{
    // Zero, negative numbers and the pseudo-null all count as no key.
    return key > 0 && key != kPseudoNullLong;
}

} // namespace

CKpObjDocForm::CKpObjDocForm() : CKpObjDeclForm(Document()) {}

QString CKpObjDocForm::TempFileName(const QString& chapterName, const QString& extension)
{
    // The extension comes without its dot, which is added here.
    return TextToFileName(chapterName) + u'.' + extension;
}

bool CKpObjDocForm::PrepareRecord(CRsKpObj& chapter)
{
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    // The document lookup has to be set up before the chapter is opened; a chapter already open is
    // left alone.
    if (!chapter.IsOpen()) {
        chapter.m_pSoub->Initialize();
        chapter.m_pSoub->SetUsed();
    }
    return true;
}

bool CKpObjDocForm::HasDocument() const
{
    return GetRecordset() && Record().m_pSoub && Record().m_pSoub->HasFileData();
}

bool CKpObjDocForm::MayChange()
{
    // Outside browsing an edit has already begun, so the owning node is checked only while
    // browsing.
    return GetState() != kBrowse || IsOwnNodeRecord();
}

void CKpObjDocForm::UpdateControlStates()
{
    CKpObjDeclForm::UpdateControlStates();
    const bool browse = GetState() == kBrowse;
    bool own = true;
    if (GetRecordset()) {
        CQelParam* param = QelGetParam();
        // A chapter without a node key counts as own. With a real key the parameters must be
        // available and name the same node: key 7 with own node 3 hides inserting and editing but
        // still allows reading.
        own = !IsKey(Record().m_nUzlu) || (param && Record().m_nUzlu == param->GetOwnNode());
    }
    const bool document = HasDocument();
    const std::pair<int, bool> shown[] = {
        {kCmdInsert, browse && own},
        {kNoBuilding, browse && own && document},
        {kCmdRead, browse && document},
    };
    for (const auto& [id, visible] : shown) {
        if (QWidget* button = GetControl(id))
            button->setVisible(visible);
    }
}

QString CKpObjDocForm::ChooseFile()
{
    CZyrFileDialog dialog(true, QStringLiteral("doc"), QString(), false, kFilter, this);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
}

bool CKpObjDocForm::InsertDocument(const QString& path)
{
    // Only the last suffix counts, in any case: "Plan.DOCX" passes, "Plan.doc.zip" is refused. The
    // test precedes BeginEdit, so a refused file leaves the form's state unchanged.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != QLatin1String("doc") && extension != QLatin1String("docx")) {
        ZyrWarn(QStringLiteral("Soubor dokumentu '") + path + QStringLiteral("' nemá příponu 'doc' nebo 'docx' !"));
        return false;
    }
    if (!GetRecordset() || (GetState() == kBrowse && !BeginEdit()))
        return false;
    // Without this, SaveRecord would read the earlier edited copy over the document just inserted.
    DropPendingEdit();
    return Record().m_pSoub->LoadFile(path, false) && SaveRecord();
}

void CKpObjDocForm::OpenCopy(bool forEditing)
{
    if (!HasDocument() || (forEditing && !MayChange()))
        return;
    const QString name = TempFileName(Record().m_strNazKpObj, Record().m_pSoub->m_strExtSoub);
    if (forEditing) {
        DropPendingEdit();
        if (GetState() == kBrowse && !BeginEdit())
            return;
    }
    // A read-only copy is one the office program opens read only.
    const SQelWordCopy copy = QelOpenWordCopy(Record().m_pSoub->m_DataSoub, name, !forEditing);
    // The pending path is still empty here, so the save after a failed opening reads no file back.
    if (copy.path.isEmpty() || !copy.opened) {
        if (forEditing)
            SaveRecord();
        return;
    }
    // Only an editing copy is remembered; changes made in a reading copy never reach the record.
    if (forEditing)
        m_strPendingEdit = copy.path;
}

void CKpObjDocForm::DropPendingEdit()
{
    if (!m_strPendingEdit.isEmpty() && FileExists(m_strPendingEdit))
        ::RemoveFile(m_strPendingEdit);
    // The path is forgotten even when the file is already gone, so no later save looks for it.
    m_strPendingEdit.clear();
}

bool CKpObjDocForm::SaveRecord()
{
    if (!m_strPendingEdit.isEmpty() && GetRecordset()) {
        // A document still open elsewhere may hold unsaved text. The save stops with the path
        // kept, so it can be repeated once the document is closed.
        if (FileExists(LockFileOf(m_strPendingEdit))) {
            ZyrWarn(QStringLiteral("Soubor '%1' se nepodařilo načíst !\nDokument je dosud otevřen v jiném programu.")
                        .arg(m_strPendingEdit));
            return false;
        }
        if (!Record().m_pSoub->LoadFile(m_strPendingEdit, false))
            return false;
        // The record now holds the content, so the copy can go before the base class writes the
        // chapter.
        DropPendingEdit();
    }
    return CKpObjDeclForm::SaveRecord();
}

bool CKpObjDocForm::CancelEdit(bool bNoNotify)
{
    // The stored document stays as it was; the copy of an abandoned edit goes.
    DropPendingEdit();
    return CKpObjDeclForm::CancelEdit(bNoNotify);
}

bool CKpObjDocForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdInsert: {
        // Checked before the dialog, so no file is asked for that could not be stored. A refusal
        // or a cancelled choice still counts as a handled command.
        if (!MayChange())
            return true;
        if (const QString path = ChooseFile(); !path.isEmpty())
            InsertDocument(path);
        return true;
    }
    case kNoBuilding:
    case kCmdRead:
        OpenCopy(nId == kNoBuilding);
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}
