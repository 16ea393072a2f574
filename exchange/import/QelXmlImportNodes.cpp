/*
 * Handles the work around whole tables and the deletions an import asks for. Once a table is
 * written, control passes to the method for that table: the nodes raise the question whether to go
 * on, while users, stores, inventory groups and item links are corrected after a full restore. The
 * password hashes span two steps, being read before the database is emptied and written back after
 * the users have arrived. A deletion enters through CanDeleteRecord, which either deals with the
 * row itself or leaves it to the base importer. Failed deletions run through RunDeletion are noted
 * and the import continues, whereas a failure to read or correct a table is thrown.
 */
#include "exchange/ZyrTransferStep.h"
#include "exchange/import/QelXmlImport.h"
#include "exchange/import/QelXmlImportStep.h"
#include "exchange/nodes/TrDelUzel.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/transaction/ZyrTransactionDelTree.h"
#include "framework/platform/db/Recordset.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/structure/TrDelAnPrj.h"
#include "measures/structure/TrDelHrany.h"
#include "plan/RsKpObj.h"
#include "product/core/RsUziv.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

namespace {

const QString kOpenFailure = QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !");
// Rows requested in one fetch of the item links. The reading loop follows the number of rows
// really fetched, so another value changes the number of fetches and not the result.
constexpr long kLinkRowset = 500;
constexpr int kQuantityDecimals = 5;

// The keys of the recordset's rows whose symbol is still empty, in the order they are read.
template <class Recordset> std::vector<long> KeysWithoutSymbol(Recordset& recordset, long Recordset::*key)
{
    // The keys are complete and the recordset is closed before any symbol is written, because
    // SaveSymbol opens the same recordset again for a single row.
    std::vector<long> keys;
    if (!recordset.Open())
        ZyrThrowTransferText(kOpenFailure.arg(recordset.GetDefaultSQL()));
    for (; !recordset.IsEOF(); recordset.MoveNextRow()) {
        if (recordset.m_strSymZdroje.isEmpty())
            keys.push_back(recordset.*key);
    }
    recordset.Close();
    return keys;
}

// Gives the row of the key the symbol.
template <class Recordset> void SaveSymbol(Recordset& recordset, long key, const QString& symbol)
{
    // Reuses the caller's recordset, which therefore has to be closed at this point.
    recordset.SetKeyFilter(key);
    if (!recordset.Open())
        ZyrThrowTransferText(kOpenFailure.arg(recordset.GetDefaultSQL()));
    // A row that has gone since its key was read is passed over without an error.
    if (!recordset.IsEOF()) {
        recordset.Edit();
        recordset.m_strSymZdroje = symbol;
        recordset.Update();
    }
    recordset.Close();
}

} // namespace

void CQelXmlImport::BeforeImportTable(const QString& table)
{
    CZyrXmlImport::BeforeImportTable(table);
    // Empties the list before the first node row, so the question names the nodes of this table
    // alone. CanImportRecord fills it again under the same condition.
    if (table == QLatin1String("Uzle") && !m_bDeleteAll)
        m_vecNodesInFile.clear();
}

void CQelXmlImport::AfterImportTable(const QString& table)
{
    QelImportStep("CQelXmlImport::AfterImportTable(...)", kQelPassLogicAndDb, [&] {
        // The base step comes first; after it at most one of the branches runs, and a table
        // without a branch needs nothing more.
        CZyrXmlImport::AfterImportTable(table);
        if (table == QLatin1String("Uzle"))
            AfterImportTableUzle();
        else if (table == QLatin1String("EvidSklady"))
            AfterImportTableEvidSklady();
        else if (table == QLatin1String("EvidInventSkup"))
            AfterImportTableEvidInventSkup();
        else if (table == QLatin1String("EvidDoklPolVaz"))
            AfterImportTableEvidDoklPolVaz();
        else if (table == QLatin1String("Uziv"))
            AfterImportTableUziv();
    });
}

void CQelXmlImport::AfterImportTableUzle()
{
    QelImportStep("CQelXmlImport::AfterImportTableUzle()", kQelPassLogicAndDb, [this] {
        // A full restore replaces everything and a command line run goes on without a question, so
        // neither reaches the dialog. An empty list means that no node with a GUID was found.
        if (m_bDeleteAll || IsCommandLineRun() || m_vecNodesInFile.empty())
            return;
        bool own = false;
        QStringList nodes;
        for (const auto& [name, guid] : m_vecNodesInFile) {
            // Stays true once one of the nodes has matched, wherever in the file the own node
            // stands.
            own = own || IsSameNodeGuid(guid, m_strGidUzluOwn);
            nodes << name + QStringLiteral(" (") + guid + QLatin1Char(')');
        }
        // Unattended, the import goes on as on the command line; the log says which nodes it took.
        if (IsUnattended()) {
            ZyrAnswerUnattended(QStringLiteral("Seznam uzlů nalezených v přenosovém souboru: %1\n"
                                               "Přejete si provést import výše uvedených uzlů ?")
                                        .arg(nodes.join(QStringLiteral(", "))) +
                                    (own ? QStringLiteral("\nPozor, nepřehlédněte, že přenosový soubor obsahuje "
                                                          "Váš vlastní uzel !")
                                         : QString()),
                                EZyrButtons::YesNo, EZyrAnswer::Yes);
            return;
        }
        // The rows are written already: the answer decides whether the import is kept.
        if (!AskNodesInFile(m_vecNodesInFile, own))
            ZyrThrowTransferCancel(QString());
    });
}

void CQelXmlImport::DeleteAllTables()
{
    QelImportStep("CQelXmlImport::DeleteAllTables()", kQelPassNothing, [this] {
        // Hashes from an earlier run of the same importer must not find their way into this
        // restore.
        m_mapKeptHashes.clear();
        // The hashes are needed only if the file brings users, and they can be read only if the
        // product has registered the table.
        if (m_vecTables.contains(QStringLiteral("Uziv")) && GetDatabase()->FindRecordsetClass(QStringLiteral("Uziv"))) {
            CRsUziv users(GetDatabase());
            // Throwing here stops the restore while the tables are still filled. Going on would
            // empty the users without having kept their hashes.
            if (!users.Open())
                ZyrThrowTransferText(kOpenFailure.arg(users.GetDefaultSQL()));
            for (; !users.IsEOF(); users.MoveNextRow()) {
                // Kept by GUID and not by numeric key, because AfterImportTableUziv has to find
                // the user again among the rows from the file. A user without a GUID or without a
                // hash has nothing to carry over.
                if (!users.m_gUziv.isEmpty() && !users.m_strHesloUziv.isEmpty())
                    m_mapKeptHashes[users.m_gUziv] = users.m_strHesloUziv;
            }
            users.Close();
        }
        // Has to come last: after this call the old users can no longer be read.
        CZyrXmlImport::DeleteAllTables();
    });
}

void CQelXmlImport::AfterImportTableUziv()
{
    ZyrTransferStep("CQelXmlImport::AfterImportTableUziv()", [this] {
        // Only DeleteAllTables fills the map, so a partial import has nothing to put back.
        if (!m_bDeleteAll)
            return;
        CZyrDatabase* database = GetDatabase();
        const QString table = CZyrRecordset(database).GetTableName(QStringLiteral("Uziv"));
        for (const auto& [guid, hash] : m_mapKeptHashes) {
            // Table and condition are set anew for each user, so every update states its full
            // target. Example: if the map holds users A and B and the file brings only A, A gets
            // the old hash back and the update for B meets no row.
            database->SetSqlTable(table);
            database->SetSqlWhere(QStringLiteral("gUziv = ") + SqlTextLiteral(guid));
            // A user the file no longer holds is passed over.
            if (!database->SqlUpdate(QStringLiteral("HesloUziv = ") + SqlTextLiteral(hash)))
                ZyrThrowTransferText(database->GetSqlError());
        }
    });
}

void CQelXmlImport::AfterImportTableEvidSklady()
{
    ZyrTransferStep("CQelXmlImport::AfterImportTableEvidSklady()", [this] {
        if (!m_bDeleteAll)
            return;
        CRsEvidSklady stores(GetDatabase());
        // Only stores of the own node receive a symbol; those of other nodes stay as the file
        // brought them.
        stores.SetFilter(SqlKeyTerm(QStringLiteral("EvidSklady.nUzlu"), QLatin1String(" = "), m_nUzluOwn));
        // The list of keys is built once, before the loop body runs for the first time, so
        // reopening the recordset in SaveSymbol does not disturb the loop.
        for (const long key : KeysWithoutSymbol(stores, &CRsEvidSklady::m_nEvidSkladu)) {
            // Afresh for each store, so that the stores given one before count.
            const QString symbol = stores.GetNextSymbol();
            // When no next symbol is available, the store simply remains without one.
            if (!symbol.isEmpty())
                SaveSymbol(stores, key, symbol);
        }
    });
}

void CQelXmlImport::AfterImportTableEvidInventSkup()
{
    ZyrTransferStep("CQelXmlImport::AfterImportTableEvidInventSkup()", [this] {
        if (!m_bDeleteAll)
            return;
        CRsEvidInventSkup groups(GetDatabase());
        groups.SetFilter(SqlKeyTerm(QStringLiteral("EvidInventSkup.nUzlu"), QLatin1String(" = "), m_nUzluOwn));
        // The symbol depends on the accounting group of the row, so that value is read along with
        // the key; KeysWithoutSymbol returns keys alone and would not do.
        std::vector<std::pair<long, long>> pending;
        if (!groups.Open())
            ZyrThrowTransferText(kOpenFailure.arg(groups.GetDefaultSQL()));
        for (; !groups.IsEOF(); groups.MoveNextRow()) {
            if (groups.m_strSymZdroje.isEmpty())
                pending.emplace_back(groups.m_nEvidInventSkup, groups.m_nKodUctSkup);
        }
        groups.Close();
        for (const auto& [key, accountingGroup] : pending) {
            // Asked for by accounting group and not taken from a running sequence as for the
            // stores. A group for which no symbol comes back is left empty.
            const QString symbol = CRsEvidInventSkup::GetGroupSymbol(accountingGroup);
            if (!symbol.isEmpty())
                SaveSymbol(groups, key, symbol);
        }
    });
}

// After a full restore, brings the quantity of the item at the target end of a link into line with
// the source item. A source of 5 with a target of 3, or with an empty target, makes the target 5;
// equal quantities cause no update.
void CQelXmlImport::AfterImportTableEvidDoklPolVaz()
{
    ZyrTransferStep("CQelXmlImport::AfterImportTableEvidDoklPolVaz()", [this] {
        CZyrDatabase* database = GetDatabase();
        // The stock module registers the item tables; a product without it has nothing to fix.
        if (!m_bDeleteAll || !database->FindRecordsetClass(QStringLiteral("EvidDoklPolVaz")) ||
            !database->FindRecordsetClass(QStringLiteral("EvidDoklPol")))
            return;
        const CZyrRecordset naming(database);
        const QString items = naming.GetTableName(QStringLiteral("EvidDoklPol"));
        // Holds the key of a target item and the quantity it is to receive. The updates wait until
        // the query has been read to its end.
        std::vector<std::pair<long, QString>> targets;
        {
            CRecordset links(database);
            links.SetRowsetSize(kLinkRowset);
            // The item table is joined twice, once as the source and once as the target of the
            // link. The separate IS NULL test is needed because a comparison with NULL is never
            // true in SQL, so an empty target would otherwise be missed.
            links.Open(
                CRecordset::snapshot,
                QStringLiteral("SELECT EvidDoklPolOd.Mno, EvidDoklPolDo.Mno, EvidDoklPolDo.nEvidDoklPol FROM ") +
                    naming.GetTableName(QStringLiteral("EvidDoklPolVaz")) + QStringLiteral(" EvidDoklPolVaz JOIN ") +
                    items +
                    QStringLiteral(" EvidDoklPolOd ON EvidDoklPolOd.nEvidDoklPol = EvidDoklPolVaz.nEvidDoklPolOd "
                                   "JOIN ") +
                    items +
                    QStringLiteral(" EvidDoklPolDo ON EvidDoklPolDo.nEvidDoklPol = EvidDoklPolVaz.nEvidDoklPolDo "
                                   "WHERE ") +
                    SqlKeyTerm(QStringLiteral("EvidDoklPolVaz.nUzlu"), QLatin1String(" = "), m_nUzluOwn) +
                    QStringLiteral(" AND (EvidDoklPolDo.Mno IS NULL OR EvidDoklPolOd.Mno <> EvidDoklPolDo.Mno)"),
                CRecordset::readOnly | CRecordset::useMultiRowFetch);
            // With multi-row fetching, MoveNext brings the next block and not the next row, so the
            // inner loop must use up all fetched rows first. The last block may hold fewer rows
            // than were requested.
            while (!links.IsEOF()) {
                for (long row = 0; row < links.GetRowsFetched(); ++row) {
                    // The query lets through a link where both quantities are empty; the test for
                    // an empty source drops it here. Trimming keeps padding from making two equal
                    // quantities look different.
                    const QString source = links.RowsetText(row, 0).trimmed();
                    if (!source.isEmpty() && source != links.RowsetText(row, 1).trimmed())
                        targets.emplace_back(CZyrRecordset::TextToLong(links.RowsetText(row, 2)), source);
                }
                links.MoveNext();
            }
        }
        // The recordset of links has gone out of scope by now, so the updates do not run while the
        // same item rows are being read.
        for (const auto& [item, source] : targets) {
            CZyrNumber quantity(kQuantityDecimals);
            // The quantity passes through a number with the fixed count of decimals, so it is that
            // number's text which is stored and not the text as fetched.
            quantity.SetText(source);
            database->SetSqlTable(items);
            database->SetSqlWhere(SqlKeyTerm(QStringLiteral("nEvidDoklPol"), QLatin1String(" = "), item));
            // An item that is not there any more is passed over.
            if (!database->SqlUpdate(QStringLiteral("Mno = ") + SqlTextLiteral(quantity.GetText())))
                ZyrThrowTransferText(database->GetSqlError());
        }
    });
}

void CQelXmlImport::DeleteNode(const QString& nodeGuid)
{
    QelImportStep("CQelXmlImport::DeleteNode(...)", kQelPassNothing, [&] {
        // A whole node is about to disappear, so anything the importer remembers about its rows
        // would no longer hold.
        ForgetKnownRows();
        CTrDelUzel deletion(nodeGuid, m_pTransaction);
        // An import that may insert nodes can meet one that is not here yet, so its absence is no
        // error. Where nodes are not inserted, a missing node counts as a failure.
        deletion.SetMissingIsError(!m_bInsertNodes);
        // The deletion neither asks nor reports by itself; the outcome is taken from its result
        // and error text. A false result without a text does not stop the import.
        deletion.SetAsk(false);
        deletion.SetQuiet();
        // Rows of a node whose old data stayed would stand beside them under the same GUIDs.
        if (!deletion.Execute() && !deletion.GetErrorText().isEmpty())
            ZyrThrowTransferText(deletion.GetErrorText());
    });
}

// True hands the row to the base importer for deletion. False tells it to leave the row alone,
// either because the deletion was refused or because it has been dealt with here, whether it
// succeeded, failed or found no row.
bool CQelXmlImport::CanDeleteRecord(const QString& table, const QString& guidColumn, const QString& guid)
{
    return QelImportStep("CQelXmlImport::CanDeleteRecord(...)", kQelPassDb, [&] {
        if (!CZyrXmlImport::CanDeleteRecord(table, guidColumn, guid))
            return false;
        // The base rule may allow the deletion, but users still need the right to change them. The
        // refusal goes to the protocol, and the import continues.
        if (table == QLatin1String("Uziv") && !GetTrust().usersMayChange) {
            AddNumberedMessage(QStringLiteral("Záznam '%1' tabulky '%2' nebyl smazán: %3")
                                   .arg(guid, table, CRsUziv::AdminsOnlyText()));
            return false;
        }
        if (table == QLatin1String("AnHrany"))
            DeleteAnHrany(table, guidColumn, guid);
        else if (table == QLatin1String("AnPrj"))
            DeleteAnPrj(table, guidColumn, guid);
        else if (table == QLatin1String("AnPrjStru"))
            DeleteAnPrjStru(table, guidColumn, guid);
        else if (table == QLatin1String("OrgStrukt"))
            DeleteTree(table, guidColumn, guid, QStringLiteral("nOrgStrukt"), ZyrRecordsetClassOf<CRsOrgStrukt>());
        else if (table == QLatin1String("KpObj"))
            DeleteTree(table, guidColumn, guid, QStringLiteral("nKpObj"), ZyrRecordsetClassOf<CRsKpObj>());
        else {
            // The plan outputs of a resource go first; the framework then deletes the resource.
            if (table == QLatin1String("AnZdroje"))
                DeleteVystAnZdroje(table, guidColumn, guid);
            // The base importer counts on finding the row still there, which is why this is the
            // one branch that returns true.
            return true;
        }
        return false;
    });
}

long CQelXmlImport::GetPkForGid(const QString& table, const QString& keyColumn, const QString& guidColumn,
                                const QString& guid)
{
    return QelImportStep("CQelXmlImport::GetPkForGid(...)", kQelPassNothing, [&] {
        // The recordset is created on first use and kept for later lookups, as a deletion log may
        // ask for many keys.
        if (!m_pGidLookupSet)
            m_pGidLookupSet = std::make_unique<CZyrRecordset>(GetDatabase());
        CZyrRecordset& lookup = *m_pGidLookupSet;
        // The same object serves different tables, so table, column and filter are all set again
        // for each lookup and nothing from the previous one remains.
        lookup.SetDefaultSQL(table);
        lookup.SetMultiFetch(1, keyColumn);
        lookup.SetSelectListOnly(true);
        lookup.SetFilter(guidColumn + QStringLiteral(" = ") + SqlTextLiteral(guid));
        if (!lookup.Open())
            ZyrThrowTransferText(kOpenFailure.arg(table));
        // Zero doubles as the sign for no row. The callers take it as nothing to delete and return
        // without counting or reporting anything.
        const long key = lookup.IsEOF() ? 0 : CZyrRecordset::TextToLong(lookup.GetFieldText(1, true, true));
        lookup.Close();
        return key;
    });
}

void CQelXmlImport::KeepFailedDeletion(const QString& table, const QString& guid, const QString& error)
{
    // Records the failure without throwing, so the remaining deletions are still tried. The flag
    // stays set for the rest of the import as far as these methods go.
    m_bDeletionFailed = true;
    AddMessage(QStringLiteral("Záznam '%1' tabulky '%2' se nepodařilo smazat: %3").arg(guid, table, error));
}

void CQelXmlImport::RunDeletion(CZyrTransaction& deletion, const QString& table, const QString& guid)
{
    // Must precede Execute. Any false result counts as a failure here, even one without an error
    // text, which DeleteAnPrjStru treats differently.
    deletion.SetQuiet();
    if (deletion.Execute())
        ++m_nDeleted;
    else
        KeepFailedDeletion(table, guid, deletion.GetErrorText());
}

void CQelXmlImport::DeleteAnHrany(const QString& table, const QString& guidColumn, const QString& guid)
{
    QelImportStep("CQelXmlImport::DeleteAnHrany(...)", kQelPassNothing, [&] {
        const long edge = GetPkForGid(table, QStringLiteral("nAnHrany"), guidColumn, guid);
        if (edge == 0)
            return;
        CTrDelHrany deletion(m_pTransaction);
        // The edge has to be set before RunDeletion, which executes the transaction at once.
        deletion.SetEdge(edge);
        RunDeletion(deletion, table, guid);
    });
}

void CQelXmlImport::DeleteAnPrj(const QString& table, const QString& guidColumn, const QString& guid)
{
    QelImportStep("CQelXmlImport::DeleteAnPrj(...)", kQelPassNothing, [&] {
        const long project = GetPkForGid(table, QStringLiteral("nAnPrj"), guidColumn, guid);
        if (project == 0)
            return;
        CTrDelAnPrj deletion(ZyrRecordsetClassOf<CRsAnPrj>(), project, m_pTransaction);
        // This permission also has to be given before RunDeletion starts the transaction.
        deletion.SetForeignRowAllowed();
        RunDeletion(deletion, table, guid);
    });
}

// Deletes a project through its links in the structure. The GUID leads to a structure row and from
// there to the project's key; after that, all links of this project are handled and not just the
// row with the GUID.
void CQelXmlImport::DeleteAnPrjStru(const QString& table, const QString& guidColumn, const QString& guid)
{
    QelImportStep("CQelXmlImport::DeleteAnPrjStru(...)", kQelPassNothing, [&] {
        const long project = GetPkForGid(table, QStringLiteral("nAnPrj"), guidColumn, guid);
        if (project == 0)
            return;
        // Parent and order of each link are copied out and the recordset is closed, because the
        // deletions below change the very rows it would be reading.
        std::vector<std::pair<long, long>> places;
        {
            CRsAnPrjStru structure(GetDatabase());
            structure.SetFilter(SqlKeyTerm(QStringLiteral("AnPrjStru.nAnPrj"), QLatin1String(" = "), project));
            if (!structure.Open())
                ZyrThrowTransferText(kOpenFailure.arg(structure.GetDefaultSQL()));
            for (; !structure.IsEOF(); structure.MoveNextRow())
                places.emplace_back(structure.m_nAnPrjVys, structure.m_nPorPrjStru);
            structure.Close();
        }
        bool failed = false;
        for (const auto& [parent, order] : places) {
            CTrDelAnPrj deletion(ZyrRecordsetClassOf<CRsAnPrj>(), project, parent, order, m_pTransaction);
            deletion.SetForeignRowAllowed();
            deletion.SetQuiet();
            // A project linked twice is gone with its first link; a later link finds no row.
            if (!deletion.Execute() && !deletion.GetErrorText().isEmpty()) {
                // The loop goes on after a failure, so the other links are still tried and each
                // failure gets its own message.
                failed = true;
                KeepFailedDeletion(table, guid, deletion.GetErrorText());
            }
        }
        // One entry of the deletion log counts once: three links deleted without a failure add 1,
        // one failure among them adds nothing, and a project without links adds nothing.
        if (!failed && !places.empty())
            ++m_nDeleted;
    });
}

void CQelXmlImport::DeleteVystAnZdroje(const QString& table, const QString& guidColumn, const QString& guid)
{
    QelImportStep("CQelXmlImport::DeleteVystAnZdroje(...)", kQelPassNothing, [&] {
        // The key can be looked up only while the resource still exists, so this has to run before
        // the base importer deletes it.
        const long resource = GetPkForGid(table, QStringLiteral("nAnZdroje"), guidColumn, guid);
        if (resource == 0)
            return;
        CZyrDatabase* database = GetDatabase();
        const CZyrRecordset naming(database);
        // Both tables refer to the resource through nAnZdroje, so one condition serves them. These
        // rows are not counted in m_nDeleted.
        for (const char* output : {"AnVystUdal", "AnVystZdroje"}) {
            database->SetSqlTable(naming.GetTableName(QLatin1String(output)));
            database->SetSqlWhere(SqlKeyTerm(QStringLiteral("nAnZdroje"), QLatin1String(" = "), resource));
            database->SqlDelete();
        }
    });
}

void CQelXmlImport::DeleteTree(const QString& table, const QString& guidColumn, const QString& guid,
                               const QString& keyColumn, const CZyrRecordsetClass* recordsetClass)
{
    QelImportStep("CQelXmlImport::DeleteTree(...)", kQelPassNothing, [&] {
        const long root = GetPkForGid(table, keyColumn, guidColumn, guid);
        if (root == 0)
            return;
        // The recordset class and the root's key determine which tree is deleted. Since one
        // transaction covers it, the log entry counts once, however many rows lie below the root.
        CZyrTransactionDelTree deletion(recordsetClass, root, m_pTransaction);
        RunDeletion(deletion, table, guid);
    });
}
