/*
 * Asks for a node and a period of change, counts per table the rows changed within them and opens
 * the result as an RTF protocol. DoPrepare takes the choice from the wizard and tries the protocol
 * file; Exec then works node by node. For each node SetNodeFilter builds the condition and the
 * header texts, AddNodeHeader and CheckNode add to the shared m_body, and FillTables renews
 * m_tables before the next node. OpenMessages writes the title and the whole body once, after the
 * last node.
 */
#include "stock/checks/TrUpdateCheck.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrRtfFile.h"
#include "stock/checks/CheckNodes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr int kTitleSize = 26;
const QString kAllNodes = QStringLiteral("*");

// The factory lives in a function-local static, made at first use, so SetSheetFactory works
// however early it is called. It is shared by the whole program, not kept per transaction.
CTrUpdateCheck::SheetFactory& Factory()
{
    static CTrUpdateCheck::SheetFactory factory;
    return factory;
}

// A newParagraph of 1 is passed for lines of their own, the title and the node name; WriteEntry
// passes 0 for pieces appended inside a running entry.
CZyrMessage Bold(const QString& text, int newParagraph)
{
    CZyrMessage message(text, newParagraph);
    message.m_bBold = true;
    return message;
}

} // namespace

// Both constructors set the desktop opener but no progress factory; until SetProgressFactory is
// called, Exec returns false before it checks a node.
CTrUpdateCheck::CTrUpdateCheck() : m_fileOpener(OpenWithDesktop) {}

CTrUpdateCheck::CTrUpdateCheck(QObject* callingWindow) : CZyrTransaction(callingWindow), m_fileOpener(OpenWithDesktop)
{
}

CTrUpdateCheck::~CTrUpdateCheck() = default;

void CTrUpdateCheck::SetSheetFactory(SheetFactory factory)
{
    Factory() = std::move(factory);
}

QString CTrUpdateCheck::GetProtocolPath()
{
    return GetTempFolder() + QStringLiteral("Kontrola dat na poslední změnu.rtf");
}

bool CTrUpdateCheck::DoPrepare()
{
    // With no factory installed there is no sheet, and the command ends here just as when the user
    // leaves the wizard without finishing.
    m_pSheet = Factory() ? Factory()(GetCallingWindow()) : nullptr;
    if (!m_pSheet || !m_pSheet->Run(m_choice))
        return false;
    // A bound that was not given answers true to IsMaxDate and is kept out of the comparison, so a
    // period open at one end passes. Equal dates pass too.
    if (!m_choice.from.IsMaxDate() && !m_choice.to.IsMaxDate() && m_choice.from > m_choice.to) {
        ShowMessage(QStringLiteral("Zadané datum Od: '") + m_choice.from.FormatDate() +
                        QStringLiteral("' je větší než datum Do: '") + m_choice.to.FormatDate() + QStringLiteral("'!"),
                    EZyrMessage::Warning);
        return false;
    }
    // A protocol still open in another program is found before anything runs.
    try {
        CZyrRtfFile file(GetProtocolPath());
        file.Open();
        file.Close();
    } catch (const std::runtime_error& e) {
        ShowMessage(QString::fromUtf8(e.what()), EZyrMessage::Warning);
        return false;
    }
    return true;
}

bool CTrUpdateCheck::IsAllNodes() const
{
    return m_choice.nodeGuid == kAllNodes;
}

bool CTrUpdateCheck::Exec()
{
    std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    if (!progress)
        return false;
    progress->SetText(QStringLiteral("Probíhá příprava... "));
    progress->SetPos(0);
    try {
        const std::optional<std::vector<SCheckNode>> nodes = ReadCheckNodes(GetDatabase(), m_choice.nodeGuid);
        // The tables must be known before the progress range, which is nodes times tables: 3 nodes
        // and 40 tables make 120 steps, one for each table that CheckNode finishes.
        FillTables();
        if (!nodes)
            return false;
        progress->SetRange(0, int(nodes->size() * m_tables.size()));
        progress->SetStep(1);
        int counter = 0;
        for (const SCheckNode& node : *nodes) {
            ++counter;
            // The filter comes first: the header prints the name and dates it leaves behind, and
            // CheckNode uses its condition.
            SetNodeFilter(node.guid);
            AddNodeHeader();
            if (!CheckNode(IsAllNodes()
                               ? QStringLiteral("Uzel ") + QString::number(counter) + QStringLiteral(", tabulka: ")
                               : QStringLiteral("Tabulka: "),
                           *progress))
                return false;
            // CheckNode leaves the node's counts and its sorted order in m_tables, so the next
            // node gets a fresh list; after the last node none is needed.
            if (counter < int(nodes->size()))
                FillTables();
        }
        OpenMessages();
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba ve vytvoření kontrolního protokolu:\n") +
                        ZyrPrefixError("CTrUpdateCheck::Exec", QString::fromUtf8(e.what())));
    }
    return true;
}

// Builds m_strCondition anew from the node number and the two date bounds, each part left out when
// not given. For node 7 with both dates it asks for nUzlu = 7 and w_datupd between the dates,
// bounds included. With an empty GUID the node part is missing and m_strNodeName keeps its former
// text.
void CTrUpdateCheck::SetNodeFilter(const QString& guid)
{
    m_strCondition.clear();
    QString number;
    if (!guid.isEmpty()) {
        CRsUzle node(GetDatabase());
        node.InitializeWithoutLookups();
        node.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
        // A node row that cannot be read again leaves the condition empty and the header as it was.
        if (node.Open()) {
            // A GUID without a row in the node table is shown as all nodes; number stays empty, so
            // the condition gets no node part.
            if (node.IsEOF()) {
                m_strNodeName = QStringLiteral("Všechny uzly");
            } else {
                number = QString::number(node.m_nUzlu);
                m_strNodeName = node.m_strNazUzlu;
            }
            node.Close();
        }
    }
    if (!number.isEmpty())
        m_strCondition = QStringLiteral("nUzlu = ") + number;
    m_strFrom.clear();
    m_strTo.clear();
    if (!m_choice.from.IsMaxDate()) {
        m_strCondition = SqlAnd(m_strCondition, QStringLiteral("w_datupd>=") + m_choice.from.GetSqlDate());
        m_strFrom = m_choice.from.FormatDate();
    }
    if (!m_choice.to.IsMaxDate()) {
        m_strCondition = SqlAnd(m_strCondition, QStringLiteral("w_datupd<=") + m_choice.to.GetSqlDate());
        m_strTo = m_choice.to.FormatDate();
    }
}

void CTrUpdateCheck::AddNodeHeader()
{
    m_body.AddEmptyLine();
    if (!m_strNodeName.isEmpty())
        m_body.AddMessage(Bold(QStringLiteral("Název uzlu:\t\t") + m_strNodeName, 1));
    if (!m_strFrom.isEmpty())
        m_body.AddUncounted(QStringLiteral("Pro datum od:\t\t") + m_strFrom);
    if (!m_strTo.isEmpty())
        m_body.AddUncounted(QStringLiteral("Pro datum do:\t\t") + m_strTo);
    if (m_strFrom.isEmpty() && m_strTo.isEmpty())
        m_body.AddUncounted(QStringLiteral("Bez ohledu na datum"));
}

// Lists the tables to check. A table is left out when it is Typy or ZyrUpd, has no recordset
// class, or its class does not derive from CRsBase; the sample object is created just to test
// that.
void CTrUpdateCheck::FillTables()
{
    m_tables.clear();
    for (const CZyrRecordsetInfo& info : GetDatabase()->GetTableInfos()) {
        if (info.table == QStringLiteral("Typy") || info.table == QStringLiteral("ZyrUpd") || !info.recordsetClass)
            continue;
        const std::unique_ptr<CZyrRecordset> sample = info.recordsetClass->CreateObject(GetDatabase());
        if (!dynamic_cast<CRsBase*>(sample.get()))
            continue;
        m_tables.emplace_back(info.table, GetListViewNames(*info.recordsetClass));
    }
}

QString CTrUpdateCheck::GetListViewNames(const CZyrRecordsetClass& recordsetClass)
{
    // The flag is set before reading, so a missing shell gives an empty list once and is not asked
    // again.
    if (!m_bListViewsRead) {
        m_bListViewsRead = true;
        std::map<const CZyrRecordsetClass*, std::shared_ptr<CZyrRecordset>> made;
        const CQelShellApp* shell = QelGetShellApp();
        for (const SQelListViewCaption& view :
             shell ? shell->GetListViewCaptions() : std::vector<SQelListViewCaption>{}) {
            // Lists over the same class share one recordset; m_listViews keeps it alive after this
            // local map is gone.
            std::shared_ptr<CZyrRecordset>& rows = made[view.recordsetClass];
            if (!rows)
                rows = view.recordsetClass->CreateObject(GetDatabase());
            m_listViews.push_back({.rows = rows, .caption = view.caption});
        }
    }
    QString names;
    for (const SListView& view : m_listViews) {
        // A list counts for the table when its rows are of the table's class or one derived from
        // it. A caption shared by several lists is named once.
        if (!view.rows || !recordsetClass.IsBaseOf(*view.rows) || names.contains(view.caption))
            continue;
        if (!names.isEmpty())
            names += QStringLiteral("; ");
        names += view.caption;
    }
    return names;
}

bool CTrUpdateCheck::CheckNode(const QString& prefix, CZyrProgressCallback& progress)
{
    // m_body runs on across nodes, so the count of entries is reset here for each node.
    m_body.ResetCount();
    try {
        for (CUpdateCheck& table : m_tables) {
            table.Check(GetDatabase(), GetCondition());
            progress.SetText(prefix + table.m_strTable);
            // Cancel is looked at after each table, so a count already running is finished first.
            if (progress.TakeCancel())
                ZyrThrowUserAbort();
            progress.StepIt();
        }
        // The sort is ascending in the order CUpdateCheck defines, and reading it backwards puts
        // the greatest first. Tables without a change get no entry.
        std::sort(m_tables.begin(), m_tables.end());
        for (auto table = m_tables.rbegin(); table != m_tables.rend(); ++table) {
            if (table->m_nCount >= 1)
                WriteEntry(*table);
        }
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba v kontrole uzlu:\n") +
                        ZyrPrefixError("CTrUpdateCheck::CheckNode", QString::fromUtf8(e.what())));
    }
    return true;
}

void CTrUpdateCheck::WriteEntry(const CUpdateCheck& table)
{
    m_body.AddEmptyLine();
    m_body.AddNumbered(QStringLiteral("Tabulka '"));
    m_body.AppendMessage(Bold(table.m_strTable, 0));
    m_body.Append(QStringLiteral("': počet změn "));
    m_body.AppendMessage(Bold(QString::number(table.m_nCount), 0));
    m_body.Append(QStringLiteral(", poslední změna "));
    m_body.AppendMessage(Bold(table.m_strLastChange, 0));
    m_body.Append(QStringLiteral(", změnil "));
    m_body.AppendMessage(Bold(table.m_strChangedBy, 0));
    m_body.Append(table.m_strViewNames.isEmpty()
                      ? QStringLiteral(".")
                      : QStringLiteral(", možné zobrazení: '") + table.m_strViewNames + QStringLiteral("'."));
}

void CTrUpdateCheck::OpenMessages()
{
    // Errors leave as a runtime_error with this method's prefix; Exec catches it and adds its own
    // prefix and heading.
    try {
        CZyrDateTime today;
        today.SetToday();
        CZyrMessage title = Bold((IsAllNodes() ? QStringLiteral("Kontrola na poslední změnu pro všechny uzly ze dne:\t")
                                               : QStringLiteral("Kontrola na poslední změnu jednoho vybraného uzlu ze "
                                                                "dne:\t")) +
                                     today.FormatDate(),
                                 1);
        title.m_nFontSize = kTitleSize;
        CZyrRtfFile file(GetProtocolPath());
        file.Open();
        file.Write(title);
        file.Write(m_body);
        file.Close();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(
            ZyrPrefixError("CTrUpdateCheck::OpenMessages", QString::fromUtf8(e.what())).toStdString());
    }
    // The file is closed by now, so the opener finds the complete protocol. Its answer is not
    // looked at: a false does not fail the command.
    m_fileOpener(GetProtocolPath());
}
