/*
 * Compares two digests of the stored rows, and types and saves one field to find which tables that
 * changed. WalkTableChanges compares the rows once WalkWithoutWriteTimes has masked them;
 * WalkSaveChange passes on its counts, WalkDescribedChanges its texts. Both digests must name the
 * same tables, empty ones included: a table missing from the later one throws at its lookup.
 */
#include "app/tests/walks/FormWalkHooks.h"

#include "app/tests/walks/ViewWalk.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/UserTyping.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using Digest = std::map<QString, std::multiset<QString>>;

CWalkChangedTables ChangedTables(const Digest& before, const Digest& after)
{
    CWalkChangedTables changed;
    for (const auto& [table, rows] : WalkTableChanges(before, after))
        changed[table] = {int(rows.gone.size()), int(rows.added.size())};
    return changed;
}

} // namespace

std::map<QString, SWalkTableRows> WalkTableChanges(const Digest& before, const Digest& after)
{
    std::map<QString, SWalkTableRows> changed;
    for (const auto& [table, stored] : before) {
        std::multiset<QString> was;
        for (const QString& row : stored)
            was.insert(WalkWithoutWriteTimes(row));
        std::multiset<QString> now;
        for (const QString& row : after.at(table))
            now.insert(WalkWithoutWriteTimes(row));
        SWalkTableRows rows;
        // Multisets are sorted, as set_difference needs, and count duplicates: a row held twice
        // before and once after is gone once. An edited row appears in both lists.
        std::ranges::set_difference(was, now, std::back_inserter(rows.gone));
        std::ranges::set_difference(now, was, std::back_inserter(rows.added));
        if (!rows.gone.empty() || !rows.added.empty())
            changed[table] = std::move(rows);
    }
    return changed;
}

QString WalkDescribedChanges(const std::map<QString, SWalkTableRows>& changes)
{
    QStringList lines;
    // Both row texts go in by one arg call, so a "%5" within the first is not taken for a
    // placeholder.
    for (const auto& [table, rows] : changes)
        lines << u"%1 -%2 +%3: %4 => %5"_s.arg(table)
                     .arg(rows.gone.size())
                     .arg(rows.added.size())
                     .arg(QStringList(rows.gone.begin(), rows.gone.end()).join(u" ; "_s),
                          QStringList(rows.added.begin(), rows.added.end()).join(u" ; "_s));
    return lines.join(u" || "_s);
}

QString WalkWithoutWriteTimes(QString row)
{
    // "2024-05-01 13:45:10.25" becomes "*", while "2024-05-01 00:00:00" stays and still counts as
    // a change.
    static const QRegularExpression written(u"\\d{4}-\\d\\d-\\d\\d (?!00:00:00)\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?"_s);
    return row.replace(written, u"*"_s);
}

std::optional<CWalkChangedTables> WalkSaveChange(const QPointer<CZyrRecordView>& form, int field, const QString& text,
                                                 const SFormWalkHooks& hooks, QStringList& told)
{
    auto* edit = form ? dynamic_cast<CZyrEdit*>(form->GetControl(field)) : nullptr;
    if (!edit)
        return std::nullopt;
    const Digest stored = hooks.digest();
    edit->setFocus();
    edit->selectAll();
    TypeKeys(edit, edit->maxLength() > 0 ? text.left(edit->maxLength()) : text);
    // Drops earlier boxes, so that told holds the save's alone.
    hooks.told();
    WalkRunCommand(form, kCmdSave);
    told = hooks.told();
    // The save may have destroyed the form; told is filled even so.
    if (!form || form->GetState() != CZyrRecordView::kBrowse)
        return std::nullopt;
    // An empty map means saved with no row changed.
    return ChangedTables(stored, hooks.digest());
}
