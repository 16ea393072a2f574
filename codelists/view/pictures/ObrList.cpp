/*
 * Lists stored pictures and copies them in bulk between JPEG files and the database.
 * OnUpdateCommand decides when the two commands are offered, OnCommand asks for the files or the
 * folder, and ImportFiles or ExportTo does the work. Both use a recordset of their own on the
 * list's database, so the list's recordset keeps its position meanwhile. Import ends by reloading
 * the list, export by deselecting what was written.
 */
#include "codelists/view/pictures/ObrList.h"

#include "codelists/view/CodeListsCommandIds.h"
#include "codelists/view/pictures/ObrForm.h"
#include "codelists/view/pictures/ObrSkupForm.h"
#include "codelists/view/pictures/PictureFileName.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <algorithm>

namespace {

const QString kJpg = QStringLiteral("jpg");

// The selected rows from the first to the last.
std::vector<int> SelectedRows(const CZyrListView& list)
{
    std::vector<int> rows;
    // Qt promises no order for the selected rows; sorting makes the export run from the top of the
    // list down.
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

} // namespace

CObrList::CObrList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 300},
                  {.column = "IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
                  {.column = "NazObrSkup",
                   .captionId = CObrSkupForm::kCapNazObrSkup,
                   .align = kColumnLeft,
                   .width = 200},
              },
          .auditTable = "Obr",
          .detailId = kTplObrForm,
          .newId = kTplObrFormAdd,
          .searchId = kQryDzObr,
      })
{
}

bool CObrList::AcceptRecord(CRsObr& records)
{
    const long group = GetContext().CurObrSkup;
    // Zero and the pseudo-null both stand for no chosen group and leave the list unfiltered. The
    // column is qualified by the source name so that a joined table with the same column cannot
    // make it ambiguous.
    if (group != 0 && group != kPseudoNullLong)
        records.AddFilter(records.GetSourceName() + QStringLiteral(".nObrSkup = ") +
                          SqlNumberText(QString::number(group)));
    return true;
}

bool CObrList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // A cancelled dialog still counts as handled, so the command does not go on to the base class.
    case kCmdImportPictures: {
        CZyrFileDialog dialog(true, kJpg, QString(), true, QStringLiteral("Obrázky (*.jpg)|*.jpg||"), this);
        if (dialog.DoModal() == IDOK)
            ImportFiles(dialog.GetPathNames());
        return true;
    }
    case kCmdExportPictures: {
        CZyrFolderDialog dialog(QStringLiteral("Vyberte adresář pro export obrázků:"), QString(), this);
        if (dialog.DoModal() == IDOK && !dialog.GetPath().isEmpty())
            ExportTo(dialog.GetPath());
        return true;
    }
    default:
        return CEntityList::OnCommand(nId, argument);
    }
}

bool CObrList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdImportPictures:
        cmdUI.Enable(CanAddNew());
        return true;
    case kCmdExportPictures:
        // The same limit as in ExportTo, which returns without a message for fewer than two rows.
        cmdUI.Enable(GetSelectedCount() > 1);
        return true;
    default:
        return CEntityList::OnUpdateCommand(cmdUI);
    }
}

void CObrList::ImportFiles(const QStringList& paths)
{
    if (paths.isEmpty() || !GetRecordset())
        return;
    CRsObr rows(GetRecordset()->GetDatabase());
    rows.InitializeWithoutLookups();
    rows.SetEmptyFilter();
    if (!rows.Open())
        return;
    // Remembers whether at least one row was stored. Rows saved before the loop breaks off are not
    // taken back here, so the list needs its reload after a partial import too.
    bool saved = false;
    for (const QString& path : paths) {
        const QString extension = QFileInfo(path).suffix();
        // Only the last suffix counts, and only in these two spellings: "jpg" and "JPG" pass,
        // "Jpg" and "jpeg" end the import. The content is examined later by ReadImageFile.
        if (extension != kJpg && extension != kJpg.toUpper()) {
            ZyrWarn(QStringLiteral("Soubor obrázku '") + path + QStringLiteral("' nemá příponu 'jpg' !"));
            break;
        }
        try {
            rows.AddNew();
            rows.m_nUzlu = QelGetParam()->GetOwnNode();
            // The user has already been told the reason by ReadImageFile, so the begun row is just
            // dropped.
            if (!CObrForm::ReadImageFile(rows, path, false)) {
                rows.CancelUpdate();
                break;
            }
            if (!rows.Update()) {
                rows.CancelUpdate();
                break;
            }
            saved = true;
        } catch (const CDBException& e) {
            // The failed row is cancelled before the question, so that after a Yes the next file
            // can start with a new AddNew. Any other answer ends the loop.
            rows.CancelUpdate();
            if (ZyrAsk(EZyrMessage::Question, ZyrAppendText(e.m_strError, QStringLiteral("\nPřejete si pokračovat ?")),
                       EZyrButtons::YesNo) != EZyrAnswer::Yes)
                break;
        }
    }
    rows.Close();
    if (!saved)
        return;
    // One reload covers all the new rows, and the list ends up on its last record. If nothing was
    // saved, the list and its selection stay untouched.
    ZyrSendCommand(this, kCmdReload);
    if (GetRowCount() > 0)
        SelectRow(0);
    ZyrSendCommand(this, kCmdRecordLast);
}

void CObrList::ExportTo(const QString& folder)
{
    if (!FolderExists(folder)) {
        ZyrWarn(QStringLiteral("Do vybraného adresáře není právo zápisu !"));
        return;
    }
    const std::vector<int> selected = SelectedRows(*this);
    if (selected.size() < 2 || !GetRecordset())
        return;
    const CZyrWaitCursor wait;
    CRsObr picture(GetRecordset()->GetDatabase());
    picture.InitializeWithoutLookups();
    // Rows are collected here and deselected only after the loop. A return from within it, on a
    // failed open, a missing record or a write error, therefore keeps the whole selection, while
    // files already written remain.
    std::vector<int> written;
    for (const int row : selected) {
        picture.SetKeyFilter(GetRowKey(row));
        if (!picture.Open())
            return;
        if (picture.IsEOF()) {
            ZyrWarn(QStringLiteral("Nebyl nalezen požadovaný záznam obrázku !"));
            return;
        }
        const QString path = QDir(folder).filePath(QelPictureFileName(picture.m_strNazObr, kJpg));
        // The bytes are taken before Close because the same recordset is opened again with the
        // next row's key; closing it now also means it is not held open while the user answers the
        // question below.
        const QByteArray bytes = picture.m_DataObr.GetData();
        picture.Close();
        // Two selected pictures that lead to the same file name meet here as well: the second
        // finds the file just written for the first.
        if (QFileInfo::exists(path) && ZyrAsk(EZyrMessage::Question,
                                              QStringLiteral("Soubor '") + QDir::toNativeSeparators(path) +
                                                  QStringLiteral("' již existuje !\nPřejete si jej přepsat ?"),
                                              EZyrButtons::YesNo) != EZyrAnswer::Yes)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            ZyrWarn(QStringLiteral("Chyba při zápisu souboru '") + QDir::toNativeSeparators(path) +
                    QStringLiteral("': ") + file.errorString());
            return;
        }
        written.push_back(row);
    }
    // The Rows flag extends the deselection from the cell in column 0 to the entire row; rows the
    // user skipped are not touched.
    for (const int row : written)
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // With three rows selected, three written files report a full export, one or two a partial
    // one, and none that nothing was exported.
    const size_t count = written.size();
    ZyrWarn(count == selected.size() ? QStringLiteral("Obrázky byly vyexportovány !")
            : count > 0              ? QStringLiteral("Obrázky byly částečně vyexportovány !")
                                     : QStringLiteral("Obrázky nebyly vyexportovány !"));
}
