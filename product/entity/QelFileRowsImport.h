#pragma once

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QStringList>
#include <functional>

// Files that a form imports one a row: the first into the form's record (which starts editing), the
// second after the record is saved, each further one into a new row of the record's node. A file the
// load refuses (it has said why) ends the import, and so does a refused save; a database error asks
// whether to go on. When rows were added, the list beside the form and the form itself reload.
template <typename Rs>
void QelImportFileRows(CZyrRecordView& form, Rs& record, const QStringList& paths,
                       const std::function<bool(Rs& row, const QString& path)>& load)
{
    Rs added(record.GetDatabase());
    added.Initialize();
    added.SetEmptyFilter();
    if (!added.Open())
        return;
    int addedRows = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i == 0) {
            if (form.GetState() == CZyrRecordView::kBrowse)
                ZyrSendCommand(&form, kCmdBeginEdit);
            if (!load(record, paths[0]))
                break;
            form.UpdateFormData(false);
            continue;
        }
        if (i == 1 && form.GetState() != CZyrRecordView::kBrowse && !form.SaveRecord())
            break;
        try {
            added.AddNew();
            added.m_nUzlu = record.m_nUzlu;
            if (!load(added, paths[i]) || !added.Update()) {
                added.CancelUpdate();
                break;
            }
            ++addedRows;
        } catch (const CDBException& e) {
            if (added.IsAdding())
                added.CancelUpdate();
            if (ZyrAsk(EZyrMessage::Question, e.m_strError + QStringLiteral("\nPřejete si pokračovat ?"),
                       EZyrButtons::YesNo) != EZyrAnswer::Yes)
                break;
        }
    }
    added.Close();
    if (addedRows > 0) {
        form.SetNotifyOwnerList(true);
        form.NotifyAfterSave();
        ZyrSendCommand(&form, kCmdReload);
    }
}
