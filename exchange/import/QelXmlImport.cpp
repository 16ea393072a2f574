/*
 * Adapts the general XML import to this product's tables: it recognises the kind of transfer by
 * the GUID from the file's header, turns away tables and rows that must not arrive, and rewrites
 * values before a row is written. The base importer drives it through overridden hooks, which run
 * the base rule and add their own. State gathered as rows pass by links the hooks: the nodes found
 * in the file, the kind of each document by its key, and the counters for the closing statistics.
 * Documents have to come before their items, because an item may take its direction from the
 * remembered kind.
 */
#include "exchange/import/QelXmlImport.h"

#include "codelists/RsObr.h"
#include "exchange/QelExportIdentity.h"
#include "exchange/ZyrTransferStep.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsSitPar.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/RsUziv.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <QStringList>

namespace {

const QString kNodes = QStringLiteral("Uzle");
const QString kResources = QStringLiteral("AnZdroje");
// The outputs of the network analysis travel only with a whole database.
const QStringList kAnalysisOutputs = {
    QStringLiteral("AnVystHrany"), QStringLiteral("AnVystPrj"),    QStringLiteral("AnVystUdal"),
    QStringLiteral("AnVystVazby"), QStringLiteral("AnVystZdroje"),
};
// Tables whose rows may name a node the receiving database does not hold.
const QStringList kNodeMayBeUnknown = {
    QStringLiteral("MapAtrib"),     QStringLiteral("MapPodkl"),     QStringLiteral("MapPodklDat"),
    QStringLiteral("MapPodklSoub"), QStringLiteral("AnZdrojeSkup"), QStringLiteral("MapPodklZdroje"),
};
// Compared with the node designation from the product's parameters: MatchZukaResource does its
// work only at a node with this designation.
constexpr long kLogisticsBranch = 4;
// The value of KodTypu that a resource row must have to enter the counters of
// AfterImportRecordNoGid.
constexpr long kMeansKind = 1;

// A field the row lacks and a field that is present but empty both give an empty text. Code that
// must tell the two apart tests the pointer itself, as PrepareResource does before it adds a
// column.
QString Value(const QString* text)
{
    return text ? *text : QString();
}

// A price as plain decimal text without trailing zeros and with a leading zero before the point.
QString NormalisedPrice(QString text)
{
    // The order of the two steps does not matter for a text such as ".50": it loses the last zero
    // to become ".5" and gains the leading one, giving "0.5".
    StripTrailingZeros(text);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

// The direction of an item of a document of the kind: "1" incoming, "0" outgoing, empty for a
// transfer and an entry permit.
QString ItemDirection(long kind)
{
    // Kind 3 and any number outside 0 to 8 reach the default. The empty text is a valid answer,
    // which PrepareDocumentItem writes into the item as it stands.
    switch (kind) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
        return QStringLiteral("1");
    case 1:
    case 7:
    case 8:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

// Gives the identifier that a means resource of the own node would get on its first save.
class CNextResourceIdentifier : public CRsAnZdrojeProstr
{
public:
    using CRsAnZdrojeProstr::CRsAnZdrojeProstr;
    QString Generate()
    {
        // The identifier is formed in BeforeSave, so a new row is begun merely to run that step
        // and is cancelled afterwards; Update is never called here. An empty result means that the
        // recordset did not open or that BeforeSave refused the row.
        SetEmptyFilter();
        if (!Open())
            return QString();
        AddNew();
        const QString identifier = BeforeSave() ? m_strIdeAnZdroje : QString();
        CancelUpdate();
        Close();
        return identifier;
    }
};

// The static inside the function is built on first use, so the question can be installed from any
// other static initialiser without depending on the order of the source files. One question serves
// all importers of the process.
CQelXmlImport::NodesQuestion& InstalledNodesQuestion()
{
    static CQelXmlImport::NodesQuestion question;
    return question;
}

} // namespace

// Replaces the question for later imports too, whichever importer object runs them. An empty
// function takes the question away again.
void CQelXmlImport::SetNodesQuestion(NodesQuestion question)
{
    InstalledNodesQuestion() = std::move(question);
}

bool CQelXmlImport::AskNodesInFile(const NodesInFile& nodes, bool ownNodeInFile) const
{
    const NodesQuestion& question = InstalledNodesQuestion();
    // The test for an empty function has to come first, since calling an empty std::function
    // throws. No question counts as consent.
    return !question || question(nodes, ownNodeInFile);
}

CQelXmlImport::CQelXmlImport() = default;

CQelXmlImport::~CQelXmlImport() = default;

// One matching profile is enough. The comparison is case sensitive, so the header's GUID must be
// spelt as in the profile, and the profile's text must end with a zero because fromUtf16 gets no
// length.
bool CQelXmlImport::IsTransferType(std::initializer_list<const SQelExportIdentity*> profiles) const
{
    for (const SQelExportIdentity* profile : profiles) {
        if (QString::fromUtf16(profile->guid) == m_strGTypuPren)
            return true;
    }
    return false;
}

bool CQelXmlImport::IsTypeDataSet() const
{
    return IsTransferType({&kQelExportNoGid});
}

bool CQelXmlImport::IsTypeReportTemplates() const
{
    return IsTransferType({&kQelExportNoGidHlasSabl});
}

bool CQelXmlImport::IsTypeMapIcons() const
{
    return IsTransferType({&kQelExportNoGidMapObr});
}

bool CQelXmlImport::IsTypeAccountingItems() const
{
    return IsTransferType({&kQelExportNoGidEvidUct});
}

bool CQelXmlImport::IsTypeStockPlans() const
{
    return IsTransferType({&kQelExportNoGidEvidPlanPri, &kQelExportNoGidEvidPlanVyd});
}

bool CQelXmlImport::IsTypeZukaOrders() const
{
    return IsTransferType({&kQelExportNoGidEvidDoklNpri, &kQelExportNoGidEvidDoklVpri, &kQelExportNoGidEvidDoklPvst});
}

// Needs m_strGTypuPren from the file's header to be set already, as each of these tests compares
// with it. A type outside the list sets the flag to false, whatever it held before.
void CQelXmlImport::InitTransferType()
{
    m_bEmptyGidAllowed = IsTypeDataSet() || IsTypeAccountingItems() || IsTypeStockPlans() || IsTypeReportTemplates() ||
                         IsTypeZukaOrders() || IsTypeMapIcons();
}

void CQelXmlImport::BeforeImport()
{
    ZyrTransferStep("CQelXmlImport::BeforeImport()", [this] {
        CZyrXmlImport::BeforeImport();
        // An empty m_strGTypuPrenAllowed accepts every type. Otherwise the GUIDs must be equal;
        // the type's name serves the message alone.
        if (!m_strGTypuPrenAllowed.isEmpty() && m_strGTypuPrenAllowed != m_strGTypuPren)
            ZyrThrowTransferText(QStringLiteral("Import typu '") + m_strNazTypuPren +
                                 QStringLiteral("' není povolen!"));
        // A full restore replaces the users and their rights as a whole, which only an administrator may.
        if (GetTrust().restore && m_vecTables.contains(QStringLiteral("Uziv")) && !GetTrust().usersMayChange)
            ZyrThrowTransferText(CRsUziv::AdminsOnlyText());
    });
}

bool CQelXmlImport::MayChangeUsers() const
{
    return CRsUziv::MayAdministerUsers();
}

bool CQelXmlImport::CanImportTable(const QString& table)
{
    if (!CZyrXmlImport::CanImportTable(table))
        return false;
    // Users and their rights only where the import may change them.
    if (table == QStringLiteral("Uziv") && !GetTrust().usersMayChange) {
        // For a full restore the same lack of rights stops the whole import in BeforeImport. Here
        // just the one table is left out, and the protocol gives the reason.
        AddNumberedMessage(QStringLiteral("Tabulka '%1' nebyla importována: %2").arg(table, CRsUziv::AdminsOnlyText()));
        return false;
    }
    // Without m_bDeleteAll the analysis outputs are skipped silently, with no entry in the
    // protocol.
    return m_bDeleteAll || !kAnalysisOutputs.contains(table);
}

// Judges the row and may also change it or remember it, so a call has effects beyond its result.
// The base rule goes first, and a row it refuses is neither changed nor remembered.
bool CQelXmlImport::CanImportRecord(const QString& table, CZyrXmlRow& row)
{
    if (!CZyrXmlImport::CanImportRecord(table, row))
        return false;
    // When the versions differ, the row holding the database version gets m_strVerDb instead of
    // the file's value. The version of the file is handed over separately, in AfterImport.
    if (table == QLatin1String("ZyrSys") && m_bVersionDiffers &&
        IsRowFieldValue(QStringLiteral("nZyrSys"), QString::number(CRsZyrSys::kDatabaseVersion), row))
        SetRowFieldValue(QStringLiteral("HodnZyrSys"), m_strVerDb, row);
    if (table == kNodes && !m_bDeleteAll) {
        // Collects the nodes for the question that AfterImportTableUzle asks once the table is
        // finished. A node without a GUID is left out of the list, as it could not be compared
        // with the own node, but this does not stop its import.
        const QString guid = Value(FindRowFieldValue(QStringLiteral("gUzlu"), row));
        if (!guid.isEmpty())
            m_vecNodesInFile.emplace_back(Value(FindRowFieldValue(QStringLiteral("NazUzlu"), row)), guid);
    }
    // Belongs together with the clearing of nOsobyVojak in OnFieldValue: if these rows were let in
    // or that column were kept, the two rules would no longer agree.
    return table != QLatin1String("OsobyVojak");
}

void CQelXmlImport::OnFieldValue(const QString& table, const QString& column, QString& value)
{
    CZyrXmlImport::OnFieldValue(table, column, value);
    if (table == kNodes && !m_bDeleteAll) {
        // These three columns tell how the node came into this database, so the file's values give
        // way to the current file name, the present time and the server of this import. A full
        // restore keeps what the file says.
        if (column == QLatin1String("NazImpSoub")) {
            value = m_strFileName;
        } else if (column == QLatin1String("DatImpSoub")) {
            CZyrDateTime now;
            now.SetNow();
            value = now.Format();
        } else if (column == QLatin1String("GidImpServer")) {
            value = m_strGidImpServer;
        }
    } else if (table == QLatin1String("OrgStrukt") && column == QLatin1String("NazOrgStrukt") && value.isEmpty()) {
        // Unlike the node columns above, this replacement applies to a full restore as well.
        value = QStringLiteral("Neuvedeno");
    } else if (table == QLatin1String("Osoby") && column == QLatin1String("nOsobyVojak")) {
        // The table it refers to is never imported.
        value.clear();
    }
}

void CQelXmlImport::BeforeImportRecord(const QString& table, CZyrXmlRow& row)
{
    CZyrXmlImport::BeforeImportRecord(table, row);
    if (table == kResources) {
        // Only a full restore completes the price columns; in a partial import they stay as the
        // file gave them.
        if (m_bDeleteAll)
            PrepareResource(row);
        // Called for every resource row; the method returns at once unless the transfer type, the
        // node and the columns of the row all fit.
        MatchZukaResource(row);
    } else if (table == QLatin1String("EvidDokl")) {
        // The key is the one used inside the file, and the items name their document by the same
        // key. A row lacking the key or the kind is not stored, so its items fall back to kind 0.
        // A repeated key keeps the kind read last.
        const QString document = Value(FindRowFieldValue(QStringLiteral("nEvidDokl"), row));
        const QString kind = Value(FindRowFieldValue(QStringLiteral("KodEvidDokl"), row));
        if (!document.isEmpty() && !kind.isEmpty())
            m_mapDocKinds[CZyrRecordset::TextToLong(document)] = CZyrRecordset::TextToLong(kind);
    } else if (table == QLatin1String("EvidDoklPol")) {
        PrepareDocumentItem(row);
    } else if (table == QLatin1String("MapPodklSoub")) {
        // The region layer's name column of older files is not the one the map reads.
        if (Value(FindRowFieldValue(QStringLiteral("NazSoub"), row)).contains(QLatin1String("kraje.shp")) &&
            Value(FindRowFieldValue(QStringLiteral("NazDbfPole"), row)).contains(QLatin1String("NAME")))
            SetRowFieldValue(QStringLiteral("NazDbfPole"), QString(), row);
    } else if (table == QLatin1String("ZepoDokl")) {
        QString text = Value(FindRowFieldValue(QStringLiteral("PopZepoChyba"), row));
        // Only bare line feeds are treated: "a\nb" becomes "a b", while "a\r\nb" stays untouched.
        // Form feeds are replaced only in a text that passes this test.
        if (text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
            text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\f'), QLatin1Char(' '));
            SetRowFieldValue(QStringLiteral("PopZepoChyba"), text, row);
        }
    } else if (table == QLatin1String("SitPar")) {
        // Must happen before the row is written, so that the values from the file do not join
        // those stored here earlier.
        if (IsTypeReportTemplates())
            ClearLocalParameterValues(row);
    } else if (table == QLatin1String("Hlas")) {
        if (IsTypeReportTemplates())
            DeleteLocalTemplates(row);
    }
}

// Fills the newer price columns of a resource from the older ones, without overriding a value that
// the file gives. Example: CenJedn "12.50", CenUctCelk "25" and MnoUct "2" give "12.5" in
// CenJednPresn and CenJednZepo, "25" in CenZepoCelk and "2" in MnoZepo. CenJedn itself is not
// changed.
void CQelXmlImport::PrepareResource(CZyrXmlRow& row)
{
    const QString price = Value(FindRowFieldValue(QStringLiteral("CenJedn"), row));
    const QString total = Value(FindRowFieldValue(QStringLiteral("CenUctCelk"), row));
    const QString quantity = Value(FindRowFieldValue(QStringLiteral("MnoUct"), row));
    for (const char* column : {"CenJednPresn", "CenJednZepo", "CenZepoCelk", "MnoZepo"}) {
        // The pointer is tested and not the text, because a column that is present but empty must
        // not be added a second time.
        if (!FindRowFieldValue(QLatin1String(column), row))
            AddRowField(QLatin1String(column), QString(), row);
    }
    // The price decides for all four columns: without it the total and the quantity are not
    // carried over either.
    if (price.isEmpty())
        return;
    const QString normalised = NormalisedPrice(price);
    const auto fillEmpty = [&row](const QString& column, const QString& value) {
        if (Value(FindRowFieldValue(column, row)).isEmpty())
            SetRowFieldValue(column, value, row);
    };
    fillEmpty(QStringLiteral("CenJednPresn"), normalised);
    fillEmpty(QStringLiteral("CenJednZepo"), normalised);
    fillEmpty(QStringLiteral("CenZepoCelk"), total);
    fillEmpty(QStringLiteral("MnoZepo"), quantity);
}

// Translates the identifier of a resource from an order file into the one used here. The file's
// identifier is kept in IdeAnZdrojePoz, and IdeAnZdroje gets the local one. If "A1" arrives for
// the first time and "B7" is generated, the row carries B7 with A1 beside it; once it is stored, a
// later file with A1 leads to B7 again.
void CQelXmlImport::MatchZukaResource(CZyrXmlRow& row)
{
    const CQelParam* param = QelGetParam();
    const QString* incomingText = FindRowFieldValue(QStringLiteral("IdeAnZdroje"), row);
    // Both columns must already be in the row, since none is added here. A row without one of them
    // keeps the file's identifier.
    if (!IsTypeZukaOrders() || !param || param->GetNodeDesignation() != kLogisticsBranch || !incomingText ||
        !FindRowFieldValue(QStringLiteral("IdeAnZdrojePoz"), row))
        return;
    // A copy, so that the searches below do not depend on a pointer into a row that is being
    // changed.
    const QString incoming = *incomingText;
    SetRowFieldValue(QStringLiteral("IdeAnZdrojePoz"), incoming, row);
    const auto find = [this, &incoming](const QString& column) {
        CRsAnZdrojeProstr resources(GetDatabase());
        // Searches the resources of the own node only; of several matches the first one read
        // counts. A recordset that does not open gives an empty text, just like no match, and the
        // next way is tried.
        resources.SetFilter(SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1String(" = "), m_nUzluOwn) +
                            QStringLiteral(" AND AnZdroje.") + column + QStringLiteral(" = ") +
                            SqlTextLiteral(incoming));
        QString found;
        if (resources.Open()) {
            if (!resources.IsEOF())
                found = resources.m_strIdeAnZdroje;
            resources.Close();
        }
        return found;
    };
    // The order matters: a resource already linked to the incoming identifier wins over one that
    // merely has the same text as its own identifier.
    QString local = find(QStringLiteral("IdeAnZdrojePoz"));
    if (local.isEmpty())
        local = find(QStringLiteral("IdeAnZdroje"));
    // Reached when neither search found a resource, so the row will stand for a new one.
    if (local.isEmpty())
        local = CNextResourceIdentifier(GetDatabase()).Generate();
    SetRowFieldValue(QStringLiteral("IdeAnZdroje"), local, row);
}

void CQelXmlImport::PrepareDocumentItem(CZyrXmlRow& row)
{
    // The column is added before anything else, so that an item leaves this method with a Znam
    // field even when no direction can be derived.
    if (!FindRowFieldValue(QStringLiteral("Znam"), row))
        AddRowField(QStringLiteral("Znam"), QString(), row);
    const QString document = Value(FindRowFieldValue(QStringLiteral("nEvidDokl"), row));
    // A direction stated in the file is never overridden.
    if (!Value(FindRowFieldValue(QStringLiteral("Znam"), row)).isEmpty() || document.isEmpty())
        return;
    // A document not delivered earlier in this import counts as a receipt.
    const auto kind = m_mapDocKinds.find(CZyrRecordset::TextToLong(document));
    // If document 12 was stored with kind 1, its item gets "0". A document missing from the map is
    // taken as kind 0 and gives "1", and kind 3 gives an empty text.
    SetRowFieldValue(QStringLiteral("Znam"), ItemDirection(kind == m_mapDocKinds.end() ? 0 : kind->second), row);
}

// Empties the list of values of a parameter that exists here under the same name. The parameter is
// found by name within the own node, and its local key then selects the values.
void CQelXmlImport::ClearLocalParameterValues(const CZyrXmlRow& row)
{
    const QString name = Value(FindRowFieldValue(QStringLiteral("NazSitPar"), row));
    if (name.isEmpty())
        return;
    CRsSitPar parameter(GetDatabase());
    parameter.SetFilter(SqlKeyTerm(QStringLiteral("SitPar.nUzlu"), QLatin1String(" = "), m_nUzluOwn) +
                        QStringLiteral(" AND SitPar.NazSitPar = ") + SqlTextLiteral(name));
    if (!parameter.Open())
        return;
    // Key 0 stands for a parameter not present here, in which case there is nothing to delete. The
    // recordset is closed before the deletion starts.
    const long key = parameter.IsEOF() ? 0 : parameter.m_nSitPar;
    parameter.Close();
    if (key == 0)
        return;
    // The allowed values then come from the file alone.
    CZyrDatabase* database = GetDatabase();
    database->SetSqlTable(CZyrRecordset(database).GetTableName(QStringLiteral("SitParHodn")));
    // The condition is held by the database object until the statement runs, so it must be set
    // before SqlDelete; it limits the deletion to this one parameter.
    database->SetSqlWhere(SqlKeyTerm(QStringLiteral("nSitPar"), QLatin1String(" = "), key));
    database->SqlDelete();
}

// Makes room for a template from the file by deleting its local counterparts. Name and identifier
// are alternatives, so one row can remove two templates: one with the same name and another with
// the same identifier.
void CQelXmlImport::DeleteLocalTemplates(const CZyrXmlRow& row)
{
    const QString name = Value(FindRowFieldValue(QStringLiteral("NazHlas"), row));
    const QString identifier = Value(FindRowFieldValue(QStringLiteral("IdeHlas"), row));
    QStringList alternatives;
    if (!name.isEmpty())
        alternatives << QStringLiteral("Hlas.NazHlas = ") + SqlTextLiteral(name);
    if (!identifier.isEmpty())
        alternatives << QStringLiteral("Hlas.IdeHlas = ") + SqlTextLiteral(identifier);
    // With neither text the filter would end in empty brackets, which is not valid SQL.
    if (alternatives.isEmpty())
        return;
    // The keys are gathered first and the recordset is closed, so no deletion runs while the rows
    // are still being read.
    std::vector<long> keys;
    {
        CRsHlas templates(GetDatabase());
        // Templates with nUdal filled are left alone. The brackets around the alternatives are
        // needed because AND binds tighter than OR; without them the identifier alone would match
        // templates of other nodes.
        templates.SetFilter(SqlKeyTerm(QStringLiteral("Hlas.nUzlu"), QLatin1String(" = "), m_nUzluOwn) +
                            QStringLiteral(" AND Hlas.nUdal IS NULL AND (") +
                            alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
        if (!templates.Open())
            return;
        for (; !templates.IsEOF(); templates.MoveNextRow())
            keys.push_back(templates.m_nHlas);
        templates.Close();
    }
    // What the importer remembers about rows could name templates that are about to go, so it is
    // dropped before the first deletion.
    if (!keys.empty())
        ForgetKnownRows();
    for (const long key : keys) {
        // The deletion is given the transaction of the import. A failure throws, so the import
        // does not go on with an old template beside the new one.
        CZyrTransactionDelete deletion(ZyrRecordsetClassOf<CRsHlas>(), key, m_pTransaction);
        deletion.SetQuiet();
        if (!deletion.Execute())
            ZyrThrowTransferText(deletion.GetErrorText());
    }
}

bool CQelXmlImport::IsFkNullAllowed(const QString& table, const QString& referencedTable)
{
    return CZyrXmlImport::IsFkNullAllowed(table, referencedTable) ||
           (referencedTable == kNodes && kNodeMayBeUnknown.contains(table));
}

void CQelXmlImport::AfterImportRecordNoGid(int status, int reason, const QString& table, const QString& guid)
{
    CZyrXmlImport::AfterImportRecordNoGid(status, reason, table, guid);
    // The type is read from the importer's current row, since the hook receives no row of its own.
    if (!IsTypeAccountingItems() || table != kResources ||
        CZyrRecordset::TextToLong(Value(FindCurrentRowFieldValue(QStringLiteral("KodTypu")))) != kMeansKind)
        return;
    switch (status) {
    case 0:
        ++m_nZdrojeInserted;
        break;
    case 1:
        ++m_nZdrojeUpdated;
        break;
    case 2:
        ++m_nZdrojeRefused;
        AddEmptyLine();
        AddNumberedMessage(QStringLiteral("Nebyl vložen zdroj věcného prostředku '") +
                           Value(FindCurrentRowFieldValue(QStringLiteral("IdeAnZdroje"))) + QStringLiteral("', '") +
                           Value(FindCurrentRowFieldValue(QStringLiteral("NazAnZdroje"))) + QStringLiteral("'. "));
        AppendMessage(GetRefusalText(reason));
        break;
    default:
        break;
    }
    // Counts a status beyond 0 to 2 as well, so the total may exceed the sum of inserted, updated
    // and refused.
    ++m_nZdrojeTotal;
}

void CQelXmlImport::OnFkPermission(const QString& table, const QString& referencedTable, const CZyrXmlRow& row,
                                   long localKey, CZyrRecordset& recordset, bool exists, bool allowed)
{
    CZyrXmlImport::OnFkPermission(table, referencedTable, row, localKey, recordset, exists, allowed);
    // Reports only links that were allowed, and only in a transfer of accounting items.
    if (!IsTypeAccountingItems() || referencedTable != QLatin1String("Prostr") || !allowed)
        return;
    if (table != QLatin1String("ProstrPar") && table != QLatin1String("ProstrObr"))
        return;
    // The name of the row of the class with the key; empty when there is none.
    const auto nameOf = [](auto recordset, long key, auto member) {
        // The recordset is a by-value parameter and the column a member pointer, so callers can
        // pass a temporary and one lambda serves three classes.
        recordset.SetKeyFilter(key);
        QString name;
        if (recordset.Open()) {
            if (!recordset.IsEOF())
                name = recordset.*member;
            recordset.Close();
        }
        return name;
    };
    const QString means = nameOf(CRsProstr(GetDatabase()), localKey, &CRsProstr::m_strNazProstr);
    AddEmptyLine();
    if (table == QLatin1String("ProstrPar")) {
        const long type = CZyrRecordset::TextToLong(Value(FindRowFieldValue(QStringLiteral("nTypuPar"), row)));
        const QString parameter = nameOf(CRsTypy(GetDatabase()), type, &CRsTypy::m_strNazTypu);
        // The numeric value takes precedence; the text value is read only when HodnParNum is
        // absent or empty.
        QString value = Value(FindRowFieldValue(QStringLiteral("HodnParNum"), row));
        if (!value.isEmpty()) {
            CZyrNumber number(3);
            number.SetText(value);
            value = number.Format(true);
        } else {
            value = Value(FindRowFieldValue(QStringLiteral("HodnParText"), row));
        }
        AddNumberedMessage(QStringLiteral("Pro prostředek '") + means + QStringLiteral("' byl přidán parametr '") +
                           parameter + QStringLiteral("' s hodnotou '") + value + QStringLiteral("'."));
    } else {
        const long picture = CZyrRecordset::TextToLong(Value(FindRowFieldValue(QStringLiteral("nObr"), row)));
        AddNumberedMessage(QStringLiteral("Pro prostředek '") + means +
                           QStringLiteral("' byl do dalších obrázků přidán obrázek '") +
                           nameOf(CRsObr(GetDatabase()), picture, &CRsObr::m_strNazObr) + QStringLiteral("'."));
    }
}

void CQelXmlImport::WriteStatistics()
{
    CZyrXmlImport::WriteStatistics();
    if (!IsTypeAccountingItems())
        return;
    AddEmptyLine();
    AddMessage(QStringLiteral("Celkový počet záznamů zdrojů prostředků:\t\t") + QString::number(m_nZdrojeTotal));
    AddMessage(QStringLiteral("Počet vložených záznamů zdrojů prostředků:\t\t") + QString::number(m_nZdrojeInserted));
    // The line on updates appears only when there were some; the other three are written even with
    // a count of zero.
    if (m_nZdrojeUpdated > 0)
        AddMessage(QStringLiteral("Počet aktualizovaných záznamů zdrojů prostředků:\t") +
                   QString::number(m_nZdrojeUpdated));
    AddMessage(QStringLiteral("Počet odmítnutých záznamů zdrojů prostředků:\t") + QString::number(m_nZdrojeRefused));
}

void CQelXmlImport::AfterImport()
{
    CZyrXmlImport::AfterImport();
    if (!m_bVersionDiffers)
        return;
    // The database counts as not seeded: the next start seeds it again, converting from the
    // version the file came with.
    CRsZyrSys(GetDatabase()).SetValue(CRsZyrSys::kInitialised, QStringLiteral("N"));
    GetDatabase()->SetImportedDbVersion(m_strFileVerDb);
    // The application may hold a database object other than the one imported into, and then both
    // must learn the version. The comparison avoids setting it twice on the same object.
    if (CZyrDatabase* application = ZyrAppDatabase(); application && application != GetDatabase())
        application->SetImportedDbVersion(m_strFileVerDb);
}
