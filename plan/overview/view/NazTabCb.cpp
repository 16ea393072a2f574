/*
 * Offers the registered source lists by name and stores the template id of the chosen one. CNazTab
 * keeps the names and the two maps between name and id; the combo box fills itself from them and
 * translates in both directions. Validate stands between the choice and its acceptance: while the
 * chapter still has definition rows, it asks the user and deletes them, then reloads the three
 * lists that show them.
 */
#include "plan/overview/view/NazTabCb.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/view/TabSourceList.h"

void CNazTab::FillFromTemplates()
{
    // Emptied first, so that a second call rebuilds the catalogue instead of doubling the names.
    m_names.clear();
    m_nameToId.clear();
    m_idToName.clear();
    for (const STabSourceTemplate& source : QelTabSourceTemplates()) {
        m_names << source.name;
        m_nameToId.insert(source.name, source.id);
        m_idToName.insert(source.id, source.name);
    }
}

long CNazTab::FindTemplateId(const QString& name) const
{
    return m_nameToId.value(name, kPseudoNullLong);
}

QString CNazTab::FindName(long templateId) const
{
    return m_idToName.value(templateId);
}

CNazTabCb::CNazTabCb(QWidget* parent) : CQelComboBoxWithN(QStringLiteral("KodTab"), QString(), parent)
{
    m_catalogue.FillFromTemplates();
}

void CNazTabCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    for (const QString& name : m_catalogue.GetNames())
        addItem(name, qlonglong(m_catalogue.FindTemplateId(name)));
}

QString CNazTabCb::GetValueText()
{
    return m_pLong ? m_catalogue.FindName(*m_pLong) : QString();
}

// The key is looked up by the text of the current item, not by its data. An empty item stands for
// no source and gives the null marker; with no current item the base class decides.
long CNazTabCb::GetSelectedKey() const
{
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    const QString text = itemText(index);
    return text.isEmpty() ? kPseudoNullLong : m_catalogue.FindTemplateId(text);
}

bool CNazTabCb::OnChanged()
{
    if (!CQelComboBoxWithN::OnChanged())
        return false;
    RefillLinkedCombos();
    FillLinked(false);
    return true;
}

bool CNazTabCb::Validate()
{
    if (!CQelComboBoxWithN::Validate())
        return false;
    auto* chapter = dynamic_cast<CRsKpObj*>(GetBoundRecordset());
    if (!chapter)
        return true;
    const QString condition = QStringLiteral("nKpObj = ") + QString::number(chapter->m_nKpObj);
    // One general recordset covers columns, filters and sort keys together, since its row kind is
    // the null marker and adds no kind condition. It is opened only to learn whether a row exists,
    // hence without lookups.
    CRsKpTab rows(chapter->GetDatabase(), false);
    rows.InitializeWithoutLookups();
    rows.SetFilter(condition);
    if (!rows.Open())
        return false;
    const bool defined = !rows.IsEOF();
    rows.Close();
    if (!defined)
        return true;
    // On No, as on a failed delete, the result is false and the lists are not reloaded.
    if (!ZyrAskYesNo(EZyrMessage::Question, kQuestion))
        return false;
    // Nodes that received the chapter lose the rows too.
    CZyrDatabase* database = rows.GetDatabase();
    database->SetSqlTable(rows.GetTableName());
    database->SetSqlWhere(condition);
    if (!database->DeleteWithHistory(QStringLiteral("gKpTab"))) {
        ZyrShowMessage(EZyrMessage::Warning, database->GetSqlError());
        return false;
    }
    // A form need not have set all three lists; the missing ones are passed over.
    for (QWidget* list : {m_catalogue.m_pColList, m_catalogue.m_pFilterList, m_catalogue.m_pSortList}) {
        if (list)
            ZyrSendCommand(list, kCmdReload);
    }
    return true;
}
