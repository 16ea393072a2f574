#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>

class CZyrEdit;
class CZyrRecordView;

// What the record-move walk asks of the walk that opened the form.
struct SRecordMoveHooks
{
    // Runs a step of the form's walk, a box or an error of it failing the walk.
    std::function<void(const QString& step, const std::function<void()>& action)> step;
    // Every stored row, by table, as its column texts.
    std::function<std::map<QString, std::multiset<QString>>()> digest;
    // The rows a statement reads, each as one text.
    std::function<QStringList(const QString& sql)> rows;
    // The boxes shown since the last call, which it forgets.
    std::function<QStringList()> told;
    // Cancels the form's edit, its question answered Yes.
    std::function<void(CZyrRecordView* form)> cancel;
    // The text field of the form's own table that a user changes; null for none.
    std::function<CZyrEdit*(CZyrRecordView* form)> textField;
    // Closes the form's window and opens the record of the key from its list again; null when the list does not
    // hold it.
    std::function<QPointer<CZyrRecordView>(const QPointer<CZyrRecordView>& form, long key)> reopen;
};

// What the walk of one form found: whether it moved, and each fault it saw.
struct SRecordMoveResult
{
    bool moved = false;
    QStringList faults;
};

// The form's Next where it offers it, after one text field of the record shown was changed and saved: the form shows
// another record, the same field of it is changed and saved, and that record changed as the first save changed its
// own, the record moved from not at all; opened again from its list, the record shows every field as the form showed
// it after the move, with the change. The serial tells the texts of the changes from those of other walks.
SRecordMoveResult WalkRecordMove(QPointer<CZyrRecordView> form, int serial, const SRecordMoveHooks& hooks);
