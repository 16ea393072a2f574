#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CZyrEdit;
class CZyrRecordView;

// What the walks of one window ask of the walk that opened the form.
struct SFormWalkHooks
{
    // Runs a step of the form's walk, a box or an error of it failing the walk.
    std::function<void(const QString& step, const std::function<void()>& action)> step;
    // Every stored row, by table, as its column texts.
    std::function<std::map<QString, std::multiset<QString>>()> digest;
    // The rows a statement reads, each as its columns' texts joined by '|'.
    std::function<QStringList(const QString& sql)> rows;
    // The boxes shown since the last call, which it forgets.
    std::function<QStringList()> told;
    // Cancels the form's edit, its question answered Yes.
    std::function<void(CZyrRecordView* form)> cancel;
    // Saves the form, what the save asks (add the typed row?) answered Yes.
    std::function<void(CZyrRecordView* form)> saveAnsweringYes;
    // The text fields of the form's own table that a user changes, in the order of the form.
    std::function<std::vector<CZyrEdit*>(CZyrRecordView* form)> textFields;
    // Closes the form's window and opens the record of the key from its list again; null when the list does not
    // hold it.
    std::function<QPointer<CZyrRecordView>(const QPointer<CZyrRecordView>& form, long key)> reopen;
};

// The tables whose rows differ from before to after, each with the number of its rows gone and new.
using CWalkChangedTables = std::map<QString, std::pair<int, int>>;

// The rows of a table gone and new from one digest to another, their write times aside.
struct SWalkTableRows
{
    std::vector<QString> gone;
    std::vector<QString> added;
};

// The tables whose rows differ from before to after, with those rows.
std::map<QString, SWalkTableRows> WalkTableChanges(const std::map<QString, std::multiset<QString>>& before,
                                                   const std::map<QString, std::multiset<QString>>& after);

// The row's text without the times of its writing: a record's save writes its child rows again with their change
// time, which is no change of theirs. A stored date of the walk's rows is at midnight.
QString WalkWithoutWriteTimes(QString row);

// Types the text into the form's field as a user does and saves: what the save changed, nothing when the form did not
// save. The boxes it showed are told.
std::optional<CWalkChangedTables> WalkSaveChange(const QPointer<CZyrRecordView>& form, int field, const QString& text,
                                                 const SFormWalkHooks& hooks, QStringList& told);
