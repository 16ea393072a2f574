#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ExportedRows.h"
#include "app/tests/walks/LookupsKeptByHand.h"
#include "app/tests/walks/RecordMoveWalk.h"
#include "app/tests/walks/SecondSaveWalk.h"
#include "app/tests/walks/ShownNumbers.h"
#include "app/tests/walks/ShownValues.h"
#include "app/tests/walks/TableRows.h"
#include "app/tests/walks/TablesSelect.h"
#include "app/tests/walks/TitleBar.h"
#include "app/tests/walks/UnknownLookupNameWalk.h"
#include "app/tests/walks/UserActionWalk.h"
#include "app/tests/walks/ViewWalk.h"
#include "app/tests/walks/WholeControls.h"
#include "codelists/RsObr.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableInfo.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRowValues.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditCurrency.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/PngBytes.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "maps/RsMapZakrObj.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "risk/consequences/RsDusledky.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest-spi.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Every stored row, by table, as its column texts.
using Digest = std::map<QString, std::multiset<QString>>;

// How a walk fills a form: the first try links a lookup's first stored row and types 1 into numbers; a form that
// refuses it (a unique key of the stored rows repeats, a number out of range) gets the second stored row, new lookup
// texts, then numbers of its own.
struct SFill
{
    int serial = 0;
    bool storedLookups = true;
    int lookupRow = 0;
    bool ownNumbers = false;
};
constexpr SFill kTries[] = {{}, {.lookupRow = 1}, {.storedLookups = false}, {.ownNumbers = true}};

// Whether the edit takes a number.
bool TakesNumber(CZyrEdit* edit)
{
    return edit->IsNumeric() || dynamic_cast<CZyrEditLong*>(edit) || dynamic_cast<CZyrEditCurrency*>(edit);
}

// A value of the edit's type that its column accepts.
QString ValidValue(CZyrEdit* edit, CZyrRecordset* formSet, const SFill& fill)
{
    // A time and a duration are typed as their fields ask for them, and must come back so.
    if (dynamic_cast<CZyrEditDateTimeOnly*>(edit))
        return u"08:30"_s;
    if (dynamic_cast<CZyrEditTime*>(edit))
        return u"0d 1h 30m"_s;
    if (dynamic_cast<CZyrEditDate*>(edit))
        return QDate::currentDate().addDays(fill.ownNumbers ? fill.serial : 0).toString(u"dd.MM.yyyy"_s);
    if (TakesNumber(edit)) {
        const QString whole = QString::number(fill.ownNumbers ? fill.serial : 1);
        // A number of decimals is typed with the decimal point in one form and with the display's comma in the
        // next: both mean the same. The numbers of the form's own (the last try) are whole, so that no two of
        // them come out in an order a form refuses.
        const bool decimals =
            !fill.ownNumbers && (dynamic_cast<CZyrEditCurrency*>(edit) || dynamic_cast<CZyrEditDouble*>(edit) ||
                                 (edit->IsNumeric() && edit->GetDecimals() > 0));
        return decimals ? whole + (fill.serial % 2 ? u".5"_s : u",5"_s) : whole;
    }
    const CZyrBoundColumn found = ZyrFindBoundColumn(formSet, edit->GetColumnName());
    CZyrRecordset* bound = found ? found.pSet : edit->GetRecordset();
    const QString column = found ? found.pColumn->name : edit->GetColumnName().section(u'.', -1);
    // A lookup that adds no rows of its own takes a stored row in every try, one that the field's list offers.
    if (bound && bound != formSet && (fill.storedLookups || !bound->IsLookupInsert())) {
        std::unique_ptr<CZyrRecordset> rows = bound->CreateSameClass(bound->GetDatabase());
        rows->InitializeWithoutLookups();
        if (const auto* member = dynamic_cast<const CQelEditMember*>(edit); member && member->Spec().condition)
            rows->SetFilter(QString::fromLatin1(member->Spec().condition));
        // In the order the rows were written, on both kinds: a seed's change moves a row on PostgreSQL.
        rows->SetSort(rows->GetKeyColumn());
        const CZyrBoundColumn stored = ZyrFindBoundColumn(rows.get(), column);
        if (stored && stored.pColumn->type == EZyrColumnType::Varchar && rows->Open()) {
            for (int row = 0; row < fill.lookupRow && !rows->IsEOF(); ++row)
                rows->MoveNext();
        }
        if (stored && rows->IsOpen() && !rows->IsEOF()) {
            const QString value = *static_cast<const QString*>(stored.Member());
            if (!value.isEmpty())
                return value;
        }
    }
    // Czech letters and a quote, which the statements of the save and the lookups must carry as they are.
    const QString text = u"Nový 'ž' %1"_s.arg(fill.serial);
    const int length = edit->maxLength();
    return length > 0 && length < text.size() ? text.right(length) : text;
}

// The n-th row (1, 2, ...) of the recordset's table in key order, opened for a seed to change; false when the table
// has fewer rows.
bool OpenRow(CZyrRecordset& rows, long n)
{
    rows.InitializeWithoutLookups();
    rows.SetSort(rows.GetKeyColumn());
    if (!rows.Open())
        return false;
    for (long row = 1; row < n && !rows.IsEOF(); ++row)
        rows.MoveNext();
    return !rows.IsEOF();
}

// Writes a copy of the table's row, open in the recordset, with a key and GUID of its own, changed as the seed needs
// (texts of the table's third row, which sort after the first two); the new row's key.
template <typename Rs> long AddCopyOfRow(Rs& rows, const std::function<void(Rs&)>& change)
{
    const CZyrRowValues values = ZyrTakeRowValues(rows);
    const long key = rows.SelectMaxKey() + 1;
    rows.AddNew();
    ZyrPutRowValues(rows, values);
    *rows.GetKeyMember() = key;
    rows.GetGuidMember()->clear();
    change(rows);
    EXPECT_TRUE(rows.Update()) << rows.GetTableName().toStdString();
    return key;
}

// What the walk's rows lack that users' data has, so that a form filled on every page with them saves: a stored
// picture has its image (its own form stores none without), the second consequence has no average impact (so an
// impact may be typed for it), the second unit hangs under a root of its organisation (a function row takes no root
// and no other organisation's unit), a force and a mobile unit stand among the resources (a mobile resource's force
// is one, a mobile group's member the other), a force of one person counts one, a drawn object with a degree of
// disruption is disrupted, a plan's measure stands among the measures (an activation code's is one), each event is
// solved by a solution, and the means for the plans are reserves (the plan receipt's means list shows those alone
// until asked for all).
void AddWhatUsersStore(CZyrDatabase& database)
{
    database.ExecuteSQL(u"UPDATE EvidPlanProstr SET NazEvidInventSkup = '01. PKW - účelové disponibilní - u'"_s);
    CRsObr pictures(&database);
    pictures.InitializeWithoutLookups();
    ASSERT_TRUE(pictures.Open());
    for (; !pictures.IsEOF(); pictures.MoveNext()) {
        if (pictures.m_DataObr.GetLength() > 0)
            continue;
        pictures.Edit();
        pictures.m_DataObr.SetData(PngBytes());
        pictures.m_strExtObr = u"png"_s;
        ASSERT_TRUE(pictures.Update());
    }
    CRsDusledky consequence(&database);
    if (OpenRow(consequence, 2) && !consequence.m_strDopadPrum.isEmpty()) {
        consequence.Edit();
        consequence.m_strDopadPrum.clear();
        consequence.SetFieldNull(&consequence.m_strDopadPrum, true);
        ASSERT_TRUE(consequence.Update());
    }
    CRsOrgStrukt unit(&database);
    if (OpenRow(unit, 2) && !ZyrIsSetKey(unit.m_nOrgStruktVys)) {
        const long unitKey = unit.m_nOrgStrukt;
        const long root = AddCopyOfRow<CRsOrgStrukt>(unit, [](CRsOrgStrukt& copy) {
            copy.m_strNazOrgStrukt = u"Řádek 3 NazOrgStrukt"_s;
            copy.m_strIdeOrgStrukt = u"Řádek 3 IdeOrgStrukt"_s.left(copy.m_strIdeOrgStrukt.size());
        });
        unit.Close();
        unit.SetKeyFilter(unitKey);
        ASSERT_TRUE(unit.Open());
        unit.Edit();
        unit.m_nOrgStruktVys = root;
        ASSERT_TRUE(unit.Update());
    }
    for (const long kind : {CRsAnZdroje::kForces, CRsAnZdroje::kMobileUnits}) {
        CRsAnZdroje ofKind(&database);
        ofKind.InitializeWithoutLookups();
        ofKind.SetFilter(u"KodTypu = %1"_s.arg(kind));
        ASSERT_TRUE(ofKind.Open());
        CRsAnZdroje resource(&database);
        if (ofKind.IsEOF() && OpenRow(resource, 1)) {
            AddCopyOfRow<CRsAnZdroje>(resource, [kind](CRsAnZdroje& copy) {
                copy.m_nKodTypu = kind;
                copy.m_strIdeAnZdroje = u"Řádek %1 IdeAnZdroje"_s.arg(3 + kind).left(copy.m_strIdeAnZdroje.size());
                copy.m_strNazAnZdroje = u"Řádek %1 NazAnZdroje"_s.arg(3 + kind).left(copy.m_strNazAnZdroje.size());
            });
        }
    }
    // A drawn object's degree of disruption is recorded for a disrupted object only.
    CRsMapZakrObj drawn(&database);
    drawn.InitializeWithoutLookups();
    drawn.SetFilter(u"ProcNaruseni > 0"_s);
    ASSERT_TRUE(drawn.Open());
    for (; !drawn.IsEOF(); drawn.MoveNext()) {
        drawn.Edit();
        drawn.m_strJeNarusen = u"A"_s;
        ASSERT_TRUE(drawn.Update());
    }
    // A force of one person counts that one person: whole numbers, at most 1.
    CRsAnZdroje forces(&database);
    forces.InitializeWithoutLookups();
    forces.SetFilter(u"KodTypu = %1 AND nOsoby IS NOT NULL"_s.arg(CRsAnZdroje::kForces));
    ASSERT_TRUE(forces.Open());
    for (; !forces.IsEOF(); forces.MoveNext()) {
        forces.Edit();
        for (QString* count : {&forces.m_strMnoStav, &forces.m_strMnoStavPoz, &forces.m_strMnoDod,
                               &forces.m_strMnoDodPoz, &forces.m_strMnoDodSml})
            *count = u"1"_s;
        ASSERT_TRUE(forces.Update());
    }
    const long planMeasure = database.GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    CRsAnPrj measures(&database);
    measures.InitializeWithoutLookups();
    measures.SetFilter(u"nTypuAnPrj = %1 AND KodReseni IS NULL"_s.arg(planMeasure));
    ASSERT_TRUE(measures.Open());
    CRsAnPrj measure(&database);
    if (planMeasure > 0 && measures.IsEOF() && OpenRow(measure, 1)) {
        AddCopyOfRow<CRsAnPrj>(measure, [planMeasure](CRsAnPrj& copy) {
            copy.m_nTypuAnPrj = planMeasure;
            copy.SetFieldNull(&copy.m_nKodReseni, true);
            copy.m_strIdeAnPrj = u"Řádek 3 IdeAnPrj"_s.left(copy.m_strIdeAnPrj.size());
            copy.m_strNazAnPrj = u"Řádek 3 NazAnPrj"_s.left(copy.m_strNazAnPrj.size());
        });
    }
    // An event is solved by a solution: a plan's measure of its solver with the event's solution code, never a
    // processor's measure or one of another kind (an event's forms find its solution among the solutions only).
    CRsUdal events(&database);
    events.InitializeWithoutLookups();
    events.SetSort(events.GetKeyColumn());
    ASSERT_TRUE(events.Open());
    for (long row = 4; !events.IsEOF(); events.MoveNext(), ++row) {
        CRsAnPrj solved(&database);
        solved.InitializeWithoutLookups();
        solved.SetKeyFilter(events.m_nAnPrj);
        if (planMeasure <= 0 || !ZyrIsSetKey(events.m_nAnPrj) || !solved.Open() || solved.IsEOF() ||
            (solved.m_nTypuAnPrj == planMeasure && !ZyrIsSetKey(solved.m_nZpr)))
            continue;
        const long solution = AddCopyOfRow<CRsAnPrj>(solved, [planMeasure, row](CRsAnPrj& copy) {
            copy.m_nTypuAnPrj = planMeasure;
            copy.m_nKodReseni = CRsAnPrj::kRealEvent;
            copy.SetFieldNull(&copy.m_nZpr, true);
            copy.m_strIdeAnPrj = u"Řádek %1 IdeAnPrj"_s.arg(row).left(copy.m_strIdeAnPrj.size());
            copy.m_strNazAnPrj = u"Řádek %1 NazAnPrj"_s.arg(row).left(copy.m_strNazAnPrj.size());
        });
        events.Edit();
        events.m_nAnPrj = solution;
        ASSERT_TRUE(events.Update());
    }
}

// A control the walk filled, with what it typed or chose there.
using Filled = std::vector<std::pair<QPointer<QWidget>, QString>>;

// Fills every empty control of the tab page shown that the user could type into with a valid value of its type; a
// combo takes one of its items that are not empty (a lookup's row), a radio group without a choice its first button.
// Adds the controls it filled with what it typed to filled.
void FillShownPage(CZyrRecordView* form, const SFill& fill, Filled& filled)
{
    // A lookup that the form keeps by hand offers no rows the walk could read: it stays empty.
    const std::set<QWidget*> keptByHand = WalkLookupsKeptByHand(form);
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        if (keptByHand.contains(widget))
            continue;
        if (ZyrGetControlId(widget) <= 0 || !widget->isVisibleTo(form) || !widget->isEnabled())
            continue;
        if (auto* combo = dynamic_cast<CZyrComboBox*>(widget)) {
            if (!combo->currentText().isEmpty())
                continue;
            // A click on the combo takes the focus first, and leaving the field before may have filled this one or
            // made it read only (a means of the catalogue brings its own type).
            combo->setFocus();
            if (!combo->isEnabled() || !combo->currentText().isEmpty())
                continue;
            std::vector<int> items;
            for (int item = 0; item < combo->count(); ++item) {
                if (!combo->itemText(item).isEmpty())
                    items.push_back(item);
            }
            if (!items.empty()) {
                const int item = items[size_t(fill.serial) % items.size()];
                combo->setCurrentIndex(item);
                emit combo->activated(item);
                filled.emplace_back(widget, combo->itemText(item));
            }
        } else if (auto* radio = dynamic_cast<CZyrRadio*>(widget);
                   radio && !radio->IsMember() && radio->GetCheckedIndex() < 0) {
            radio->click();
            filled.emplace_back(widget, QString::number(radio->GetCheckedIndex()));
        } else if (auto* edit = dynamic_cast<CZyrEdit*>(widget);
                   edit && !edit->isReadOnly() && edit->text().isEmpty()) {
            // Typed as a user types, so that the form sees the edit (a lookup lets go of its row).
            edit->setFocus();
            // Leaving the field before may have filled this one (a building brings its map object) or made it read
            // only: a user types only into a field that is still empty and open when he comes to it.
            if (!edit->text().isEmpty() || edit->isReadOnly())
                continue;
            const QString value = ValidValue(edit, form->GetRecordset(), fill);
            TypeKeys(edit, value);
            filled.emplace_back(widget, value);
        }
    }
}

// Fills every tab page of the form as a user goes through them, and shows the first page again; or the page shown
// alone. Gives back the
// controls it filled with what it typed, for the next try to empty and the save to compare.
Filled FillForm(CZyrRecordView* form, const SFill& fill, bool everyTab)
{
    Filled filled;
    QTabWidget* tabs = everyTab ? form->GetTabs() : nullptr;
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs && tabs->isEnabled() && tabs->isTabEnabled(page) && tabs->isTabVisible(page)) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
        } else if (tabs) {
            continue;
        }
        FillShownPage(form, fill, filled);
    }
    if (tabs)
        tabs->setCurrentIndex(0);
    return filled;
}

// The visible edits of numbers and dates that the user can type into.
std::vector<CZyrEdit*> NumberAndDateEdits(CZyrRecordView* form)
{
    std::vector<CZyrEdit*> edits;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        auto* edit = dynamic_cast<CZyrEdit*>(widget);
        if (edit && ZyrGetControlId(edit) > 0 && edit->isVisibleTo(form) && edit->isEnabled() && !edit->isReadOnly() &&
            (TakesNumber(edit) || dynamic_cast<CZyrEditDate*>(edit)))
            edits.push_back(edit);
    }
    return edits;
}

// Whether the edit keeps a number in a column of bounded digits: an integer or a NUMERIC column (a double holds any
// number a user types, a duration is typed in its units).
bool HoldsBoundedNumber(CZyrEdit* edit)
{
    if (dynamic_cast<CZyrEditDouble*>(edit) || dynamic_cast<CZyrEditTime*>(edit) || dynamic_cast<CZyrEditDate*>(edit))
        return false;
    if (dynamic_cast<CZyrEditLong*>(edit))
        return true;
    const CZyrBoundColumn found = ZyrFindBoundColumn(edit->GetRecordset(), edit->GetColumnName());
    return (edit->IsNumeric() || dynamic_cast<CZyrEditCurrency*>(edit)) && found &&
           found.pColumn->type == EZyrColumnType::Numeric;
}

// The controls of texts of the form's own table that the user can type into, with the length of their columns; 0 for
// a control that binds none of them, so that what is typed into it goes nowhere.
std::vector<std::pair<QPointer<QWidget>, int>> OwnTextFields(CZyrRecordView* form)
{
    std::vector<std::pair<QPointer<QWidget>, int>> fields;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        auto* edit = dynamic_cast<CZyrBoundEdit*>(widget);
        const auto* line = qobject_cast<QLineEdit*>(widget);
        const auto* plain = qobject_cast<QPlainTextEdit*>(widget);
        if (!edit || (!line && !plain) || ZyrGetControlId(widget) <= 0 || !widget->isVisibleTo(form) ||
            !widget->isEnabled() || (line ? line->isReadOnly() : plain->isReadOnly()) || edit->IsNumeric())
            continue;
        if (line && line->echoMode() != QLineEdit::Normal)
            continue;
        const CZyrBoundColumn found = ZyrFindBoundColumn(form->GetRecordset(), edit->GetColumnName());
        if (found && found.pSet == form->GetRecordset() && found.pColumn->type == EZyrColumnType::Varchar)
            fields.emplace_back(widget, !edit->IsBound()            ? 0
                                        : found.pColumn->length > 0 ? found.pColumn->length
                                                                    : kZyrTextLength);
    }
    return fields;
}

// The fields whose ground belies whether they take typing: a read-only one drawn white as a field to type into, or
// one to type into drawn as read-only.
QStringList MisdrawnEdits(CZyrRecordView* form)
{
    QStringList misdrawn;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        const auto* line = qobject_cast<QLineEdit*>(widget);
        const auto* plain = qobject_cast<QPlainTextEdit*>(widget);
        if ((!line && !plain) || !dynamic_cast<CZyrBoundEdit*>(widget) || !widget->isVisibleTo(form) ||
            !widget->isEnabled())
            continue;
        const bool readOnly = line ? line->isReadOnly() : plain->isReadOnly();
        const QPalette& colours = widget->palette();
        if (readOnly != (colours.color(QPalette::Base) == colours.color(QPalette::Window)))
            misdrawn << u"field %1 %2"_s.arg(ZyrGetControlId(widget))
                            .arg(readOnly ? u"read-only drawn white"_s : u"editable drawn grey"_s);
    }
    return misdrawn;
}

// Whether the edit keeps a whole number: an integer member, or a NUMERIC column without decimals.
bool TakesWholeNumber(CZyrEdit* edit)
{
    if (dynamic_cast<CZyrEditDouble*>(edit) || dynamic_cast<CZyrEditTime*>(edit))
        return false;
    if (dynamic_cast<CZyrEditLong*>(edit))
        return true;
    const CZyrBoundColumn found = ZyrFindBoundColumn(edit->GetRecordset(), edit->GetColumnName());
    return (edit->IsNumeric() || dynamic_cast<CZyrEditCurrency*>(edit)) && found &&
           found.pColumn->type == EZyrColumnType::Numeric && found.pColumn->scale == 0;
}

// The edits of text columns of the form's own table, where a typed letter is an edit of the record.
std::vector<CZyrEdit*> OwnTextEdits(CZyrRecordView* form)
{
    std::vector<CZyrEdit*> edits;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        auto* edit = dynamic_cast<CZyrEdit*>(widget);
        if (!edit || ZyrGetControlId(edit) <= 0 || !edit->isVisibleTo(form) || !edit->isEnabled() || edit->isReadOnly())
            continue;
        // A text column that the table declares a decimal takes a number, not a text.
        const CZyrBoundColumn found = ZyrFindBoundColumn(form->GetRecordset(), edit->GetColumnName());
        if (found && found.pSet == form->GetRecordset() && found.pColumn->type == EZyrColumnType::Varchar &&
            !found.pSet->DeclaredDecimals(found.pColumn->name) &&
            (edit->maxLength() <= 0 || edit->text().size() < edit->maxLength()))
            edits.push_back(edit);
    }
    return edits;
}

// The first of them.
CZyrEdit* OwnTextEdit(CZyrRecordView* form)
{
    const std::vector<CZyrEdit*> edits = OwnTextEdits(form);
    return edits.empty() ? nullptr : edits.front();
}

void Empty(const Filled& filled)
{
    for (const auto& [control, typed] : filled) {
        QWidget* widget = control.data();
        if (auto* combo = dynamic_cast<CZyrComboBox*>(widget)) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->setEditText(QString());
        } else if (auto* edit = dynamic_cast<CZyrEdit*>(widget)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
    }
}

// Whether the combo only narrows a lookup's combo that follows it (a group above its coefficients) and the walk left
// that one empty: the choice is kept only through the row chosen below it.
bool NarrowsWhatWasLeftEmpty(CZyrRecordView* form, const QWidget* control, const Filled& filled)
{
    const int id = ZyrGetControlId(control);
    const CZyrControlDecl* declaration = dynamic_cast<const QComboBox*>(control) ? form->FindDeclaration(id) : nullptr;
    const CZyrBoundColumn bound =
        declaration ? ZyrFindBoundColumn(form->GetRecordset(), declaration->column) : CZyrBoundColumn();
    if (!bound || bound.pSet == form->GetRecordset())
        return false;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        const CZyrControlDecl* follower = ZyrGetControlId(widget) > 0 && dynamic_cast<QComboBox*>(widget)
                                              ? form->FindDeclaration(ZyrGetControlId(widget))
                                              : nullptr;
        if (follower && follower->follows == id && follower->link == EZyrControlLink::Dependent &&
            std::ranges::none_of(filled, [&](const auto& typed) { return typed.first == widget; }))
            return true;
    }
    return false;
}

// The controls of the form that a save refuses while they are empty, with the caption ids their refusals name: those
// declared required, and the edits that code marks required, whose own caption names them.
std::vector<std::pair<QPointer<QWidget>, int>> RequiredControls(CZyrRecordView* form)
{
    std::vector<std::pair<QPointer<QWidget>, int>> required;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        const int id = ZyrGetControlId(widget);
        const CZyrControlDecl* declaration = id > 0 ? form->FindDeclaration(id) : nullptr;
        if (id <= 0 || form->GetControl(id) != widget)
            continue;
        if (declaration && declaration->required)
            required.emplace_back(widget, declaration->required);
        else if (const auto* edit = dynamic_cast<const CZyrBoundEdit*>(widget); edit && edit->IsRequired())
            required.emplace_back(widget, edit->GetCaptionId());
    }
    return required;
}

// Empties the control as a user would where he can type, and as the program would where he cannot.
void EmptyControl(QWidget* control)
{
    auto* edit = dynamic_cast<QLineEdit*>(control);
    if (edit && !edit->isReadOnly() && edit->isEnabled() && edit->isVisibleTo(ZyrFindRecordView(edit))) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (auto* combo = dynamic_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
    } else {
        ZyrSetWindowText(control, QString());
    }
}

// Gives a required control that the walk could not fill (read only, shown only) a text, a number where it takes one,
// so that the refusal of the one control left empty is the one a save shows.
void FillUnreached(QWidget* control, const SFill& fill)
{
    if (!ZyrGetWindowText(control).trimmed().isEmpty())
        return;
    if (auto* combo = dynamic_cast<QComboBox*>(control); combo && !combo->isEditable()) {
        for (int item = 0; item < combo->count() && combo->currentText().isEmpty(); ++item)
            combo->setCurrentIndex(item);
        return;
    }
    auto* edit = dynamic_cast<CZyrEdit*>(control);
    ZyrSetWindowText(control, edit && TakesNumber(edit) ? QString::number(fill.serial) : u"Nový %1"_s.arg(fill.serial));
}

// The modules whose lists save no form of a new record: they have no New, or it opens no form.
const QStringList kWithoutNewForms = {u"registers/processors"_s, u"plan"_s, u"exchange"_s};
// The modules whose lists' New opens no form with a declared required field.
const QStringList kWithoutRequiredFields = {u"registers/processors"_s, u"plan"_s, u"exchange"_s};
// The modules whose lists' first rows open no form with a number or date field to type into.
const QStringList kWithoutNumberFields = {u"app"_s, u"registers/processors"_s, u"registers/services"_s, u"plan"_s};
// The modules whose lists open no editable form of their first row in a window of its own.
const QStringList kWithoutOwnForms = {u"registers/processors"_s, u"plan"_s};
// The modules whose lists' first rows open no form that moves to another record: their forms show one row each.
const QStringList kWithoutMovingForms = {u"registers/processors"_s, u"plan"_s};
// The modules whose lists' first rows open no form with a field that looks a row of another table up.
const QStringList kWithoutLookupFields = {u"app"_s, u"registers/processors"_s, u"plan"_s, u"exchange"_s};
// The modules whose lists delete no first row under its form: the database keeps rows that others refer to.
const QStringList kKeepingFirstRows = {u"registers/persons"_s,
                                       u"registers/processors"_s,
                                       u"registers/warehouses"_s,
                                       u"registers/services"_s,
                                       u"codelists"_s,
                                       u"measures"_s,
                                       u"plan"_s,
                                       u"exchange"_s};

// Every list's New, from its toolbar and then from the form's: the form fills what a user must fill and saves.
// Exactly one row more stands in the form's table, and no stored row of any table has changed.
class FormWalkTest : public ViewWalkBase
{
protected:
    FormWalkTest() { m_nReadyRows = 2; }

    // Every row of every registered table, read in few statements. A row comes as one text that keeps NULL, an empty
    // text and a text holding a separator apart: PostgreSQL's text of the row, or SQLite's literals of its columns.
    Digest TakeDigest()
    {
        if (m_digestTables.isEmpty()) {
            for (const CZyrRecordsetInfo& info : App().GetDatabase()->GetTableInfos())
                m_digestTables << info.table;
            const QHash<QString, QString> sqliteRows = IsSqlite() ? SqliteRowTexts() : QHash<QString, QString>();
            const auto rowText = [&](const QString& table) {
                return IsSqlite() ? sqliteRows.value(table.toLower()) : u"ROW(%1.*)::text"_s.arg(table);
            };
            m_pDigest = std::make_unique<CTablesSelect>(Db(), m_digestTables, rowText);
        }
        Digest digest;
        for (const QString& table : std::as_const(m_digestTables))
            digest[table];
        for (const QString& row : m_pDigest->Rows())
            digest[row.section(u'|', 0, 0)].insert(row.section(u'|', 1));
        return digest;
    }

    // For each table of the catalog (by its name in lower case), the expression that joins the literals of all its
    // columns.
    QHash<QString, QString> SqliteRowTexts()
    {
        QHash<QString, QString> rowTexts;
        COdbcStatement catalog(Db());
        catalog.Columns(QString());
        const int table = catalog.FindColumn(u"TABLE_NAME"_s);
        const int column = catalog.FindColumn(u"COLUMN_NAME"_s);
        while (catalog.Fetch()) {
            QString& text = rowTexts[catalog.GetText(table).value_or(QString()).toLower()];
            text += (text.isEmpty() ? QString() : u" || '|' || "_s) +
                    u"quote(\"%1\")"_s.arg(catalog.GetText(column).value_or(QString()));
        }
        return rowTexts;
    }

    // What changed from before to after other than one row more in the table.
    static QStringList Changes(const Digest& before, const Digest& after, const QString& table)
    {
        QStringList changes;
        for (const auto& [name, rows] : before) {
            const std::multiset<QString>& now = after.at(name);
            for (const QString& row : rows) {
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
        m_typed.clear();
        const QString name = WalkClassOf(*form);
        const QString table = form->GetRecordset()->GetTableName();
        // The state the last save left stands for the state now: what the walk did since (a list opened, a form's
        // New) writes nothing, and would show as a change of this save if it did.
        const Digest before = m_lastSaved ? *std::exchange(m_lastSaved, std::nullopt) : TakeDigest();
        // A refusal of one try is the form's answer to the values, not a fault; the last try's boxes count. A form
        // filled on every tab page that no try saves is a fault of the walk's list, with what the last try told.
        Filled filled;
        QStringList refusals;
        ::testing::TestPartResultArray lastTry;
        for (size_t attempt = 0; attempt < std::size(kTries) && form->GetState() != CZyrRecordView::kBrowse;
             ++attempt) {
            SFill fill = kTries[attempt];
            fill.serial = ++m_nSerial;
            Empty(filled);
            m_boxes.m_questions.clear();
            m_boxes.m_notes.clear();
            const auto save = [&] {
                filled = FillForm(form, fill, m_bEveryTab);
                // What the save asks (add the typed organisation?) the user answers Yes.
                const QScopedValueRollback yes(m_boxes.m_bYes, true);
                WalkRunCommand(form, kCmdSave);
            };
            if (attempt + 1 < std::size(kTries)) {
                save();
                refusals << m_boxes.m_shown << m_boxes.m_notes;
                m_boxes.m_shown.clear();
            } else if (m_bEveryTab) {
                const ::testing::ScopedFakeTestPartResultReporter intercept(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &lastTry);
                Step(id, name, road + u" save"_s, save);
            } else {
                Step(id, name, road + u" save"_s, save);
            }
        }
        // A form that says by design why it cannot be saved from what a walk types stays unsaved.
        refusals << m_boxes.m_shown << m_boxes.m_notes;
        m_boxes.m_shown.clear();
        if (std::ranges::any_of(refusals, [&](const QString& text) { return m_expected.contains({id, text}); }))
            return true;
        const bool saved = form->GetState() == CZyrRecordView::kBrowse;
        if (m_bEveryTab && !saved) {
            m_faults << u"%1 %2 every tab filled: not saved"_s.arg(id).arg(name);
            std::cout << "[ fault    ] " << m_faults.back().toStdString() << ": "
                      << refusals.join(u" | "_s).toStdString() << "\n";
            m_lastSaved.reset();
            return true;
        }
        for (int part = 0; part < lastTry.size(); ++part)
            ADD_FAILURE() << lastTry.GetTestPartResult(part).message();
        if (!saved)
            ADD_FAILURE() << id << " " << name.toStdString() << " " << road.toStdString()
                          << ": not saved; asked: " << m_boxes.m_questions.join(u" | "_s).toStdString()
                          << "; told: " << refusals.join(u" | "_s).toStdString();
        if (form && form->GetState() == CZyrRecordView::kBrowse && road == kListsNew)
            m_titleAfterSave = form->window()->windowTitle();
        // The saved record's form still shows whole: what the save showed or hid leaves no control cut or scrolled.
        if (form && form->GetState() == CZyrRecordView::kBrowse && road == kListsNew && !m_bEveryTab) {
            ::testing::TestPartResultArray found;
            {
                const ::testing::ScopedFakeTestPartResultReporter intercept(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
                ExpectFormWhole(form, u"%1-saved"_s.arg(id));
                ExpectOnScreen(form->window());
            }
            if (found.size() > 0) {
                m_cutAfterSave << u"%1 %2: not whole after its first save"_s.arg(id).arg(name);
                std::cout << "[ walk     ] " << m_cutAfterSave.back().toStdString() << ": "
                          << found.GetTestPartResult(0).message() << "\n";
            }
        }
        Digest after = TakeDigest();
        for (const QString& change : Changes(before, after, table))
            ADD_FAILURE() << id << " " << name.toStdString() << " " << road.toStdString() << ": "
                          << change.toStdString();
        m_lastSaved = std::move(after);
        m_typed = std::move(filled);
        return true;
    }

    void WalkList(int id, CZyrListView* list)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        bool ran = false;
        Step(id, WalkClassName(typeid(*list)), u"new"_s, [&] { ran = WalkRunCommand(list, kCmdNew); });
        if (!ran)
            return;
        for (const QPointer<CZyrRecordView>& form : FormsOpened(before)) {
            if (!form)
                continue;
            const QString name = WalkClassOf(*form);
            if (!SaveNew(id, form, kListsNew)) {
                ADD_FAILURE() << id << " " << name.toStdString() << ": the list's New shows no new record";
                continue;
            }
            Step(id, name, u"form's New"_s, [&] { WalkRunCommand(form, kCmdNew); });
            if (form && SaveNew(id, form, u"form's New"_s) && form && form->GetState() == CZyrRecordView::kBrowse) {
                if (!m_bEveryTab)
                    ExportAfterItsFormAddedRows(id, list);
                RoundTrip(id, list, form);
            }
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    }

    // The list's export after its form added two rows: the workbook holds the rows the list shows, in its order, and
    // the list keeps the order it showed them in before.
    void ExportAfterItsFormAddedRows(int id, CZyrListView* list)
    {
        m_documents.m_opened.clear();
        std::vector<long> shown;
        for (int row = 0; row < list->GetRowCount(); ++row)
            shown.push_back(list->GetRowKey(row));
        bool ran = false;
        Step(id, WalkClassName(typeid(*list)), u"export"_s, [&] { ran = WalkRunCommand(list, kCmdExportExcel); });
        if (!ran)
            return;
        ++m_nExports;
        std::vector<long> after;
        for (int row = 0; row < list->GetRowCount() && after.size() < shown.size(); ++row)
            after.push_back(list->GetRowKey(row));
        EXPECT_EQ(after, shown) << id << " " << WalkClassName(typeid(*list)).toStdString()
                                << ": the export changed the order of the rows shown";
        if (m_documents.m_opened.size() != 1) {
            ADD_FAILURE() << id << " " << WalkClassName(typeid(*list)).toStdString() << ": the export handed over "
                          << m_documents.m_opened.size() << " workbooks";
            return;
        }
        const QStringList differences = WalkExportDifferences(*list, m_documents.m_opened[0]);
        QFile::remove(m_documents.m_opened[0]);
        if (!differences.isEmpty())
            ADD_FAILURE() << id << " " << WalkClassName(typeid(*list)).toStdString()
                          << ": the workbook differs from the " << list->GetRowCount() << " rows shown, "
                          << differences.size()
                          << " differences: " << differences.mid(0, 3).join(u"; "_s).toStdString();
    }

    // Closes the form's window and opens the row of the key again from the list, as a double click does; null when
    // the list does not hold the row or opens no form of it.
    QPointer<CZyrRecordView> Reopen(int id, CZyrListView* list, const QPointer<CZyrRecordView>& form, long key)
    {
        // A list that is its own detail opens the form of another table its own way (the custodians' pairings open
        // their reference means by name): none of its rows has the form's key.
        const bool ownRows =
            !list->GetDocument() || list->GetDetailTemplateId() != list->GetDocument()->GetTemplateId();
        const QPointer<CZyrTemplateFrame> frame = FrameOf(form);
        Step(id, WalkClassOf(*form), u"close"_s, [&] {
            frame->close();
            delete frame.data();
        });
        const int row = ownRows ? list->FindRowByKey(key) : -1;
        if (row < 0)
            return nullptr;
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, WalkClassName(typeid(*list)), u"reopen"_s, [&] {
            list->SelectRow(row);
            QApplication::processEvents();
            WalkRunCommand(list, kCmdDetail);
        });
        const std::vector<QPointer<CZyrRecordView>> forms = FormsOpened(before);
        return forms.empty() ? nullptr : forms.front();
    }

    // The record the form saved from what the walk typed: every field shows what was typed, and shows the same once
    // the form is closed and opened again from the list; so again after one text field of it is changed and saved.
    void RoundTrip(int id, CZyrListView* list, QPointer<CZyrRecordView> form)
    {
        const QPointer<CZyrTemplateFrame> listFrame = FrameOf(list);
        if (!listFrame || FrameOf(form) == listFrame)
            return;
        ++m_nRoundTrips;
        // The change of a stored row is no change of the next save.
        m_lastSaved.reset();
        const QString name = WalkClassOf(*form);
        // A fault names the field without the values, which follow from the rows the walk chose; they are printed.
        const auto fault = [&](const QString& what, const QString& values) {
            m_faults << u"%1 %2 %3"_s.arg(id).arg(name, what);
            std::cout << "[ fault    ] " << id << " " << name.toStdString() << " " << what.toStdString() << ": "
                      << values.toStdString() << "\n";
        };
        CShownValues shown = WalkShownValues(form);
        for (const auto& [control, typed] : m_typed) {
            // A password typed is never shown again.
            if (const auto* edit = qobject_cast<const QLineEdit*>(control.data());
                edit && edit->echoMode() != QLineEdit::Normal)
                continue;
            if (control && NarrowsWhatWasLeftEmpty(form, control, m_typed))
                continue;
            const int field = control ? ZyrGetControlId(control) : 0;
            const auto now = shown.find(field);
            if (now != shown.end() && now->second != WalkValueOf(control, typed))
                fault(u"field %1: typed, %2 after the save"_s.arg(field).arg(now->second.isEmpty() ? u"gone"_s
                                                                                                   : u"other"_s),
                      typed + u" -> "_s + now->second);
        }
        const long key = form->GetRecordset()->GetKey();
        for (const char* road : {"reopened", "reopened after a change"}) {
            form = Reopen(id, list, form, key);
            // A list of some kind of rows (a type, a catalogue, an owner) need not hold the row that its New saved
            // with the kind the walk chose.
            if (!form)
                return;
            // The saved record's window was titled as the window that opens it again, "Nový ..." no more.
            if (qstrcmp(road, "reopened") == 0) {
                EXPECT_EQ(form->window()->windowTitle(), m_titleAfterSave)
                    << id << " " << name.toStdString() << ": the title after the first save";
            }
            for (const auto& [field, values] : WalkDifferences(shown, WalkShownValues(form)))
                fault(u"%1: field %2 differs"_s.arg(QString::fromLatin1(road)).arg(field),
                      values.first + u" -> "_s + values.second);
            // A number shows as the formatter writes it, whatever the database handed back.
            for (const QString& number : WalkMisshownNumberFields(form))
                fault(u"%1: number field %2"_s.arg(QString::fromLatin1(road)).arg(number.section(u':', 0, 0)), number);
            CZyrEdit* edit = form && form->GetState() == CZyrRecordView::kBrowse ? OwnTextEdit(form) : nullptr;
            if (!edit || qstrcmp(road, "reopened") != 0)
                break;
            edit->setFocus();
            edit->selectAll();
            // Numbered apart from the fills, whose numbers choose the combos' items.
            const QString changed = u"Změna 'ř' %1"_s.arg(m_nRoundTrips);
            TypeKeys(edit, edit->maxLength() > 0 ? changed.right(edit->maxLength()) : changed);
            // A refusal is this round trip's fault, with what the form told.
            m_boxes.m_shown.clear();
            WalkRunCommand(form, kCmdSave);
            const QString told = m_boxes.m_shown.join(u" | "_s);
            m_boxes.m_shown.clear();
            if (!form || form->GetState() != CZyrRecordView::kBrowse) {
                fault(u"one field changed: not saved"_s, told);
                return;
            }
            shown = WalkShownValues(form);
        }
    }

    // Opens every template of the case's module that shows lists, with two rows in every table (the users' are
    // written by the first walk), and hands each list to the walk, and each tree to the walk of trees where one is
    // given.
    int WalkEveryList(const std::function<void(int, CZyrListView*)>& walk,
                      const std::function<void(int, CZyrTreeView*)>& walkTree = {})
    {
        if (!std::exchange(m_bRowsWritten, true)) {
            const QStringList failures = AddRowsToEveryTable(*App().GetDatabase(), m_nOwnNode, 2);
            EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
            AddWhatUsersStore(*App().GetDatabase());
        }
        m_boxes.m_shown.clear();
        int lists = 0;
        for (const int id : CaseTemplates()) {
            const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
            QelGetParam()->SetCurNode(m_nOwnNode);
            QelGetParam()->SetCurOrg(0);
            Step(id, u"template"_s, u"open"_s, [&] {
                if (!Manager().OpenTemplate(id, nullptr)) {
                    m_boxes.m_shown.clear();
                    QelGetParam()->SetCurOrg(KeyOfARow(*App().GetDatabase(), u"Org"_s));
                    Manager().OpenTemplate(id, nullptr);
                }
            });
            // A walk may close the list's frame.
            for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
                const std::vector<CZyrView*> views = frame ? frame->GetViews() : std::vector<CZyrView*>();
                for (CZyrView* view : views) {
                    auto* list = frame ? dynamic_cast<CZyrListView*>(view) : nullptr;
                    auto* tree = frame && walkTree ? dynamic_cast<CZyrTreeView*>(view) : nullptr;
                    if (list) {
                        ++lists;
                        walk(id, list);
                    } else if (tree) {
                        walkTree(id, tree);
                    }
                }
            }
            for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
                delete frame.data();
        }
        return lists;
    }

    // The editable forms that the step opened in frames of their own, not the read-only form above a list or tree.
    std::vector<QPointer<CZyrRecordView>> FormsOpened(const std::vector<QPointer<CZyrTemplateFrame>>& before)
    {
        std::vector<QPointer<CZyrRecordView>> forms;
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            const CZyrMultiDocTemplate* opened = frame ? Manager().FindTemplate(WalkTemplateOf(frame)) : nullptr;
            if (!opened || opened->GetKind() == EZyrTemplateKind::FormReadList ||
                opened->GetKind() == EZyrTemplateKind::FormReadTree)
                continue;
            for (CZyrView* view : frame->GetViews()) {
                if (auto* form = dynamic_cast<CZyrRecordView*>(view))
                    forms.emplace_back(form);
            }
        }
        return forms;
    }

    // The open frame that shows the view.
    static QPointer<CZyrTemplateFrame> FrameOf(const CZyrView* view)
    {
        for (const QPointer<CZyrTemplateFrame>& frame : WalkOpenFrames()) {
            if (frame && std::ranges::find(frame->GetViews(), view) != frame->GetViews().end())
                return frame;
        }
        return nullptr;
    }

    // The list's first row's form, as a double click opens it.
    std::vector<QPointer<CZyrRecordView>> OpenFirstRow(int id, CZyrListView* list)
    {
        if (!list->model() || list->model()->rowCount() == 0)
            return {};
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, WalkClassName(typeid(*list)), u"first row's form"_s, [&] {
            list->selectRow(0);
            QApplication::processEvents();
            WalkRunCommand(list, kCmdDetail);
        });
        return FormsOpened(before);
    }

    // The form's New without its list, and the window's close button on the empty new record it shows: the window
    // closes at the first click (after the save question, answered No, where defaults count as typing), and no other
    // record takes the new one's place.
    void CloseNewRecordWithoutItsList(int id, const QPointer<CZyrRecordView>& form)
    {
        if (!form || form->GetState() != CZyrRecordView::kBrowse || !form->IsCommandEnabled(kCmdNew))
            return;
        const QString name = WalkClassOf(*form);
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, name, u"New without its list"_s, [&] { WalkRunCommand(form, kCmdNew); });
        const std::vector<QPointer<CZyrRecordView>> opened = FormsOpened(before);
        const QPointer<CZyrRecordView> fresh = opened.empty() ? form : opened.front();
        if (!fresh || fresh->GetState() != CZyrRecordView::kNew)
            return;
        const QPointer<CZyrTemplateFrame> frame = FrameOf(fresh);
        if (!frame)
            return;
        ++m_nClosedNew;
        // The user's eye is on the new record's first field, where its focus stands.
        frame->activateWindow();
        if (CZyrEdit* edit = OwnTextEdit(fresh))
            edit->setFocus();
        QApplication::processEvents();
        Step(id, name, u"close button of the new record"_s, [&] { frame->close(); });
        QApplication::processEvents();
        if (frame && frame->isVisible())
            m_faults << u"%1 %2: the window of a new record stays open after its close button, showing %3"_s.arg(id)
                            .arg(name, fresh && fresh->GetState() == CZyrRecordView::kNew ? u"the new record"_s
                                                                                          : u"another record"_s);
    }

    // What the walks of one window (FormWalkHooks.h) ask, their steps named by the list's template and form.
    SFormWalkHooks WindowHooks(int id, CZyrListView* list, const QString& name)
    {
        return {
            .step = [this, id, name](const QString& step,
                                     const std::function<void()>& action) { Step(id, name, step, action); },
            .digest = [this] { return TakeDigest(); },
            .rows = [this](const QString& sql) { return Rows(sql); },
            .told =
                [this] {
                    const QStringList told = m_boxes.m_shown + m_boxes.m_notes;
                    m_boxes.m_shown.clear();
                    m_boxes.m_notes.clear();
                    return told;
                },
            .cancel =
                [this](CZyrRecordView* edited) {
                    const QScopedValueRollback yes(m_boxes.m_bYes, true);
                    WalkRunCommand(edited, kCmdCancelEdit);
                },
            .saveAnsweringYes =
                [this](CZyrRecordView* saved) {
                    const QScopedValueRollback yes(m_boxes.m_bYes, true);
                    WalkRunCommand(saved, kCmdSave);
                },
            .commandAnsweringYes =
                [this](CZyrView* view, int command) {
                    const QScopedValueRollback yes(m_boxes.m_bYes, true);
                    WalkRunCommand(view, command);
                },
            .textFields = &OwnTextEdits,
            .reopen = [this, id, list](const QPointer<CZyrRecordView>& form,
                                       long key) { return Reopen(id, list, form, key); },
            .fillNew =
                [this](CZyrRecordView* form, int attempt) {
                    if (attempt >= int(std::size(kTries)))
                        return -1;
                    if (attempt > 0)
                        Empty(m_newFilled);
                    SFill fill = kTries[attempt];
                    fill.serial = ++m_nSerial;
                    m_newFilled = FillForm(form, fill, false);
                    return int(m_newFilled.size());
                },
            .formOpenedBy =
                [this](const std::function<void()>& action) {
                    const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
                    action();
                    const std::vector<QPointer<CZyrRecordView>> forms = FormsOpened(before);
                    return forms.empty() ? QPointer<CZyrRecordView>() : forms.front();
                },
            .close =
                [](const QPointer<CZyrRecordView>& form) {
                    if (const QPointer<CZyrTemplateFrame> frame = form ? FrameOf(form) : nullptr) {
                        frame->close();
                        delete frame.data();
                    }
                },
            .wholeNumberFields =
                [](CZyrRecordView* form) {
                    std::vector<CZyrEdit*> edits = NumberAndDateEdits(form);
                    std::erase_if(edits, [](CZyrEdit* edit) { return !TakesWholeNumber(edit); });
                    return edits;
                },
        };
    }

    // Two saves in the form's window (SecondSaveWalk.h), their faults named by the list's template and form: the
    // form the walk goes on with, the record opened again from its list.
    QPointer<CZyrRecordView> SaveTwice(int id, CZyrListView* list, const QPointer<CZyrRecordView>& form)
    {
        const QString name = WalkClassOf(*form);
        const SSecondSaveResult result = WalkSecondSave(form, m_nSecondSaves + 1, WindowHooks(id, list, name));
        m_nSecondSaves += result.saved ? 1 : 0;
        m_nChildRows += result.childRows;
        for (const QString& fault : result.faults)
            m_moveFaults << u"%1 %2 %3"_s.arg(id).arg(name, fault);
        return result.form;
    }

    // Names no row holds typed into the form's lookups (UnknownLookupNameWalk.h), their faults named by the list's
    // template and form: the form the walk goes on with.
    QPointer<CZyrRecordView> TypeUnknownNames(int id, CZyrListView* list, const QPointer<CZyrRecordView>& form)
    {
        const QString name = WalkClassOf(*form);
        const SUnknownNameResult result =
            WalkUnknownLookupNames(form, m_nUnknownForms + 1, WindowHooks(id, list, name));
        m_nUnknownForms += result.typed > 0 ? 1 : 0;
        m_nUnknownTyped += result.typed;
        m_nUnknownCreated += result.created;
        m_nUnknownRefused += result.refused;
        for (const QString& fault : result.faults)
            m_unknownFaults << u"%1 %2 %3"_s.arg(id).arg(name, fault);
        return result.form;
    }

    // The form's Next and a change saved there (RecordMoveWalk.h), its faults named by the list's template and form.
    void MoveAndChange(int id, CZyrListView* list, const QPointer<CZyrRecordView>& form)
    {
        if (!form)
            return;
        const QString name = WalkClassOf(*form);
        const SRecordMoveResult result = WalkRecordMove(form, m_nMoves + 1, WindowHooks(id, list, name));
        m_nMoves += result.moved ? 1 : 0;
        for (const QString& fault : result.faults)
            m_moveFaults << u"%1 %2 %3"_s.arg(id).arg(name, fault);
    }

    // A user's actions in the form of the list's first row (UserActionWalk.h), their faults named by the list's
    // template and form.
    void ActAsAUser(int id, CZyrListView* list, std::uint64_t seed, int steps)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        const QPointer<CZyrListView> alive(list);
        // A form above its list in one frame shows the list's row; any other list opens its first row's form.
        const QPointer<CZyrTemplateFrame> listFrame = FrameOf(list);
        const CZyrMultiDocTemplate* shown = listFrame ? Manager().FindTemplate(WalkTemplateOf(listFrame)) : nullptr;
        std::vector<QPointer<CZyrRecordView>> forms;
        if (shown && shown->GetKind() == EZyrTemplateKind::FormList && list->GetRowCount() > 0) {
            list->SelectRow(0);
            QApplication::processEvents();
            for (CZyrView* view : listFrame->GetViews()) {
                if (auto* form = dynamic_cast<CZyrRecordView*>(view))
                    forms.emplace_back(form);
            }
        } else {
            forms = OpenFirstRow(id, list);
        }
        WalkActions(id, forms, alive, seed, steps);
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    }

    // A user's actions in each form that shows a stored record, of the list or of none; their faults named by the
    // template and form.
    void WalkActions(int id, const std::vector<QPointer<CZyrRecordView>>& forms, const QPointer<CZyrListView>& list,
                     std::uint64_t seed, int steps)
    {
        for (const QPointer<CZyrRecordView>& form : forms) {
            if (!form || form->GetState() != CZyrRecordView::kBrowse)
                continue;
            const QString name = WalkClassOf(*form);
            // Each form's walk has a seed of its own, drawn from the run's seed and the form's window.
            const std::uint64_t own = seed * 1000003u + std::uint64_t(id) * 31u + std::uint64_t(m_nActionForms);
            std::cout << "[ actions  ] " << id << " " << name.toStdString() << (list ? "" : " without a list")
                      << ", seed " << own << "\n";
            const SUserActionsResult result =
                WalkUserActions(form, list, own, m_nActionForms, steps, WindowHooks(id, list, name));
            ++m_nActionForms;
            m_nTreeForms += list ? 0 : 1;
            m_nActionSteps += result.steps;
            for (const QString& fault : result.faults)
                m_actionFaults << u"%1 %2 %3"_s.arg(id).arg(name, fault);
        }
    }

    // A user's actions in the form of the first item of the tree that opens one, as a double click opens it.
    void ActAsAUserInATree(int id, CZyrTreeView* tree, std::uint64_t seed, int steps)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        const QPointer<CZyrTreeView> alive(tree);
        std::vector<QPointer<CZyrRecordView>> forms;
        for (QTreeWidgetItemIterator it(tree); alive && *it && forms.empty(); ++it) {
            QTreeWidgetItem* item = *it;
            const std::vector<QPointer<CZyrTemplateFrame>> opened = WalkOpenFrames();
            Step(id, WalkClassName(typeid(*tree)), u"item's form"_s, [&] {
                tree->scrollToItem(item);
                const QPoint point = tree->visualItemRect(item).center();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
            });
            forms = FormsOpened(opened);
            if (!forms.empty())
                break;
        }
        WalkActions(id, forms, nullptr, seed, steps);
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    }

    // The road of a list's New, whose first save the walk holds to the first size.
    static constexpr QLatin1StringView kListsNew{"list's New"};

    long m_nForms = 0;
    int m_nMoves = 0;
    int m_nSecondSaves = 0;
    int m_nChildRows = 0;
    // What the two saves of one window and the record moves found, each naming its list's template first.
    QStringList m_moveFaults;
    int m_nUnknownForms = 0;
    int m_nUnknownTyped = 0;
    int m_nUnknownCreated = 0;
    int m_nUnknownRefused = 0;
    // What the unknown names typed into lookups found, each naming its list's template first.
    QStringList m_unknownFaults;
    // The walk's rows stand in every table.
    bool m_bRowsWritten = false;
    int m_nActionForms = 0;
    int m_nTreeForms = 0;
    int m_nActionSteps = 0;
    // What a user's actions found, each naming its list's template first.
    QStringList m_actionFaults;
    // What the last fill of a new record for a user's actions typed.
    Filled m_newFilled;
    long m_nRoundTrips = 0;
    int m_nExports = 0;
    // The workbooks that the exports hand over.
    CWalkDocuments m_documents;
    int m_nClosedNew = 0;
    // The walk fills every tab page of a form, not only the one it shows.
    bool m_bEveryTab = false;
    int m_nSerial = 0;
    // The forms that a first save leaves with a control cut, covered or scrolled.
    QStringList m_cutAfterSave;
    // The title of the window of the list's New after its first save.
    QString m_titleAfterSave;
    // What the last save of a new record typed, control by control.
    Filled m_typed;
    // What the round trips found, each naming its list's template first.
    QStringList m_faults;
    QStringList m_digestTables;
    // Every row of the digest's tables, read by statements prepared once.
    std::unique_ptr<CTablesSelect> m_pDigest;
    // Every row after the last save, until the next save takes it as its state before.
    std::optional<Digest> m_lastSaved;
};

// The faults that filling every tab page adds, known and left open, by kind: a form that the walk's rows cannot
// fill on every page so that it saves (the reason beside each group), and values of a hidden page that the save
// shows otherwise.
const QStringList kKnownEveryTabFaults = {
    // A cause's probability is at most 1: its field caps the walk's 1,5 as it is left.
    u"1176 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1177 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1179 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1181 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1543 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1547 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1559 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    u"1561 COhrozeniFormAdd field 7828: typed, other after the save"_s,
    // A map object's WGS84 coordinates, typed as the walk's small numbers, lie far outside the area the national grid
    // covers, and their conversion is refused by name.
    u"1315 CShpFormAdd every tab filled: not saved"_s,
    u"1320 CShpFormAdd every tab filled: not saved"_s,
    u"1329 CShpFormAdd every tab filled: not saved"_s,
    // A receipt plan's price and total typed after its resource let go of the resource, and the total typed after the
    // price sets the price from it: both by design, and shown as they happen.
    u"1803 CEvidPlanPriFormAdd field 6063: typed, other after the save"_s,
    u"1803 CEvidPlanPriFormAdd field 6444: typed, gone after the save"_s,
    u"1803 CEvidPlanPriFormAdd field 7148: typed, gone after the save"_s,
};

// What the unknown names typed into lookups find by design, each with its reason.
const QStringList kKnownUnknownNameFaults = {
    // A code's kind is chosen in "Parametr" first: the form refuses by that field before it looks the code up.
    u"1297 CProstrForm field 6499: an unknown name refused without the code list's message naming the field"_s,
    u"1297 CProstrForm field 6927: an unknown name refused without the code list's message naming the field"_s,
    u"1297 CProstrForm field 8704: an unknown name refused without the code list's message naming the field"_s,
    u"1297 CProstrForm field 8829: an unknown name refused without the code list's message naming the field"_s,
    u"1356 CSluzbyForm field 6499: an unknown name refused without the code list's message naming the field"_s,
    u"1356 CSluzbyForm field 6927: an unknown name refused without the code list's message naming the field"_s,
    u"1356 CSluzbyForm field 8704: an unknown name refused without the code list's message naming the field"_s,
    u"1385 CProstrForm field 6499: an unknown name refused without the code list's message naming the field"_s,
    u"1385 CProstrForm field 6927: an unknown name refused without the code list's message naming the field"_s,
    u"1385 CProstrForm field 8704: an unknown name refused without the code list's message naming the field"_s,
    u"1385 CProstrForm field 8829: an unknown name refused without the code list's message naming the field"_s,
    u"1443 CProstrForm field 6499: an unknown name refused without the code list's message naming the field"_s,
    u"1443 CProstrForm field 6927: an unknown name refused without the code list's message naming the field"_s,
    u"1443 CProstrForm field 8704: an unknown name refused without the code list's message naming the field"_s,
    u"1443 CProstrForm field 8829: an unknown name refused without the code list's message naming the field"_s,
    u"1446 CProstrForm field 6499: an unknown name refused without the code list's message naming the field"_s,
    u"1446 CProstrForm field 6927: an unknown name refused without the code list's message naming the field"_s,
    u"1446 CProstrForm field 8704: an unknown name refused without the code list's message naming the field"_s,
    u"1446 CProstrForm field 8829: an unknown name refused without the code list's message naming the field"_s,
    // A person is added by the surname: an organisation typed alone is refused by "Příjmení".
    u"1729 CHlasSitForm field 7286: an unknown name refused without the code list's message naming the field"_s,
    u"1738 CHlasSitForm field 7286: an unknown name refused without the code list's message naming the field"_s,
};

// Every list's New, from its toolbar and then from the form's, typed as a user types (texts with Czech letters and a
// quote, numbers with the decimal point and with the comma, dates, combo items, lookups by their stored values): one
// row more, no other changed, and the record the form's New saved shows what was typed, again when it is reopened
// from its list, and again after one field of it is changed.
TEST_P(FormWalkTest, NewFromEveryListCreatesOneRowAndChangesNoOther)
{
    const int lists = WalkEveryList([&](int id, CZyrListView* list) { WalkList(id, list); });
    std::cout << "[ walk     ] " << lists << " lists, " << m_nForms << " forms saved, " << m_nRoundTrips
              << " records reopened, " << m_nExports << " exported\n";
    WalkExpectCount(m_module, "form of a new record saved", m_nForms, kWithoutNewForms);
    WalkExpectKnownFaults(m_cutAfterSave, {}, m_module);
    WalkExpectKnownFaults(m_faults, {}, m_module);
}

// The same walk filling every tab page of each New form as a user goes through them: what the pages hidden at first
// hold is kept as typed too.
TEST_P(FormWalkTest, NewFromEveryListKeepsWhatEveryTabPageIsTyped)
{
    m_bEveryTab = true;
    const int lists = WalkEveryList([&](int id, CZyrListView* list) { WalkList(id, list); });
    std::cout << "[ walk     ] " << lists << " lists, " << m_nForms << " forms filled on every page, " << m_nRoundTrips
              << " records reopened\n";
    WalkExpectCount(m_module, "form of a new record saved", m_nForms, kWithoutNewForms);
    WalkExpectKnownFaults(m_faults, kKnownEveryTabFaults, m_module);
}

// Letters typed into every number and date field of every list's first row's form: the save names the field in a
// box and writes nothing, or the field takes no letters at all. A fraction with the decimal comma in a field of whole
// numbers is refused by the field's name too, never cut to its whole part, and so is a text one character longer
// than its column holds, by the field's name and the length, before the database is asked, or the field takes no
// more. Before, every field that takes no typing is drawn so, and every other is not. After, one field is changed and
// saved, and another saved again in the same window, which writes exactly that change, and so does each save with a
// row added to a list of the record's rows (SecondSaveWalk.h); where the form offers Next, it moves to the next record
// and back and each change saved changes the record shown (RecordMoveWalk.h). Between, a name that no row holds is
// typed into every lookup field and saved (UnknownLookupNameWalk.h).
TEST_P(FormWalkTest, LettersFractionsAndOverlongTextsAreRefusedByName)
{
    int typed = 0;
    int refusedAtInput = 0;
    int beyondRange = 0;
    int fractions = 0;
    int overlong = 0;
    int overlongAtInput = 0;
    const int lists = WalkEveryList([&](int id, CZyrListView* list) {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        for (QPointer<CZyrRecordView> form : OpenFirstRow(id, list)) {
            if (!form || form->GetState() != CZyrRecordView::kBrowse)
                continue;
            const QString name = WalkClassOf(*form);
            form = SaveTwice(id, list, form);
            form = form ? TypeUnknownNames(id, list, form) : form;
            if (!form)
                continue;
            {
                // Opened from its list, the window stands whole on the screen with its title.
                SCOPED_TRACE(u"%1 %2"_s.arg(id).arg(name).toStdString());
                ExpectOnScreen(form->window());
                ExpectTitleWhole(form->window());
                // The title names the form before the program and the node.
                if (const auto* frame = dynamic_cast<const CZyrTemplateFrame*>(form->window())) {
                    EXPECT_NE(frame->windowTitle(), frame->GetCaption()) << "a form titled by the program alone";
                }
            }
            for (const QString& field : MisdrawnEdits(form))
                ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString();
            const Digest stored = TakeDigest();
            for (CZyrEdit* edit : NumberAndDateEdits(form)) {
                const QPointer<CZyrEdit> alive(edit);
                const QString field = u"field %1"_s.arg(ZyrGetControlId(edit));
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, u"abc"_s);
                if (!edit->text().contains(u"abc"_s)) {
                    ++refusedAtInput;
                    continue;
                }
                ++typed;
                m_boxes.m_shown.clear();
                m_boxes.m_notes.clear();
                WalkRunCommand(form, kCmdSave);
                const QStringList told = m_boxes.m_shown + m_boxes.m_notes;
                static const QRegularExpression named(uR"("[^"]+")"_s);
                if (!std::ranges::any_of(told, [](const QString& text) { return named.match(text).hasMatch(); }))
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString()
                                  << ": letters saved without a message naming the field; told: "
                                  << told.join(u" | "_s).toStdString();
                m_boxes.m_shown.clear();
                const QScopedValueRollback yes(m_boxes.m_bYes, true);
                if (form)
                    WalkRunCommand(form, kCmdCancelEdit);
                if (!form || !alive)
                    break;
                if (TakesWholeNumber(edit)) {
                    ++fractions;
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, u"12,7"_s);
                    // A field that takes no comma shows what it keeps.
                    if (!edit->text().contains(u',')) {
                        ++refusedAtInput;
                        const QScopedValueRollback cancel(m_boxes.m_bYes, true);
                        WalkRunCommand(form, kCmdCancelEdit);
                        if (!form || !alive)
                            break;
                        continue;
                    }
                    m_boxes.m_shown.clear();
                    m_boxes.m_notes.clear();
                    WalkRunCommand(form, kCmdSave);
                    const QStringList refusal = m_boxes.m_shown + m_boxes.m_notes;
                    static const QRegularExpression wholeOnly(uR"(^Do pole "[^"]+" lze zadat jen celé číslo !$)"_s);
                    if (refusal.size() != 1 || !wholeOnly.match(refusal.value(0)).hasMatch())
                        ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString()
                                      << ": a fraction in a whole-number field not refused by the field's name; told: "
                                      << refusal.join(u" | "_s).toStdString();
                    m_boxes.m_shown.clear();
                    m_boxes.m_notes.clear();
                    const QScopedValueRollback cancel(m_boxes.m_bYes, true);
                    if (form)
                        WalkRunCommand(form, kCmdCancelEdit);
                    if (!form || !alive)
                        break;
                }
                if (!HoldsBoundedNumber(edit))
                    continue;
                // A number that its column cannot hold is refused in Czech before the database is asked.
                ++beyondRange;
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, u"99999999999999999999"_s);
                const qsizetype logStart = App().Log().size();
                WalkRunCommand(form, kCmdSave);
                const QStringList range = m_boxes.m_shown + m_boxes.m_notes;
                static const QRegularExpression sqlError(u"\\[SQLite\\]|\\[unixODBC\\]|ERROR:"_s);
                if (range.isEmpty() || App().Log().mid(logStart).contains(sqlError) ||
                    std::ranges::any_of(range, [](const QString& text) { return text.contains(sqlError); }))
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString()
                                  << ": a number beyond the column not refused before the database; told: "
                                  << range.join(u" | "_s).toStdString();
                m_boxes.m_shown.clear();
                m_boxes.m_notes.clear();
                if (form)
                    WalkRunCommand(form, kCmdCancelEdit);
                if (!form || !alive)
                    break;
            }
            for (const auto& [control, length] : OwnTextFields(form)) {
                if (!form)
                    break;
                if (!control)
                    continue;
                const QString field = u"field %1"_s.arg(ZyrGetControlId(control));
                if (length == 0) {
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString()
                                  << ": a text field of the form's table binds no value, what is typed is lost";
                    continue;
                }
                control->setFocus();
                // All but the last character put in at once, the last typed, as a paste and a key would.
                ZyrSetWindowText(control, QString(length, u'ř'));
                QTest::keyClick(control, Qt::Key_End);
                QTest::keyClicks(control, u"x"_s);
                if (ZyrGetWindowText(control).size() <= length) {
                    ++overlongAtInput;
                } else {
                    ++overlong;
                    m_boxes.m_shown.clear();
                    m_boxes.m_notes.clear();
                    const qsizetype logStart = App().Log().size();
                    WalkRunCommand(form, kCmdSave);
                    const QStringList refusal = m_boxes.m_shown + m_boxes.m_notes;
                    // A part of a field without a label of its own (a description's continuation) has no name.
                    const QString label = ZyrFieldName(control);
                    const QString expected = label.isEmpty()
                                                 ? ZyrUiFormatString(kStrTooLong, QString::number(length))
                                                 : ZyrUiFormatString(kStrTooLongField, label, QString::number(length));
                    if (refusal != QStringList{expected} || App().Log().mid(logStart).contains(u"ERROR"_s))
                        ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString() << ": "
                                      << length + 1
                                      << " characters not refused by the field's name and length before the "
                                         "database; expected "
                                      << expected.toStdString() << ", told: " << refusal.join(u" | "_s).toStdString();
                }
                m_boxes.m_shown.clear();
                m_boxes.m_notes.clear();
                const QScopedValueRollback cancel(m_boxes.m_bYes, true);
                if (form)
                    WalkRunCommand(form, kCmdCancelEdit);
            }
            for (const QString& change : Changes(stored, TakeDigest(), QString()))
                ADD_FAILURE() << id << " " << name.toStdString() << " letters: " << change.toStdString();
            MoveAndChange(id, list, form);
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    });
    std::cout << "[ walk     ] " << lists << " lists, " << typed << " fields refused letters at save, "
              << refusedAtInput << " at input, " << fractions << " fractions in whole-number fields, " << beyondRange
              << " numbers beyond their column, " << overlong << " texts beyond their column refused at save, "
              << overlongAtInput << " at input\n";
    WalkExpectCount(m_module, "number or date field in a first row's form", typed + refusedAtInput,
                    kWithoutNumberFields);
    std::cout << "[ walk     ] " << m_nSecondSaves << " first rows' forms saved twice, " << m_nChildRows
              << " rows of their lists added between, " << m_nMoves << " moved to the next record\n";
    WalkExpectCount(m_module, "first row's form that moves to the next record", m_nMoves, kWithoutMovingForms);
    WalkExpectKnownFaults(m_moveFaults, {}, m_module);
    std::cout << "[ walk     ] " << m_nUnknownTyped << " unknown names typed into the lookups of " << m_nUnknownForms
              << " first rows' forms, " << m_nUnknownCreated << " created, " << m_nUnknownRefused << " refused\n";
    WalkExpectCount(m_module, "lookup field in a first row's form", m_nUnknownTyped, kWithoutLookupFields);
    WalkExpectKnownFaults(m_unknownFaults, kKnownUnknownNameFaults, m_module);
}

// The windows where a user's actions find a fault today on the kind of database, each with the fault
// (data/UserActionWalkFaults.txt); a line that names a kind first holds on that kind alone.
QStringList KnownActionFaults(bool sqlite)
{
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/UserActionWalkFaults.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    const QString own = sqlite ? u"SQLite: "_s : u"PostgreSQL: "_s;
    const QString other = sqlite ? u"PostgreSQL: "_s : u"SQLite: "_s;
    QStringList faults;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#') && !line.startsWith(other))
            faults << (line.startsWith(own) ? line.mid(own.size()) : line);
    }
    return faults;
}

// A user's actions in the form of every list's first row and of every tree's first item that opens one
// (UserActionWalk.h), on the program with the users of the walk's rows and again on the TPKV edition without an active
// user. The seed is CI's, or the one of a long run
// (QELZYR_WALK_SEED), whose seeds need not meet every known fault; so is the number of steps in each form
// (QELZYR_WALK_STEPS).
TEST_P(FormWalkTest, AUsersActionsKeepTheRecordShownAndStoreWhatTheySave)
{
    const QByteArray asked = qgetenv("QELZYR_WALK_SEED");
    const std::uint64_t seed = asked.isEmpty() ? 1 : asked.toULongLong();
    const int steps =
        qEnvironmentVariableIsSet("QELZYR_WALK_STEPS") ? qEnvironmentVariableIntValue("QELZYR_WALK_STEPS") : 6;
    // The walk's rows give the own node its active users.
    const auto walk = [&](std::uint64_t run) {
        WalkEveryList([&](int id, CZyrListView* list) { ActAsAUser(id, list, run, steps); },
                      [&](int id, CZyrTreeView* tree) { ActAsAUserInATree(id, tree, run, steps); });
    };
    walk(seed);
    std::cout << "[ actions  ] seed " << seed << ", " << steps
              << " steps a form, users defined: " << App().GetAppVersion()->UsersDefined() << "\n";
    // Without an active user nobody logs in, and the forms that only a node with users edits are read only.
    Db().ExecuteSQL(u"UPDATE Uziv SET JeAktivni = 'N'"_s);
    ASSERT_NE(Start({{u"[Program]"_s, QString()}, {u"Edition"_s, u"TPKV"_s}}), nullptr);
    App().SetMessageService(&m_boxes);
    std::cout << "[ actions  ] TPKV, users defined: " << App().GetAppVersion()->UsersDefined() << "\n";
    walk(seed + 1);
    std::cout << "[ walk     ] " << m_nActionForms << " forms walked by a user's actions (" << m_nTreeForms
              << " opened from a tree), " << m_nActionSteps << " steps\n";
    WalkExpectCount(m_module, "first row's form walked by a user's actions", m_nActionForms, kWithoutOwnForms);
    QStringList known = KnownActionFaults(IsSqlite());
    if (!asked.isEmpty()) {
        for (const QString& fault : std::as_const(known))
            m_actionFaults.removeAll(fault);
        known.clear();
    }
    WalkExpectKnownFaults(m_actionFaults, known, m_module);
}

// A form opened from a list outlives the list: with the list's window closed, Save and Cancel neither crash nor
// show an error.
TEST_P(FormWalkTest, EveryFormSavesAndCancelsAfterItsListIsClosed)
{
    int forms = 0;
    const int lists = WalkEveryList([&](int id, CZyrListView* list) {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        const QPointer<CZyrTemplateFrame> listFrame = FrameOf(list);
        std::vector<QPointer<CZyrRecordView>> opened = OpenFirstRow(id, list);
        std::erase_if(opened, [&](const QPointer<CZyrRecordView>& form) {
            return !form || !listFrame || FrameOf(form) == listFrame;
        });
        if (opened.empty() || !listFrame)
            return;
        Step(id, WalkClassName(typeid(*list)), u"close the list"_s, [&] {
            listFrame->close();
            delete listFrame.data();
        });
        for (const QPointer<CZyrRecordView>& form : opened) {
            if (!form)
                continue;
            ++forms;
            const QString name = WalkClassOf(*form);
            // A refusal of the typed letter (a field the walk's rows leave empty) is the form's answer, not a fault.
            if (CZyrEdit* edit = OwnTextEdit(form)) {
                edit->setFocus();
                edit->end(false);
                QTest::keyClicks(edit, u"x"_s);
            }
            WalkRunCommand(form, kCmdSave);
            m_boxes.m_shown.clear();
            {
                const QScopedValueRollback yes(m_boxes.m_bYes, true);
                if (form)
                    Step(id, name, u"cancel without its list"_s, [&] { WalkRunCommand(form, kCmdCancelEdit); });
            }
            CloseNewRecordWithoutItsList(id, form);
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    });
    std::cout << "[ walk     ] " << lists << " lists, " << forms << " forms saved and cancelled without their list, "
              << m_nClosedNew << " new records closed by their window's close button\n";
    WalkExpectCount(m_module, "first row's form in a window of its own", forms, kWithoutOwnForms);
    WalkExpectKnownFaults(m_faults, {}, m_module);
}

// A row deleted in its list while its form is open: the form that showed it closes, and a form whose row the
// database kept (other rows refer to it) stays on it.
TEST_P(FormWalkTest, DeletingAListsRowLeavesNoFormOnIt)
{
    int deleted = 0;
    int kept = 0;
    const int lists = WalkEveryList([&](int id, CZyrListView* list) {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        const QPointer<CZyrTemplateFrame> listFrame = FrameOf(list);
        std::vector<QPointer<CZyrRecordView>> opened = OpenFirstRow(id, list);
        std::erase_if(opened, [&](const QPointer<CZyrRecordView>& form) {
            return !form || form->GetState() != CZyrRecordView::kBrowse || FrameOf(form) == listFrame;
        });
        if (opened.empty() || !listFrame || !list->GetRecordset())
            return;
        const QString table = list->GetRecordset()->GetTableName();
        const QString count = u"SELECT COUNT(*) FROM "_s + table;
        const QStringList rows = Rows(count);
        {
            // The delete asks first; a refusal for rows that refer to it is the database keeping its data.
            const QScopedValueRollback yes(m_boxes.m_bYes, true);
            list->selectRow(0);
            QApplication::processEvents();
            WalkRunCommand(list, kCmdDelete);
            QApplication::processEvents();
            m_boxes.m_shown.clear();
        }
        const bool gone = Rows(count) != rows;
        for (const QPointer<CZyrRecordView>& form : opened) {
            if (gone && form && form->isVisible())
                ADD_FAILURE() << id << " " << WalkClassOf(*form).toStdString() << ": still shows the row deleted from "
                              << table.toStdString();
            else if (!gone && !form)
                ADD_FAILURE() << id << ": the form closed though its row stayed in " << table.toStdString();
        }
        ++(gone ? deleted : kept);
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    });
    std::cout << "[ walk     ] " << lists << " lists, " << deleted << " rows deleted under their form, " << kept
              << " kept\n";
    WalkExpectCount(m_module, "first row deleted under its form", deleted, kKeepingFirstRows);
}

// Every list's New, and in its form each declared required field left empty while the others are filled: the save is
// refused with the message that names the field as the form shows it, the form keeps its new record and nothing is
// written.
TEST_P(FormWalkTest, EveryRequiredFieldLeftEmptyRefusesTheSaveByItsName)
{
    int refused = 0;
    const int lists = WalkEveryList([&](int id, CZyrListView* list) {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        bool ran = false;
        Step(id, WalkClassName(typeid(*list)), u"new"_s, [&] { ran = WalkRunCommand(list, kCmdNew); });
        for (const QPointer<CZyrRecordView>& form :
             ran ? FormsOpened(before) : std::vector<QPointer<CZyrRecordView>>()) {
            if (!form || form->GetState() != CZyrRecordView::kNew)
                continue;
            const QString name = WalkClassOf(*form);
            const std::vector<std::pair<QPointer<QWidget>, int>> required = RequiredControls(form);
            for (const auto& [control, captionId] : required) {
                if (!form || !control)
                    break;
                const QString field = u"field %1"_s.arg(ZyrGetControlId(control));
                SFill fill = kTries[0];
                fill.serial = ++m_nSerial;
                FillForm(form, fill, false);
                for (const auto& [other, otherCaption] : required) {
                    if (other && other != control)
                        FillUnreached(other, fill);
                }
                EmptyControl(control);
                // A required control that follows this one (the yearly level of the daily one's row) empties with
                // it: the refusal names one of them.
                QStringList expected;
                for (const auto& [other, otherCaption] : required) {
                    const CZyrControlDecl* follower = other ? form->FindDeclaration(ZyrGetControlId(other)) : nullptr;
                    if (other == control || (follower && follower->follows == ZyrGetControlId(control)))
                        expected << u"Pole \"%1\" není vyplněné !"_s.arg(ZyrFieldName(other, otherCaption));
                }
                const Digest stored = TakeDigest();
                m_boxes.m_shown.clear();
                m_boxes.m_notes.clear();
                WalkRunCommand(form, kCmdSave);
                const QStringList told = m_boxes.m_shown + m_boxes.m_notes;
                m_boxes.m_shown.clear();
                ++refused;
                if (ZyrUiString(captionId).isEmpty() || !expected.contains(told.value(0)))
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString() << ": expected "
                                  << expected.join(u" or "_s).toStdString()
                                  << "; told: " << told.join(u" | "_s).toStdString();
                if (form && form->GetState() != CZyrRecordView::kNew)
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString()
                                  << ": the form let go of its new record";
                for (const QString& change : Changes(stored, TakeDigest(), QString()))
                    ADD_FAILURE() << id << " " << name.toStdString() << " " << field.toStdString() << ": "
                                  << change.toStdString();
            }
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            delete frame.data();
    });
    std::cout << "[ walk     ] " << lists << " lists, " << refused << " required fields refused empty\n";
    WalkExpectCount(m_module, "required field of a new record's form", refused, kWithoutRequiredFields);
}

ZYR_INSTANTIATE_WALK_TESTS(FormWalkTest);

} // namespace ZYR_UNITY_ID
} // namespace
