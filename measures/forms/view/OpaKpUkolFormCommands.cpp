/*
 * Serves the commands of the task form. OnCommand sorts each command to a new requirement, the
 * form of a linked record, the times or the requirement memory, and leaves unknown ones to the
 * base form. StoreToMemory puts the keys of the selected rows into a list held by the program's
 * parameters. TakeFromMemory later walks that list on another task and has CopyRequirement write
 * one new row per key. Means and forces share this code: an SMemoryKind constant says which list,
 * which memory and which texts apply. A take needs an earlier store of the same kind.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/forms/view/OpaKpUkolForm.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <algorithm>

namespace {

// OnCommand looks here before its switch, so a number in this array reaches neither a case nor the
// base form.
constexpr int kQuietCommands[] = {7634, 7636, 7638, 7641};

} // namespace

// What differs between the two memories. The flag forces picks both the on-screen list and the key
// list. The texts are UTF-8 and become a QString when shown. The count texts and notFound are
// prefixes with a number appended, and goOn is itself appended to an error text, hence its leading
// blank lines.
struct COpaKpUkolForm::SMemoryKind
{
    int listId;
    bool forces;
    const char* noneSelected;
    const char* foreignStore;
    const char* storedCount;
    const char* emptyMemory;
    const char* saveFirst;
    const char* foreignTake;
    const char* notEditable;
    const char* notFound;
    const char* goOn;
    const char* copiedCount;
    const char* duplicateCount;
};

// Designated initializers have to follow the order of the struct's fields, so a field moved there
// must be moved in both constants.
const COpaKpUkolForm::SMemoryKind COpaKpUkolForm::kMeansMemory{
    .listId = kProstrList,
    .forces = false,
    .noneSelected = "Nebyl vybrán žádný prostředek!",
    .foreignStore = "Nelze ukládat prostředky do paměti z cizího uzlu!",
    .storedCount = "Počet prostředků přidaných do paměti: ",
    .emptyMemory = "V paměti není uložen žádný prostředek!",
    .saveFirst = "Před přidáním prostředků z paměti je nutné úkol uložit!",
    .foreignTake = "Nelze převzít prostředky z paměti do cizího uzlu!",
    .notEditable = "Na formuláři nelze editovat. Proto přidání prostředků z paměti není povoleno!",
    .notFound = "Nebyl nalezen prostředek pro primární klíč: ",
    .goOn = "\n\nPřejete si pokračovat v kopírování prostředků?",
    .copiedCount = "Počet zkopírovaných prostředků: ",
    .duplicateCount = "\nPočet nezkopírovaných duplicitních prostředků: ",
};

// The forces' refusal to store from another node has its blank before "!".
const COpaKpUkolForm::SMemoryKind COpaKpUkolForm::kForcesMemory{
    .listId = kSilyList,
    .forces = true,
    .noneSelected = "Nebyla vybrána žádná síla!",
    .foreignStore = "Nelze ukládat síly do paměti z cizího uzlu !",
    .storedCount = "Počet sil přidaných do paměti: ",
    .emptyMemory = "V paměti není uložena žádná síla!",
    .saveFirst = "Před přidáním sil z paměti je nutné úkol uložit!",
    .foreignTake = "Nelze převzít síly z paměti do cizího uzlu!",
    .notEditable = "Na formuláři nelze editovat. Proto přidání sil z paměti není povoleno!",
    .notFound = "Nebyla nalezena síla pro primární klíč: ",
    .goOn = "\n\nPřejete si pokračovat v kopírování sil?",
    .copiedCount = "Počet zkopírovaných sil: ",
    .duplicateCount = "\nPočet nezkopírovaných duplicitních sil: ",
};

// Empties the page's fields before the list starts its new row, so values of the requirement shown
// before don't carry over. Buttons that can be checked are unchecked, other controls lose their
// text. Without a list the fields are still cleared, but no row is started.
void COpaKpUkolForm::NewRequirement(CPozList* pList, std::initializer_list<int> cleared)
{
    for (const int id : cleared) {
        if (auto* check = dynamic_cast<QAbstractButton*>(GetControl(id)))
            check->setChecked(false);
        else
            ZyrSetWindowText(GetControl(id), QString());
    }
    if (pList)
        ZyrSendCommand(pList, kCmdNew);
}

// True means the command was dealt with, even when a condition in its case kept anything from
// opening.
bool COpaKpUkolForm::OnCommand(int nId, qintptr argument)
{
    // The lookups' own commands of the four resource fields; the pickers serve them.
    if (std::find(std::begin(kQuietCommands), std::end(kQuietCommands), nId) != std::end(kQuietCommands))
        return true;
    // The resource of each page's shown row, or null while that row has not been created; the
    // cases pass the null on.
    CRsAnZdroje* means = m_pProstrRow ? m_pProstrRow->m_pAnZdroje.get() : nullptr;
    CRsAnZdroje* force = m_pSilyRow ? m_pSilyRow->m_pAnZdroje.get() : nullptr;
    CRsAnZdroje* action = m_pSkuRow ? m_pSkuRow->m_pAnZdroje.get() : nullptr;
    // Read once before the switch: the person commands save the task first unless it is just being
    // browsed.
    const bool saved = GetState() == kBrowse;
    switch (nId) {
    case kNewItem:
        NewRequirement(m_pProstrList, {kIdeSkupinyProstr, kNazSkupinyProstr, kNazOrgProstr, kNazOrgStruktProstr,
                                       kTypProstr, kNazChar, kNazProstr, kIdeMJ});
        return true;
    case kNovaSila:
        NewRequirement(m_pSilyList, {kIdeSkupiny, kNazSkupiny, kNazOrg, kNazOrgStrukt, kNazFunkce, kPrijmeni, kJmeno,
                                     kIdeOsoby, kJeVyk, kJeRid});
        return true;
    case kZdrojProstrVice:
        OpenLinked(kTplZdrojeProstrForm, nId, means, {kIdeAnZdroje, kNazAnZdroje});
        return true;
    case kOrgStruktProstrVice:
        if (!ControlText(kNazOrgStruktProstr).isEmpty())
            OpenOrganisationStructure(means);
        return true;
    case kZdrojSilyVice:
        OpenLinked(kTplZdrojeSilyForm, nId, force, {kIdeSily, kNazSilyZdr});
        return true;
    case kOrgStruktVice:
        if (!ControlText(kNazOrgStrukt).isEmpty())
            OpenOrganisationStructure(force);
        return true;
    // The order of the tests matters: without a surname nothing is saved, and when the save fails
    // the person's form stays closed.
    case kOsobaVice:
        if (!ControlText(kPrijmeni).isEmpty() && (saved || SaveRecord()))
            OpenLinked(kTplOsobyForm, nId, force ? force->m_pOsoby.get() : nullptr, {kPrijmeni});
        return true;
    case kUkolVice:
        OpenLinked(kTplZdrojeSilyForm, nId, action, {kIdeSku, kNazAnZdrojeSkup});
        return true;
    case kOsobaSkuVice:
        if (!ControlText(kPrijmeniMob).isEmpty() && (saved || SaveRecord()))
            OpenLinked(kTplOsobyForm, nId, action ? action->m_pOsoby.get() : nullptr, {kPrijmeniMob});
        return true;
    case kCopyPlan:
        CopyPlanToActual();
        return true;
    case kZaslaneUkoly:
        OpenSentTasks(kTplVzdUkolZasList);
        return true;
    case kPrijataPlneni:
        OpenSentTasks(kTplVzdUkolPriList);
        return true;
    case kStoreProstr:
        StoreToMemory(kMeansMemory);
        return true;
    case kStoreSily:
        StoreToMemory(kForcesMemory);
        return true;
    case kTakeProstr:
        TakeFromMemory(kMeansMemory);
        return true;
    // The counterpart of kTakeProstr for the forces.
    case kVybrAno:
        TakeFromMemory(kForcesMemory);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// The result points into the program's parameters, which keep owning the list, so what one task
// form stores another can take. It is null when there are no parameters, and callers test for
// that.
QList<long>* COpaKpUkolForm::Memory(const SMemoryKind& kind) const
{
    CQelParam* param = QelGetParam();
    if (!param)
        return nullptr;
    return kind.forces ? &param->m_arrMemorySily : &param->m_arrMemoryProstr;
}

// Replaces the memory with the keys of the selected rows. Both refusals come before the memory is
// touched, so a refused store leaves the earlier content in place.
void COpaKpUkolForm::StoreToMemory(const SMemoryKind& kind)
{
    auto* list = dynamic_cast<CZyrListView*>(kind.forces ? static_cast<CZyrListView*>(m_pSilyList)
                                                         : static_cast<CZyrListView*>(m_pProstrList));
    QList<long>* memory = Memory(kind);
    if (!list || !memory)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) {
        ZyrWarn(QString::fromUtf8(kind.noneSelected));
        return;
    }
    if (!IsOwnNodeTask()) {
        ZyrWarn(QString::fromUtf8(kind.foreignStore));
        return;
    }
    // The selection model gives no promise of list order. With rows 4, 1 and 3 selected, the keys
    // are stored in the order of rows 1, 3, 4, and the copies are later made in that order.
    std::sort(rows.begin(), rows.end());
    // A store does not add to the previous one: after storing three rows and then two, two keys
    // remain.
    memory->clear();
    for (const int row : rows)
        memory->append(list->GetRowKey(row));
    ZyrWarn(QString::fromUtf8(kind.storedCount) + QString::number(rows.size()));
}

// Reads the stored requirement by its key and writes it again as a new row of the shown task. A
// key whose row is gone, or a database error, lets the user decide whether to go on; a recordset
// that does not open ends the copying without a question.
bool COpaKpUkolForm::CopyRequirement(long key, const SMemoryKind& kind, int& copied, int& duplicates)
{
    const auto goOn = [&kind](const QString& text) { return ZyrAskYes(text + QString::fromUtf8(kind.goOn)); };
    try {
        CRsAnHranyPoz row(Record().GetDatabase(), false);
        row.SetCopyMode(false);
        row.SetKeyFilter(key);
        if (!row.Open())
            return false;
        if (row.IsEOF())
            return goOn(QString::fromUtf8(kind.notFound) + QString::number(key));
        // The shown task becomes the owner of the copy, and it is set before the new row is begun
        // and filled.
        row.SetCopyTargetTask(Record().m_nAnHrany);
        row.AddNew();
        row.LoadCopiedValues(false);
        row.PrepareCopy();
        // The test needs the prepared copy, so the new row is already pending here and has to be
        // cancelled.
        if (row.HasDuplicate()) {
            row.CancelUpdate();
            ++duplicates;
        } else if (row.Update() && row.IsRowWritten()) {
            ++copied;
        }
        row.Close();
    } catch (const CDBException& e) {
        // The recordset was local to the try block and is already destroyed while the question
        // waits for its answer.
        return goOn(e.m_strError);
    }
    return true;
}

// Copies the remembered requirements into the shown task. The checks run before any row is
// written, so a refusal changes neither the task nor the memory.
void COpaKpUkolForm::TakeFromMemory(const SMemoryKind& kind)
{
    QList<long>* memory = Memory(kind);
    if (!memory || !GetRecordset())
        return;
    if (memory->isEmpty()) {
        ZyrWarn(QString::fromUtf8(kind.emptyMemory));
        return;
    }
    // The copies refer to the task by its key, so a task still being added or edited has to be
    // saved first.
    if (GetState() != kBrowse) {
        ZyrWarn(QString::fromUtf8(kind.saveFirst));
        return;
    }
    if (!IsOwnNodeTask()) {
        ZyrWarn(QString::fromUtf8(kind.foreignTake));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QString::fromUtf8(kind.notEditable));
        return;
    }
    int copied = 0;
    int duplicates = 0;
    // A copy of the list: the memory stays as stored for the next task.
    const QList<long> keys = *memory;
    // Suppose four keys are stored: the first is copied, the second is a duplicate, the third is
    // not found and the user declines to go on. The fourth is not tried, and the report says one
    // copied and one duplicate.
    for (const long key : keys) {
        if (!CopyRequirement(key, kind, copied, duplicates))
            break;
    }
    QString report = QString::fromUtf8(kind.copiedCount) + QString::number(copied);
    if (duplicates > 0)
        report += QString::fromUtf8(kind.duplicateCount) + QString::number(duplicates);
    ZyrWarn(report);
    // Without a new row there is nothing to reload or to announce.
    if (copied == 0)
        return;
    // The copies were written through recordsets of their own, so the form reads its data again
    // before its callers are told.
    ZyrSendCommand(this, kCmdReload);
    NotifyAfterSave();
}
