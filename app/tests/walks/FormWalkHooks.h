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
class CZyrView;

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
    // Runs the command as the view's button does, what it asks (delete the record?) answered Yes.
    std::function<void(CZyrView* view, int command)> commandAnsweringYes;
    // The text fields of the form's own table that a user changes, in the order of the form.
    std::function<std::vector<CZyrEdit*>(CZyrRecordView* form)> textFields;
    // Closes the form's window and opens the record of the key from its list again; null when the list does not
    // hold it.
    std::function<QPointer<CZyrRecordView>(const QPointer<CZyrRecordView>& form, long key)> reopen;
    // Fills the form's new record as the walk of every list's New fills it, in the way of the try (0, 1, ...): the
    // number of fields filled, or -1 for a try beyond the last.
    std::function<int(CZyrRecordView* form, int attempt)> fillNew;
    // Runs the action and gives the editable form it opened in a window of its own; null when it opened none.
    std::function<QPointer<CZyrRecordView>(const std::function<void()>& action)> formOpenedBy;
    // Closes the window of a form that formOpenedBy gave.
    std::function<void(const QPointer<CZyrRecordView>& form)> close;
    // The fields of whole numbers that a user types into.
    std::function<std::vector<CZyrEdit*>(CZyrRecordView* form)> wholeNumberFields;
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

// The changed rows, one line a table with the rows gone and new, for a walk's report.
QString WalkDescribedChanges(const std::map<QString, SWalkTableRows>& changes);

// The row's text without the times of its writing: a record's save writes its child rows again with their change
// time, which is no change of theirs. A stored date of the walk's rows is at midnight.
QString WalkWithoutWriteTimes(QString row);

// Types the text into the form's field as a user does and saves: what the save changed, nothing when the form did not
// save. The boxes it showed are told.
std::optional<CWalkChangedTables> WalkSaveChange(const QPointer<CZyrRecordView>& form, int field, const QString& text,
                                                 const SFormWalkHooks& hooks, QStringList& told);
