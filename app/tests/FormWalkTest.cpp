/*
 * Opens the app's list windows over a database with one row per table, runs New from each list and
 * then from the form it brings up, and lets a generic filler complete the form before saving.
 * Digests of the whole database, taken before the fill and after the save, show what the save did.
 * The test picks the templates, WalkList runs the two New commands, and SaveNew does one fill,
 * save and comparison. The base's message box recorder collects what the app asks and tells, and
 * is cleared before a save so that a failure quotes that save alone.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/core/QelParam.h"
#include "app/tests/OneRowPerTable.h"
#include "app/tests/ViewWalk.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrTableInfo.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEditCurrency.h"
#include "framework/ui/ZyrEditDate.h"
#include "framework/ui/ZyrEditLong.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrRecordView.h"

#include <QApplication>
#include <QDate>
#include <QScopedValueRollback>
#include <iostream>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Every stored row, by table, as its column texts.
using Digest = std::map<QString, std::multiset<QString>>;

// A value of the edit's type that its column accepts: for a lookup's column the value of a stored row, so that
// the form links that row instead of making one.
QString ValidValue(CZyrEdit* edit, CZyrRecordset* formSet, int serial)
{
    // The type checks run from the narrowest to plain text: a date or number edit must return
    // here, as the stored or made-up text further down need not parse as one.
    if (dynamic_cast<CZyrEditDate*>(edit))
        return QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    if (edit->IsNumeric() || dynamic_cast<CZyrEditLong*>(edit) || dynamic_cast<CZyrEditCurrency*>(edit))
        return u"1"_s;
    // The form's recordset may reach the column through a bound recordset. If nothing is found
    // there, the edit's own recordset is used, and the column name is cut to what follows the last
    // dot: "Org.NazOrg" gives "NazOrg", and a name without a dot stays whole.
    const CZyrBoundColumn found = ZyrFindBoundColumn(formSet, edit->GetColumnName());
    CZyrRecordset* bound = found ? found.pSet : edit->GetRecordset();
    const QString column = found ? found.pColumn->name : edit->GetColumnName().section(u'.', -1);
    // A column of the form's own recordset skips this and gets fresh text, since copying a stored
    // value there would repeat the existing row.
    if (bound && bound != formSet) {
        // A second recordset of the same class does the reading, so the one the form is bound to
        // keeps its position and its new record.
        std::unique_ptr<CZyrRecordset> rows = bound->CreateSameClass(bound->GetDatabase());
        rows->InitializeWithoutLookups();
        if (rows->Open() && !rows->IsEOF()) {
            const QString stored = rows->GetFieldTextByName(column, false, true);
            if (!stored.isEmpty())
                return stored;
        }
    }
    // With no stored value to borrow, the serial makes the text differ from one save to the next.
    const QString text = u"Nový %1"_s.arg(serial);
    const int length = edit->maxLength();
    // Cutting from the left keeps the serial: "Nový 12" in a field of 3 characters becomes " 12",
    // while cutting from the right would give the same "Nov" in every save. A length of 0 or less
    // is taken as no limit.
    return length > 0 && length < text.size() ? text.right(length) : text;
}

// Fills every empty control the user could type into with a valid value of its type; a combo takes its first
// item that is not empty (a lookup's first row).
void FillForm(CZyrRecordView* form, int serial)
{
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the form did, so a form that is not on
        // screen yet is still filled.
        if (ZyrGetControlId(widget) <= 0 || !widget->isVisibleTo(form) || !widget->isEnabled())
            continue;
        if (auto* combo = dynamic_cast<CZyrComboBox*>(widget)) {
            // Emptiness is read when the loop gets to the control, so a default, or a value set by
            // an earlier choice in this loop, is kept.
            if (!combo->currentText().isEmpty())
                continue;
            for (int item = 0; item < combo->count(); ++item) {
                if (!combo->itemText(item).isEmpty()) {
                    combo->setCurrentIndex(item);
                    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is
                    // emitted by hand for the handlers that wait for it.
                    emit combo->activated(item);
                    break;
                }
            }
        } else if (auto* edit = dynamic_cast<CZyrEdit*>(widget);
                   edit && !edit->isReadOnly() && edit->text().isEmpty()) {
            edit->setText(ValidValue(edit, form->GetRecordset(), serial));
        }
    }
}

// Every list's New, from its toolbar and then from the form's: the form fills what a user must fill and saves.
// Exactly one row more stands in the form's table, and no stored row of any table has changed.
class FormWalkTest : public ViewWalkBase
{
protected:
    // Reads all columns of all known tables, so a side effect in a table far from the form shows
    // up too. The cost grows with the database, which holds little more than one row per table
    // here.
    Digest TakeDigest()
    {
        Digest digest;
        for (const CZyrRecordsetInfo& info : App().GetDatabase()->GetTableInfos()) {
            const QStringList rows = Rows(u"SELECT * FROM "_s + info.table);
            digest[info.table] = std::multiset<QString>(rows.begin(), rows.end());
        }
        return digest;
    }

    // What changed from before to after other than one row more in the table.
    static QStringList Changes(const Digest& before, const Digest& after, const QString& table)
    {
        QStringList changes;
        for (const auto& [name, rows] : before) {
            // Both digests come from the same table list, so at() finds the name; a missing one
            // would throw rather than pass silently.
            const std::multiset<QString>& now = after.at(name);
            for (const QString& row : rows) {
                // An edited row counts as gone, because its old text is no longer found. Rows
                // gained are counted for the form's own table alone: 1 row before and 3 after
                // gives "2 rows more, not 1".
                if (!now.contains(row))
                    changes << name + u": changed or gone: "_s + row;
            }
            if (name.compare(table, Qt::CaseInsensitive) == 0 && now.size() != rows.size() + 1)
                changes << u"%1: %2 rows more, not 1"_s.arg(name).arg(qsizetype(now.size()) - qsizetype(rows.size()));
        }
        return changes;
    }

    // Fills and saves the form that holds a new record; false when it holds none.
    bool SaveNew(int id, CZyrRecordView* form, const QString& road)
    {
        if (form->GetState() != CZyrRecordView::kNew)
            return false;
        ++m_nForms;
        const QString name = WalkClassName(typeid(*form));
        const QString table = form->GetRecordset()->GetTableName();
        const Digest before = TakeDigest();
        m_boxes.m_questions.clear();
        m_boxes.m_notes.clear();
        Step(id, name, road + u" save"_s, [&] {
            // The serial rises before its use, so the first form gets 1, and all text fields of
            // one form share the number.
            FillForm(form, ++m_nSerial);
            // What the save asks (add the typed organisation?) the user answers Yes.
            const QScopedValueRollback yes(m_boxes.m_bYes, true);
            WalkRunCommand(form, kCmdSave);
        });
        // A save that went through leaves the form browsing; one that was refused leaves it in
        // another state, and the recorded questions and notes tell why.
        if (form->GetState() != CZyrRecordView::kBrowse)
            ADD_FAILURE() << id << " " << name.toStdString() << " " << road.toStdString()
                          << ": not saved; asked: " << m_boxes.m_questions.join(u" | "_s).toStdString()
                          << "; told: " << m_boxes.m_notes.join(u" | "_s).toStdString();
        for (const QString& change : Changes(before, TakeDigest(), table))
            ADD_FAILURE() << id << " " << name.toStdString() << " " << road.toStdString() << ": "
                          << change.toStdString();
        return true;
    }

    // Runs New on the list, saves the record in the form that appears, then runs New on that form
    // and saves again. It closes the windows opened on the way, so the caller finds the list as it
    // was.
    void WalkList(int id, CZyrListView* list)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        bool ran = false;
        Step(id, WalkClassName(typeid(*list)), u"new"_s, [&] { ran = WalkRunCommand(list, kCmdNew); });
        if (!ran)
            return;
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            // The guarded pointer turns null if the frame has been destroyed in the meantime, and
            // an empty vector then skips it.
            for (CZyrView* view : frame ? frame->GetViews() : std::vector<CZyrView*>()) {
                auto* form = dynamic_cast<CZyrRecordView*>(view);
                if (!form)
                    continue;
                if (!SaveNew(id, form, u"list's New"_s)) {
                    ADD_FAILURE() << id << " " << WalkClassName(typeid(*form)).toStdString()
                                  << ": the list's New shows no new record";
                    continue;
                }
                // The form's New may destroy the form, so the raw pointer is used again only while
                // this guard still holds it.
                const QPointer<CZyrRecordView> alive(form);
                Step(id, WalkClassName(typeid(*form)), u"form's New"_s, [&] { WalkRunCommand(form, kCmdNew); });
                if (alive)
                    SaveNew(id, form, u"form's New"_s);
            }
        }
        // The frames are gathered anew, because the form's New may have opened more since the loop
        // above. Deleting a widget sends no close event, so no closing question can come up.
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    }

    // Raised before the save is judged, so a form whose save failed is counted as well.
    long m_nForms = 0;
    int m_nSerial = 0;
};

TEST_P(FormWalkTest, NewFromEveryListCreatesOneRowAndChangesNoOther)
{
    // The lookups need a stored row to offer; without one, combos would stay empty and lookup
    // edits would fall back to made-up text.
    const QStringList failures = AddOneRowPerTable(*App().GetDatabase(), m_nOwnNode);
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    m_boxes.m_shown.clear();
    int lists = 0;
    for (const auto& docTemplate : Manager().GetTemplates()) {
        const int id = docTemplate->GetTemplateId();
        if (!docTemplate->GetMissingClass().isEmpty() || docTemplate->IsReportTemplate() ||
            docTemplate->GetKind() == EZyrTemplateKind::Document)
            continue;
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        QelGetParam()->SetCurNode(m_nOwnNode);
        QelGetParam()->SetCurOrg(0);
        // The first try has no current organisation. If the window does not open that way, the
        // messages of that try are dropped and it is opened once more with a stored organisation.
        Step(id, u"template"_s, u"open"_s, [&] {
            if (!Manager().OpenTemplate(id, nullptr)) {
                m_boxes.m_shown.clear();
                QelGetParam()->SetCurOrg(KeyOfARow(*App().GetDatabase(), u"Org"_s));
                Manager().OpenTemplate(id, nullptr);
            }
        });
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            for (CZyrView* view : frame ? frame->GetViews() : std::vector<CZyrView*>()) {
                if (auto* list = dynamic_cast<CZyrListView*>(view)) {
                    ++lists;
                    WalkList(id, list);
                }
            }
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    }
    std::cout << "[ walk     ] " << lists << " lists, " << m_nForms << " forms saved\n";
    // Guards against a walk that opened no form and would otherwise pass without having checked
    // anything.
    EXPECT_GT(m_nForms, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(FormWalkTest);

} // namespace
