#include "app/tests/walks/UserActionWalk.h"

#include "app/tests/walks/ShownValues.h"
#include "app/tests/walks/UnknownLookupNameWalk.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/UserTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Digest = std::map<QString, std::multiset<QString>>;

// What a stored text reads as in a form: a NULL as nothing.
QString StoredText(const QString& value)
{
    return value == u"<NULL>"_s ? QString() : value;
}

// The tables of the recordset's own rows (an owned lookup is one: an address), of theirs, and so on.
void AddOwnRowTables(const CZyrRecordset& record, std::set<QString>& tables)
{
    for (const auto& lookup : record.GetLookups()) {
        if (lookup->IsLookupOwned()) {
            tables.insert(lookup->GetTableName());
            AddOwnRowTables(*lookup, tables);
        }
    }
    for (const auto* rows : {&record.GetChildren(), &record.GetSubRecords(), &record.GetDetails()}) {
        for (const auto& row : *rows) {
            tables.insert(row->GetTableName());
            AddOwnRowTables(*row, tables);
        }
    }
}

// The tables of every lookup of the recordset and of its own rows.
void AddLookupTables(const CZyrRecordset& record, std::set<QString>& tables)
{
    for (const auto& lookup : record.GetLookups()) {
        tables.insert(lookup->GetTableName());
        AddLookupTables(*lookup, tables);
    }
    for (const auto* rows : {&record.GetChildren(), &record.GetSubRecords(), &record.GetDetails()}) {
        for (const auto& row : *rows)
            AddLookupTables(*row, tables);
    }
}

// A field of a lookup's name, with the table and column it names a row by.
struct SLookupName
{
    QPointer<CZyrEdit> edit;
    QString table;
    QString column;
};

// A row of the record's own rows that the form edits in its fields: the text fields that name it, the fields of its
// other texts, and the names of all its fields that name it (a kind chosen in a combo box too).
struct SOwnRowFields
{
    std::vector<QPointer<CZyrEdit>> names;
    std::vector<QPointer<CZyrEdit>> others;
    QString table;
    QStringList naming;
};

class CUserActions
{
public:
    CUserActions(const QPointer<CZyrRecordView>& form, const QPointer<CZyrListView>& list, std::uint64_t seed, int mark,
                 const SFormWalkHooks& hooks)
        : m_form(form), m_list(list), m_seed(seed), m_mark(mark), m_random(seed), m_hooks(hooks)
    {
    }

    SUserActionsResult Run(int steps)
    {
        SUserActionsResult result;
        if (!m_form || !m_form->GetRecordset() || m_form->GetState() != CZyrRecordView::kBrowse)
            return result;
        m_table = m_form->GetRecordset()->GetTableName();
        m_keyColumn = m_form->GetRecordset()->GetKeyColumn();
        m_stored = m_hooks.digest();
        for (; result.steps < steps && m_form && m_form->GetState() == CZyrRecordView::kBrowse; ++result.steps)
            Step();
        // Last, each row of the record's own rows is typed into without its name: the seeds' steps before stay as
        // they were.
        const std::vector<SOwnRowFields> rows = m_form && steps > 0 ? OwnRowFields() : std::vector<SOwnRowFields>();
        for (const SOwnRowFields& row : rows) {
            if (!m_form || m_form->GetState() != CZyrRecordView::kBrowse)
                break;
            TypeWithoutItsName(row);
            ++result.steps;
        }
        result.faults = m_faults;
        return result;
    }

private:
    using CAction = std::function<void()>;

    // One step, chosen among the actions the form offers now.
    void Step()
    {
        std::vector<CAction> offered;
        const std::vector<CZyrEdit*> texts = m_hooks.textFields(m_form);
        if (!texts.empty()) {
            offered.emplace_back([this, texts] { TypeValid(Choose(texts)); });
            offered.emplace_back([this, texts] { Undo(Choose(texts)); });
            offered.emplace_back([this, texts] { TypeSiblingText(Choose(texts)); });
        }
        std::vector<CZyrEdit*> pasted;
        for (CZyrEdit* edit : texts) {
            if (edit->maxLength() > 0 && edit->maxLength() < 4000)
                pasted.push_back(edit);
        }
        if (!pasted.empty())
            offered.emplace_back([this, pasted] { PasteOverlong(Choose(pasted)); });
        if (const std::vector<CZyrEdit*> whole = m_hooks.wholeNumberFields(m_form); !whole.empty())
            offered.emplace_back([this, whole] { TypeFraction(Choose(whole)); });
        if (const std::vector<SLookupName> names = LookupNames(); !names.empty()) {
            offered.emplace_back([this, names] { TypeUnknownNames(names); });
            offered.emplace_back([this, names] { EmptyLookup(Choose(names)); });
        }
        // A save that moves the record in its list's order is where a form lets go of its record: it comes often.
        if (CZyrEdit* sorted = SortField()) {
            for (int weight = 0; weight < 3; ++weight)
                offered.emplace_back([this, sorted] { MoveInTheSort(sorted); });
        }
        for (const int command : {kCmdRecordNext, kCmdRecordPrev, kCmdRecordFirst, kCmdRecordLast}) {
            if (m_form->IsCommandEnabled(command))
                offered.emplace_back([this, command] { Move(command); });
        }
        if (m_form->IsCommandEnabled(kCmdNew))
            offered.emplace_back([this] { New(); });
        // A delete ends the walk of the form more often than not: it comes seldom.
        if (m_form->IsCommandEnabled(kCmdDelete) && Pick(4) == 0)
            offered.emplace_back([this] { Delete(); });
        if (m_list && m_list->isVisible() && m_list->GetRecordset() && m_list->GetShownColumnCount() > 0)
            offered.emplace_back([this] { SortTheList(); });
        if (offered.empty())
            return;
        offered[size_t(Pick(int(offered.size())))]();
    }

    int Pick(int n) { return int(m_random() % std::uint64_t(n)); }
    template <typename T> T Choose(const std::vector<T>& items) { return items[size_t(Pick(int(items.size())))]; }

    // A fault of the kind, printed the first time with the seed and the steps that led to it.
    void Fault(const QString& kind, const QString& details)
    {
        if (m_faults.contains(kind))
            return;
        m_faults << kind;
        std::cout << "[ actions  ] seed " << m_seed << ", steps: " << m_steps.join(u" ; "_s).toStdString() << "\n"
                  << "[ fault    ] " << kind.toStdString() << ": " << details.toStdString() << "\n";
    }

    QString FieldName(const QWidget* control) const { return u"field %1"_s.arg(ZyrGetControlId(control)); }

    // A text of the walk's own, at most as long as the field takes.
    QString OwnText(const CZyrEdit* edit, const QString& what)
    {
        const QString text = u"%1 'ř' %2-%3"_s.arg(what).arg(m_mark).arg(++m_serial);
        return edit->maxLength() > 0 && edit->maxLength() < text.size() ? text.right(edit->maxLength()) : text;
    }

    // Typed as a user types: the click into the field makes its window the active one, so that the field left
    // before loses the focus and commits what was typed into it.
    static void TypeInto(CZyrEdit* edit, const QString& text)
    {
        if (QWidget* window = edit->window(); window != QApplication::activeWindow()) {
            window->activateWindow();
            // A window the platform does not activate is typed into all the same.
            std::ignore = QTest::qWaitForWindowActive(window, 200);
        }
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeKeys(edit, text);
    }

    // The fields of the form that name a row of a lookup by its text, with the column they name it by.
    std::vector<SLookupName> LookupNames() const
    {
        std::vector<SLookupName> names;
        for (const QPointer<CZyrEdit>& edit : WalkLookupFields(m_form)) {
            const CZyrBoundColumn bound = ZyrFindBoundColumn(m_form->GetRecordset(), edit->GetColumnName());
            if (!bound || bound.pSet == m_form->GetRecordset() || bound.pColumn->type != EZyrColumnType::Varchar)
                continue;
            names.push_back({edit, bound.pSet->GetTableName(), bound.pColumn->name});
        }
        return names;
    }

    // Whether the field shows once its tab page is the current one.
    bool ShownOnItsPage(const QWidget* field) const
    {
        const QTabWidget* tabs = m_form->GetTabs();
        for (const QWidget* widget = field; widget && widget != m_form->GetContent(); widget = widget->parentWidget()) {
            if (tabs && tabs->indexOf(const_cast<QWidget*>(widget)) >= 0)
                return true;
            if (widget->isHidden())
                return false;
        }
        return true;
    }

    // The tab page of the field comes forward, as a user clicks its tab.
    void ShowPageOf(const QWidget* field) const
    {
        QTabWidget* tabs = m_form->GetTabs();
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(field))
                tabs->setCurrentIndex(page);
        }
    }

    // The rows of the record's own rows (a sub-record, a detail) whose text fields the form shows: one that names the
    // row and others that do not. A lookup's field names a row of another table and is left to the lookups' steps.
    std::vector<SOwnRowFields> OwnRowFields() const
    {
        const std::vector<QPointer<CZyrEdit>> lookups = WalkLookupFields(m_form);
        std::map<CZyrRecordset*, std::pair<std::vector<QPointer<CZyrEdit>>, std::vector<QPointer<CZyrEdit>>>> bySet;
        std::vector<CZyrRecordset*> order;
        for (CZyrEdit* edit : FindChildrenOfClass<CZyrEdit>(m_form->GetContent())) {
            const int id = ZyrGetControlId(edit);
            if (id <= 0 || m_form->GetControl(id) != edit || !ShownOnItsPage(edit) || !edit->isEnabled() ||
                edit->isReadOnly() || !edit->IsBound() || edit->IsNumeric() || edit->TakesOnlyNumbers() ||
                edit->echoMode() != QLineEdit::Normal ||
                std::ranges::find(lookups, QPointer<CZyrEdit>(edit)) != lookups.end())
                continue;
            const CZyrBoundColumn bound = ZyrFindBoundColumn(m_form->GetRecordset(), edit->GetColumnName());
            if (!bound || bound.pColumn->type != EZyrColumnType::Varchar ||
                !(bound.pSet->IsSubRecord() || bound.pSet->IsDetail()) || bound.pSet->IsReadOnly())
                continue;
            if (!bySet.contains(bound.pSet))
                order.push_back(bound.pSet);
            auto& [names, others] = bySet[bound.pSet];
            (bound.pSet->BuildUniqueFilter(bound.Member()) ? names : others).emplace_back(edit);
        }
        std::vector<SOwnRowFields> rows;
        for (CZyrRecordset* set : order) {
            const auto& [names, others] = bySet.at(set);
            if (names.empty() || others.empty())
                continue;
            QStringList naming;
            for (QWidget* widget : m_form->GetContent()->findChildren<QWidget*>()) {
                const int id = ZyrGetControlId(widget);
                const CZyrControlDecl* declared = id > 0 ? m_form->FindDeclaration(id) : nullptr;
                const CZyrBoundColumn bound = declared && m_form->GetControl(id) == widget
                                                  ? ZyrFindBoundColumn(m_form->GetRecordset(), declared->column)
                                                  : CZyrBoundColumn();
                if (bound && bound.pSet == set && set->BuildUniqueFilter(bound.Member()))
                    naming << ZyrFieldName(widget);
            }
            rows.push_back({names, others, set->GetTableName(), naming});
        }
        return rows;
    }

    // The own field of a text or number column that the list sorts its rows by, the first of the sort that the form
    // shows to type into.
    CZyrEdit* SortField() const
    {
        CZyrRecordset* listed = m_list ? m_list->GetRecordset() : nullptr;
        if (!listed)
            return nullptr;
        const QString order = listed->GetOrderBy().isEmpty() ? listed->GetDefaultOrderBy() : listed->GetOrderBy();
        const QList<CZyrEdit*> edits = FindChildrenOfClass<CZyrEdit>(m_form->GetContent());
        for (const QString& term : order.split(u',')) {
            const QString column = term.trimmed().section(u' ', 0, 0).section(u'.', -1);
            for (CZyrEdit* edit : edits) {
                const int id = ZyrGetControlId(edit);
                if (column.isEmpty() || id <= 0 || m_form->GetControl(id) != edit || !edit->isVisibleTo(m_form) ||
                    !edit->isEnabled() || edit->isReadOnly())
                    continue;
                const CZyrBoundColumn bound = ZyrFindBoundColumn(m_form->GetRecordset(), edit->GetColumnName());
                if (bound && bound.pSet == m_form->GetRecordset() &&
                    bound.pColumn->name.compare(column, Qt::CaseInsensitive) == 0 &&
                    (bound.pColumn->type == EZyrColumnType::Varchar || SortsAsNumber(bound)))
                    return edit;
            }
        }
        return nullptr;
    }

    // A text column that its table declares a decimal sorts and is typed as a number too.
    static bool SortsAsNumber(const CZyrBoundColumn& bound)
    {
        return bound.pColumn->type == EZyrColumnType::Integer || bound.pColumn->type == EZyrColumnType::Numeric ||
               bound.pColumn->type == EZyrColumnType::Double || bound.pSet->DeclaredDecimals(bound.pColumn->name);
    }

    // The stored rows of the form's table other than the one of the key, their write times aside.
    QStringList OtherRows(long key) const
    {
        QStringList rows =
            m_hooks.rows(u"SELECT * FROM %1 WHERE %2 <> %3 ORDER BY %2"_s.arg(m_table, m_keyColumn).arg(key));
        for (QString& row : rows)
            row = WalkWithoutWriteTimes(row);
        return rows;
    }

    // How many rows of each lookup's table hold none of the names the form shows of it (a person without a
    // surname and first name).
    std::map<QString, QString> NamelessRows(const std::vector<SLookupName>& names) const
    {
        std::map<QString, QStringList> empty;
        for (const SLookupName& name : names) {
            const QString term = u"(%1 IS NULL OR %1 = '')"_s.arg(name.column);
            if (!empty[name.table].contains(term))
                empty[name.table] << term;
        }
        std::map<QString, QString> counts;
        for (const auto& [table, terms] : empty)
            counts[table] =
                m_hooks.rows(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(table, terms.join(u" AND "_s))).value(0);
        return counts;
    }

    // What the step changed against what stood before it: a fault for every table outside those allowed, but for
    // rows gone or changed where rows may go. A fault is named by the kind of step, its report tells what it was.
    std::map<QString, SWalkTableRows> ExpectChangedOnly(const QString& after, const std::set<QString>& allowed,
                                                        const QString& what = {}, bool rowsMayGo = false)
    {
        Digest now = m_hooks.digest();
        std::map<QString, SWalkTableRows> changes = WalkTableChanges(m_stored, now);
        for (const auto& [table, rows] : changes) {
            if (!allowed.contains(table) && !(rowsMayGo && rows.added.size() <= rows.gone.size()))
                Fault(u"%1 changed rows of %2"_s.arg(after, table),
                      (what.isEmpty() ? QString() : what + u": "_s) + WalkDescribedChanges({{table, rows}}));
        }
        m_stored = std::move(now);
        return changes;
    }

    // The form, not editing, shows the stored row of the key it shows: its list's row is its record's, and each text
    // field of its own table shows what the row holds.
    void ExpectShowsItsRow(const QString& after, const QString& what = {})
    {
        const QString step = what.isEmpty() ? QString() : what + u": "_s;
        if (!m_form || m_form->GetState() != CZyrRecordView::kBrowse)
            return;
        CZyrRecordset* record = m_form->GetRecordset();
        const long key = record->GetKey();
        if (const long listed = m_form->GetCurrentKey(); listed != 0 && listed != key)
            Fault(u"after %1 the form's row of its list is not its record"_s.arg(after),
                  step + u"row of key %1, record of key %2"_s.arg(listed).arg(key));
        std::vector<std::pair<QPointer<QWidget>, QString>> fields;
        for (CZyrBoundEdit* edit : FindChildrenOfClass<CZyrBoundEdit>(m_form->GetContent())) {
            auto* line = dynamic_cast<QLineEdit*>(edit);
            // A number shows formatted, whatever text holds it.
            if (!line || line->echoMode() != QLineEdit::Normal || !edit->IsBound() || edit->IsNumeric() ||
                WalkShowsNumber(line) || ZyrGetControlId(line) <= 0 ||
                m_form->GetControl(ZyrGetControlId(line)) != line)
                continue;
            const CZyrBoundColumn bound = ZyrFindBoundColumn(record, edit->GetColumnName());
            if (bound && bound.pSet == record && bound.pColumn->type == EZyrColumnType::Varchar)
                fields.emplace_back(line, bound.pColumn->name);
        }
        if (fields.empty() || key <= 0)
            return;
        QStringList columns;
        for (const auto& field : fields)
            columns << field.second;
        const QStringList stored = m_hooks.rows(
            u"SELECT %1 FROM %2 WHERE %3 = %4"_s.arg(columns.join(u", "_s), m_table, m_keyColumn).arg(key));
        if (stored.size() != 1) {
            Fault(u"after %1 the form shows a record no row holds"_s.arg(after), step + u"key %1"_s.arg(key));
            return;
        }
        const QStringList values = stored.front().split(u'|');
        for (size_t n = 0; n < fields.size() && qsizetype(n) < values.size(); ++n) {
            const QString shown = fields[n].first ? ZyrGetWindowText(fields[n].first) : QString();
            if (shown != StoredText(values[qsizetype(n)]))
                Fault(u"after %1 the form shows other than its stored row"_s.arg(after),
                      step +
                          u"%1 (%2) of key %3 shows %4, stored %5"_s.arg(FieldName(fields[n].first), fields[n].second)
                              .arg(key)
                              .arg(shown, values[qsizetype(n)]));
        }
    }

    // Saves as a user does, what it asks answered Yes, and holds it to what a save may change: the record's row and
    // no other of its table, its own rows, the lookups allowed; a lookup's row stored without its name, and a
    // refused save that changed anything, are faults. Whether the form took the save.
    bool Save(const QString& what, std::set<QString> allowed)
    {
        if (!m_form)
            return false;
        const long key = m_form->GetRecordset()->GetKey();
        const bool fresh = m_form->GetState() == CZyrRecordView::kNew;
        const QStringList others = OtherRows(fresh ? 0 : key);
        const std::vector<SLookupName> names = LookupNames();
        const std::map<QString, QString> nameless = NamelessRows(names);
        m_hooks.told();
        m_steps << u"save"_s;
        // A refusal is the form's answer to what was typed: its box is told, not a fault of the step.
        m_hooks.saveAnsweringYes(m_form);
        QApplication::processEvents();
        m_told = m_hooks.told();
        if (!m_form) {
            Fault(u"a save closed the form"_s, what + u": "_s + m_told.join(u" | "_s));
            return false;
        }
        if (m_form->GetState() != CZyrRecordView::kBrowse) {
            m_steps.back() = u"save refused"_s;
            ExpectChangedOnly(u"a refused save"_s, {}, what);
            return false;
        }
        AddOwnRowTables(*m_form->GetRecordset(), allowed);
        allowed.insert(m_table);
        ExpectChangedOnly(u"a save"_s, allowed, what);
        const long saved = m_form->GetRecordset()->GetKey();
        if (!fresh && saved != key)
            Fault(u"a save moved the form to another record"_s,
                  u"%1: key %2 before, %3 after"_s.arg(what).arg(key).arg(saved));
        if (OtherRows(fresh ? saved : key) != others)
            Fault(u"a save changed another row of its table"_s, u"%1: key %2"_s.arg(what).arg(saved));
        for (const auto& [where, count] : NamelessRows(names)) {
            if (nameless.contains(where) && count != nameless.at(where))
                Fault(u"a save stored a row of %1 without a name"_s.arg(where),
                      u"%1: %2 such rows before, %3 after"_s.arg(what, nameless.at(where), count));
        }
        m_savable.insert(m_form->GetRecordset()->GetKey());
        ExpectShowsItsRow(u"a save"_s, what);
        return true;
    }

    // After a refused save: the field mended saves, where the record took a save before; else the edit is undone.
    // Either way the form shows its stored row again. A text is mended with one of the walk's own; a number with what
    // the field showed before the step, which the record held: a number of the walk's own may be one a sibling holds
    // in a column unique by value (a risk band's yearly level), or one outside the field's range (a flag of 0 or 1).
    void Mend(const QPointer<CZyrEdit>& edit, const QString& what, const std::optional<QString>& numberBefore = {})
    {
        if (!m_form || m_form->GetState() == CZyrRecordView::kBrowse)
            return;
        const QStringList refusal = m_told;
        if (m_savable.contains(m_form->GetRecordset()->GetKey()) && edit && edit->isEnabled() && !edit->isReadOnly()) {
            TypeInto(edit, numberBefore ? *numberBefore : OwnText(edit, u"Oprava"_s));
            m_steps << u"mend %1"_s.arg(FieldName(edit));
            if (!Save(u"the field mended after %1"_s.arg(what), {}) && m_form)
                Fault(u"the save of a mended field refused"_s,
                      u"%1, first: %2; then: %3"_s.arg(what, refusal.join(u" | "_s), m_told.join(u" | "_s)));
        }
        if (m_form && m_form->GetState() != CZyrRecordView::kBrowse) {
            m_steps << u"undo"_s;
            m_hooks.cancel(m_form);
            ExpectChangedOnly(u"undo"_s, {});
            ExpectShowsItsRow(u"undo"_s);
        }
    }

    // A text of the walk's typed and saved.
    void TypeValid(const QPointer<CZyrEdit>& edit)
    {
        const QString text = OwnText(edit, u"Akce"_s);
        m_steps << u"type %1 into %2"_s.arg(text, FieldName(edit));
        TypeInto(edit, text);
        if (!Save(u"a text"_s, {}))
            Mend(edit, u"a text"_s);
        else if (edit && ZyrGetWindowText(edit) != text)
            Fault(u"the save of a text shows another"_s,
                  u"%1 typed %2, shows %3"_s.arg(FieldName(edit), text, ZyrGetWindowText(edit)));
    }

    // A change typed and undone: the form shows the stored row again, and nothing was stored.
    void Undo(const QPointer<CZyrEdit>& edit)
    {
        m_steps << u"type into %1, undo"_s.arg(FieldName(edit));
        TypeInto(edit, OwnText(edit, u"Zpět"_s));
        if (m_form && m_form->GetState() != CZyrRecordView::kBrowse)
            m_hooks.cancel(m_form);
        ExpectChangedOnly(u"undo"_s, {});
        ExpectShowsItsRow(u"undo"_s);
    }

    // The text of the same column of another row of the table, as a user copies a sibling's name.
    void TypeSiblingText(const QPointer<CZyrEdit>& edit)
    {
        const CZyrBoundColumn bound = ZyrFindBoundColumn(m_form->GetRecordset(), edit->GetColumnName());
        if (!bound)
            return;
        QStringList texts;
        for (const QString& text : m_hooks.rows(
                 u"SELECT %1 FROM %2 WHERE %3 <> %4 ORDER BY %3"_s.arg(bound.pColumn->name, m_table, m_keyColumn)
                     .arg(m_form->GetRecordset()->GetKey()))) {
            if (!StoredText(text).isEmpty() && (edit->maxLength() <= 0 || text.size() <= edit->maxLength()))
                texts << text;
        }
        if (texts.isEmpty())
            return;
        const QString text = texts[Pick(int(texts.size()))];
        m_steps << u"type the sibling's %1 into %2"_s.arg(text, FieldName(edit));
        TypeInto(edit, text);
        if (!Save(u"a sibling's text"_s, {}))
            Mend(edit, u"a sibling's text"_s);
    }

    // A text longer than the field pasted into it: refused by its length, never cut without a word.
    void PasteOverlong(const QPointer<CZyrEdit>& edit)
    {
        const int length = edit->maxLength();
        QString text;
        while (text.size() < length + 5)
            text += u"Vloženo 'ř' "_s;
        text = text.left(length + 5);
        m_steps << u"paste %1 characters into %2"_s.arg(text.size()).arg(FieldName(edit));
        QApplication::clipboard()->setText(text);
        edit->setFocus();
        edit->selectAll();
        m_hooks.told();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QStringList atPaste = m_hooks.told();
        if (!edit || !m_form)
            return;
        const QString shown = ZyrGetWindowText(edit);
        if (shown != text && atPaste.isEmpty())
            Fault(u"a paste longer than its field cut without a word"_s,
                  u"%1 of %2 characters pasted kept"_s.arg(shown.size()).arg(text.size()));
        if (m_form->GetState() == CZyrRecordView::kBrowse)
            return;
        if (Save(u"a paste"_s, {})) {
            if (shown == text)
                Fault(u"a paste longer than its field saved"_s, m_told.join(u" | "_s));
            return;
        }
        Mend(edit, u"a paste"_s);
    }

    // A fraction with the decimal comma in a field of whole numbers: refused, and the field mended saves.
    void TypeFraction(const QPointer<CZyrEdit>& edit)
    {
        m_steps << u"type 12,7 into %1"_s.arg(FieldName(edit));
        const QString before = ZyrGetWindowText(edit);
        TypeInto(edit, u"12,7"_s);
        if (!edit || !m_form || !ZyrGetWindowText(edit).contains(u',')) {
            if (m_form && m_form->GetState() != CZyrRecordView::kBrowse)
                m_hooks.cancel(m_form);
            return;
        }
        if (Save(u"a fraction"_s, {})) {
            Fault(u"a fraction saved in a field of whole numbers"_s, edit ? ZyrGetWindowText(edit) : QString());
            return;
        }
        Mend(edit, u"a fraction"_s, before);
    }

    // Names no row holds, typed into one lookup or two in turn and saved: each is stored in a new row and shown,
    // or the save is refused and changes nothing.
    void TypeUnknownNames(std::vector<SLookupName> names)
    {
        std::vector<std::pair<SLookupName, QString>> typed;
        const int count = names.size() > 1 ? 1 + Pick(2) : 1;
        std::set<QString> allowed;
        for (int n = 0; n < count && !names.empty(); ++n) {
            const size_t chosen = size_t(Pick(int(names.size())));
            const SLookupName name = names[chosen];
            names.erase(names.begin() + qsizetype(chosen));
            if (!name.edit || !name.edit->isEnabled() || name.edit->isReadOnly())
                continue;
            QString text = u"Neznámý %1-%2 'ň'"_s.arg(m_mark).arg(++m_serial);
            if (name.edit->maxLength() > 0)
                text = text.left(name.edit->maxLength());
            m_steps << u"type the unknown %1 into %2"_s.arg(text, FieldName(name.edit));
            m_hooks.told();
            TypeInto(name.edit, text);
            // A field fixed once its record is stored refuses each key by its name and keeps the stored name: no
            // name was typed new. A field that drops the keys without a word is a name dropped all the same.
            if (QStringList told = m_hooks.told();
                name.edit && ZyrGetWindowText(name.edit) != text && !told.isEmpty()) {
                told.removeDuplicates();
                if (told.size() != 1 || !told.front().contains(ZyrFieldName(name.edit)))
                    Fault(u"an unknown name refused at input without naming the field"_s,
                          u"%1: %2; told: %3"_s.arg(FieldName(name.edit), text, told.join(u" | "_s)));
                m_steps.back() += u" (refused)"_s;
                continue;
            }
            typed.emplace_back(name, text);
            const CZyrBoundColumn bound = ZyrFindBoundColumn(m_form->GetRecordset(), name.edit->GetColumnName());
            for (const CZyrRecordset* set = bound.pSet; set && set != m_form->GetRecordset(); set = set->GetMaster())
                allowed.insert(set->GetTableName());
            allowed.insert(name.table);
            // The row a new name adds takes what its own rules give it (a new catalogue item its unit "-"): its
            // lookups may gain the row they name.
            if (bound.pSet && bound.pSet != m_form->GetRecordset()) {
                for (const auto& own : bound.pSet->GetLookups())
                    allowed.insert(own->GetTableName());
            }
        }
        if (typed.empty() && m_form && m_form->GetState() != CZyrRecordView::kBrowse) {
            m_steps << u"undo"_s;
            m_hooks.cancel(m_form);
            ExpectChangedOnly(u"undo"_s, {});
            ExpectShowsItsRow(u"undo"_s);
        }
        if (typed.empty() || !m_form || m_form->GetState() == CZyrRecordView::kBrowse)
            return;
        const Digest before = m_stored;
        if (!Save(u"unknown names"_s, allowed)) {
            Mend(nullptr, u"unknown names"_s);
            return;
        }
        const std::map<QString, SWalkTableRows> changes = WalkTableChanges(before, m_stored);
        for (const auto& [name, text] : typed) {
            const QString marker = text.section(u'\'', 0, 0);
            bool stored = false;
            for (const auto& [table, rows] : changes) {
                stored = stored || std::ranges::any_of(rows.added, [&](const QString& row) {
                             return row.contains(marker, Qt::CaseInsensitive);
                         });
            }
            if (!stored)
                Fault(u"a name typed new saved without a row that holds it"_s,
                      u"%1: %2; told: %3"_s.arg(FieldName(name.edit), text, m_told.join(u" | "_s)));
            else if (name.edit && ZyrGetWindowText(name.edit) != text)
                Fault(u"a name typed new not shown after the save"_s,
                      u"%1: %2, shows %3"_s.arg(FieldName(name.edit), text, ZyrGetWindowText(name.edit)));
        }
    }

    // A text typed into a row of the record's own rows, the field that names the row emptied: the save is refused
    // naming that field, and goes through once it is filled; or it stores a row that holds what was typed. What was
    // typed is never dropped without a word.
    void TypeWithoutItsName(const SOwnRowFields& row)
    {
        const QPointer<CZyrEdit> name = Choose(row.names);
        const QPointer<CZyrEdit> other = Choose(row.others);
        if (!name || !other)
            return;
        ShowPageOf(name);
        const QString text = OwnText(other, u"Řádek"_s);
        // A field of the record's own left empty as it is shown may come first in the refusal: the record is refused
        // by it whatever its rows hold.
        const auto ofTheRow = [&](const CZyrEdit* edit) {
            const auto same = [edit](const QPointer<CZyrEdit>& field) { return field == edit; };
            return std::ranges::any_of(row.names, same) || std::ranges::any_of(row.others, same);
        };
        QStringList emptyAsShown;
        for (const CZyrEdit* edit : FindChildrenOfClass<CZyrEdit>(m_form->GetContent())) {
            if (edit->text().isEmpty() && edit->isVisibleTo(m_form) && !ofTheRow(edit))
                emptyAsShown << ZyrFieldName(edit);
        }
        m_steps << u"empty %1, type %2 into %3"_s.arg(FieldName(name), text, FieldName(other));
        TypeInto(name, QString());
        TypeInto(other, text);
        if (!m_form || m_form->GetState() == CZyrRecordView::kBrowse)
            return;
        const Digest before = m_stored;
        const auto asks = [this](const QString& field) {
            return m_told.contains(ZyrUiFormatString(kStrFieldRequired, field));
        };
        if (!Save(u"a row without its name"_s, {})) {
            if (!std::ranges::any_of(row.naming, asks) && !std::ranges::any_of(emptyAsShown, asks))
                Fault(u"a row typed into without its name refused not naming it"_s,
                      u"%1 empty, %2 typed; fields that name it: %3; told: %4"_s.arg(
                          FieldName(name), FieldName(other), row.naming.join(u", "_s), m_told.join(u" | "_s)));
            // The field asked for is mended where it is a text field; a kind to choose is left to the undo.
            const auto asked = std::ranges::find_if(
                row.names, [&](const QPointer<CZyrEdit>& field) { return field && asks(ZyrFieldName(field)); });
            Mend(asked == row.names.end() ? QPointer<CZyrEdit>() : *asked, u"a row without its name"_s);
            return;
        }
        // A stored text reads as its literal, quotes doubled.
        const QString literal = QString(text).replace(u"'"_s, u"''"_s);
        bool stored = false;
        for (const auto& [table, rows] : WalkTableChanges(before, m_stored)) {
            stored = stored || (table.compare(row.table, Qt::CaseInsensitive) == 0 &&
                                std::ranges::any_of(rows.added, [&](const QString& added) {
                                    return added.contains(text) || added.contains(literal);
                                }));
        }
        if (!stored)
            Fault(u"a row typed into without its name saved without what was typed"_s,
                  u"%1 empty, %2 typed %3; told: %4"_s.arg(FieldName(name), FieldName(other), text,
                                                           m_told.join(u" | "_s)));
    }

    // A lookup's name emptied and saved: the record links nothing, and no row without a name is stored.
    void EmptyLookup(const SLookupName& name)
    {
        if (!name.edit || ZyrGetWindowText(name.edit).isEmpty())
            return;
        m_steps << u"empty %1"_s.arg(FieldName(name.edit));
        TypeInto(name.edit, QString());
        if (m_form && m_form->GetState() != CZyrRecordView::kBrowse && !Save(u"an empty lookup"_s, {}))
            Mend(nullptr, u"an empty lookup"_s);
    }

    // A value of the column the list sorts by that moves the record to the other end of the list, saved: the form
    // keeps its record.
    void MoveInTheSort(const QPointer<CZyrEdit>& edit)
    {
        const bool first = m_list && m_list->FindRowByKey(m_form->GetRecordset()->GetKey()) == 0;
        const bool number = SortsAsNumber(ZyrFindBoundColumn(m_form->GetRecordset(), edit->GetColumnName()));
        const QString text = number ? (first ? u"99"_s : u"0"_s) : OwnText(edit, first ? u"zz"_s : u"00"_s);
        m_steps << u"type %1 into the sort column's %2"_s.arg(text, FieldName(edit));
        const QString before = ZyrGetWindowText(edit);
        TypeInto(edit, text);
        if (!Save(u"the sort column"_s, {}))
            Mend(edit, u"the sort column"_s, number ? std::optional(before) : std::nullopt);
    }

    // A record move: the form shows the record of the key it moved to, another where it moved by one.
    void Move(int command)
    {
        static const std::map<int, QString> names = {{kCmdRecordNext, u"Next"_s},
                                                     {kCmdRecordPrev, u"Previous"_s},
                                                     {kCmdRecordFirst, u"First"_s},
                                                     {kCmdRecordLast, u"Last"_s}};
        const QString name = names.at(command);
        const long from = m_form->GetRecordset()->GetKey();
        m_steps << name;
        m_hooks.step(name, [&] { WalkRunCommand(m_form, command); });
        QApplication::processEvents();
        if (!m_form) {
            Fault(u"%1 closed the form"_s.arg(name), QString());
            return;
        }
        if ((command == kCmdRecordNext || command == kCmdRecordPrev) && m_form->GetRecordset()->GetKey() == from)
            Fault(u"%1 offered, the form stays on its record"_s.arg(name), u"key %1"_s.arg(from));
        ExpectChangedOnly(u"a record move"_s, {}, name);
        ExpectShowsItsRow(u"a record move"_s, name);
    }

    // The form's New, filled as the walk of every list's New fills it, try by try, in the form or the window it opens:
    // each refused try changes nothing, a form where nothing can be typed stores no row, and a new record is not
    // refused as a duplicate whatever is typed.
    void New()
    {
        m_steps << u"New"_s;
        QPointer<CZyrRecordView> opened;
        m_hooks.step(u"New"_s, [&] { opened = m_hooks.formOpenedBy([&] { WalkRunCommand(m_form, kCmdNew); }); });
        if (opened) {
            // A New that opens a window of its own: its record is walked there, and the window closed.
            const QPointer<CZyrRecordView> walked = std::exchange(m_form, opened);
            const QString table = std::exchange(m_table, opened->GetRecordset()->GetTableName());
            const QString keyColumn = std::exchange(m_keyColumn, opened->GetRecordset()->GetKeyColumn());
            m_steps << u"in its window"_s;
            if (m_form->GetState() == CZyrRecordView::kNew)
                SaveNew();
            m_hooks.close(m_form);
            m_steps << u"close it"_s;
            m_form = walked;
            m_table = table;
            m_keyColumn = keyColumn;
            ExpectChangedOnly(u"closing the new record's window"_s, {});
            ExpectShowsItsRow(u"closing the new record's window"_s);
            return;
        }
        if (m_form && m_form->GetState() == CZyrRecordView::kNew)
            SaveNew();
    }

    // Whether the duplicate refusal names its clash by fields of the form the user can change, and by nothing else.
    bool NamesChangeableFieldsOnly(const QString& told) const
    {
        const QString prefix = ZyrLoadString(kStrDuplicateRecord).section(u"%2"_s, 0, 0).section(u"%1"_s, 1);
        const qsizetype from = told.indexOf(prefix);
        const qsizetype to = told.lastIndexOf(u"\"."_s);
        if (from < 0 || to < from + prefix.size())
            return false;
        std::set<QString> changeable;
        for (QWidget* widget : m_form->GetContent()->findChildren<QWidget*>()) {
            const auto* line = qobject_cast<QLineEdit*>(widget);
            if (ZyrGetControlId(widget) > 0 && widget->isVisibleTo(m_form) && widget->isEnabled() &&
                !(line && line->isReadOnly()))
                changeable.insert(ZyrFieldName(widget));
        }
        const QString condition = told.mid(from + prefix.size(), to - from - prefix.size());
        // A value may hold the separator: a part that names no field goes on the value before it.
        bool value = false;
        for (const QString& part : QString(condition).replace(u" nebo "_s, u", "_s).split(u", "_s)) {
            const bool valued = part.contains(u" = "_s);
            if (changeable.contains(part.section(u" = "_s, 0, 0)))
                value = valued;
            else if (!value)
                return false;
        }
        return true;
    }

    // The new record the form shows, filled try by try and saved.
    void SaveNew()
    {
        std::set<QString> allowed;
        AddLookupTables(*m_form->GetRecordset(), allowed);
        QStringList refusals;
        int filled = 0;
        for (int attempt = 0; m_form && m_form->GetState() == CZyrRecordView::kNew; ++attempt) {
            const int fields = m_hooks.fillNew(m_form, attempt);
            if (fields < 0)
                break;
            filled += fields;
            m_steps << u"fill %1 fields"_s.arg(fields);
            if (Save(u"a new record"_s, allowed)) {
                if (filled == 0)
                    Fault(u"a new record where nothing can be typed stored"_s, QString());
                return;
            }
            refusals << m_told;
        }
        if (!m_form)
            return;
        // A refusal by the walk's values is the form's answer; a new record that clashes with a stored row whatever is
        // typed carries what the user cannot change. A clash the refusal names by fields the user can change is of
        // what the walk chose: its tries take a stored combination again where a user takes another.
        const QString duplicate = ZyrLoadString(kStrDuplicateKey);
        if (filled > 0 && !refusals.isEmpty() && std::ranges::all_of(refusals, [&](const QString& told) {
                return told.startsWith(duplicate) && !NamesChangeableFieldsOnly(told);
            }))
            Fault(u"a new record offered is refused as a duplicate whatever is typed"_s, refusals.join(u" | "_s));
        m_steps << u"undo"_s;
        m_hooks.cancel(m_form);
        ExpectChangedOnly(u"undo"_s, {});
        ExpectShowsItsRow(u"undo"_s);
    }

    // Delete, answered Yes: the record's row and its own rows go, or nothing changes; a form left open shows a
    // stored row.
    void Delete()
    {
        const long key = m_form->GetRecordset()->GetKey();
        const QStringList others = OtherRows(key);
        m_steps << u"Delete"_s;
        // The database keeps a row that others refer to, and says so.
        m_hooks.commandAnsweringYes(m_form, kCmdDelete);
        QApplication::processEvents();
        m_hooks.told();
        // Rows that refer to the record go with it or let go of it; no row is added.
        for (const auto& [table, rows] : ExpectChangedOnly(u"Delete"_s, {}, {}, true)) {
            if (rows.added.size() > rows.gone.size() || (table == m_table && !rows.added.empty()))
                Fault(u"Delete wrote rows of %1"_s.arg(table), WalkDescribedChanges({{table, rows}}));
        }
        if (OtherRows(key) != others)
            Fault(u"Delete changed another row of its table"_s, u"key %1"_s.arg(key));
        ExpectShowsItsRow(u"Delete"_s);
    }

    // The list sorted by one of its columns, up or down, from its header's menu: the form keeps its record.
    void SortTheList()
    {
        const QHeaderView* header = m_list->horizontalHeader();
        std::vector<int> sections;
        for (int visual = 0; visual < header->count(); ++visual) {
            if (!header->isSectionHidden(header->logicalIndex(visual)))
                sections.push_back(header->logicalIndex(visual));
        }
        if (sections.empty())
            return;
        const int section = Choose(sections);
        const int command = Pick(2) == 0 ? kCmdSortAscending : kCmdSortDescending;
        const long key = m_form->GetRecordset()->GetKey();
        m_steps << u"sort the list by column %1 %2"_s.arg(section).arg(command == kCmdSortAscending ? u"up"_s
                                                                                                    : u"down"_s);
        m_hooks.step(u"sort the list"_s, [&] {
            m_list->OnColumnClick(section);
            QMenu* menu = m_list->findChild<QMenu*>();
            for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
                if (ZyrActionCommandId(action) == command)
                    action->trigger();
            }
            if (menu)
                menu->close();
            QApplication::processEvents();
        });
        if (!m_form)
            return;
        if (m_form->GetState() == CZyrRecordView::kBrowse && m_form->GetRecordset()->GetKey() != key)
            Fault(u"sorting the list moved the form to another record"_s,
                  u"key %1 before, %2 after"_s.arg(key).arg(m_form->GetRecordset()->GetKey()));
        ExpectChangedOnly(u"sorting the list"_s, {});
        ExpectShowsItsRow(u"sorting the list"_s);
    }

    QPointer<CZyrRecordView> m_form;
    QPointer<CZyrListView> m_list;
    std::uint64_t m_seed;
    // Marks the walk's own texts, so that no two walks in one database type the same one (the TPKV pass walks the
    // forms again on the rows the first pass stored).
    int m_mark;
    std::mt19937_64 m_random;
    const SFormWalkHooks& m_hooks;
    QString m_table;
    QString m_keyColumn;
    // Every stored row after the last step.
    Digest m_stored;
    // The steps taken, for the report of a fault.
    QStringList m_steps;
    QStringList m_faults;
    // What the last save told.
    QStringList m_told;
    // The records that took a save of the walk's: there a refused save of a mended field is the field's fault.
    std::set<long> m_savable;
    int m_serial = 0;
};

} // namespace

SUserActionsResult WalkUserActions(const QPointer<CZyrRecordView>& form, const QPointer<CZyrListView>& list,
                                   std::uint64_t seed, int mark, int steps, const SFormWalkHooks& hooks)
{
    return CUserActions(form, list, seed, mark, hooks).Run(steps);
}
