/*
 * Registers two small related tables, a tree of groups and their members, and fills them with rows
 * of the own node (1) and the foreign node (2) on top of what the base fixture sets up. A test
 * then builds file bytes with File, and Run writes them to Data.xml in the test's folder and
 * imports them in one transaction. Snapshot and ExpectMessages let the test compare the database
 * and the importer's messages afterwards. The base SetUp has to succeed first, because the seed
 * rows go through its connection.
 */
#include "exchange/import/tests/ImportWriteFixture.h"

#include "exchange/testkit/ImportSteps.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/values/Cp1250.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/OpenSslTool.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Groups in a tree: the parent column refers to the table itself.
class CRsImpSkup : public CZyrDynCreate<CRsImpSkup, CRsBase>
{
public:
    explicit CRsImpSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ImpSkup"_s);
        AddKeyColumn(u"nImpSkup"_s, &m_nKey);
        AddGuidColumn(u"gImpSkup"_s, &m_gKey);
        AddColumn(u"NazSkup"_s, &m_strName, 20);
        AddColumn(u"nImpSkupNad"_s, &m_nParent);
        SetParentColumn(&m_nParent, u"nImpSkupNad"_s);
    }
    long m_nKey = 0, m_nParent = 0;
    QString m_gKey, m_strName;
};

// Members of a group.
class CRsImpClen : public CZyrDynCreate<CRsImpClen, CRsBase>
{
public:
    explicit CRsImpClen(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ImpClen"_s);
        AddKeyColumn(u"nImpClen"_s, &m_nKey);
        AddGuidColumn(u"gImpClen"_s, &m_gKey);
        AddColumn(u"JmenoClen"_s, &m_strName);
        AddColumn(u"nImpSkup"_s, &m_nGroup);
        // This lookup relates the two tables: a member's group number refers to the key of
        // ImpSkup, so an import has to translate it.
        AddLookup(&m_nGroup, u"nImpSkup"_s, std::make_unique<CRsImpSkup>(pDatabase));
    }
    long m_nKey = 0, m_nGroup = 0;
    QString m_gKey, m_strName;
};

// The lambda runs while the program's static objects are set up, so both tables are registered
// once, before the first test starts.
const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsImpSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsImpClen>());
    return true;
}();

} // namespace

void ImportWriteTest::SetUp()
{
    ImportTest::SetUp();
    // A skip or a fatal failure in the base SetUp leaves just that function, so it has to be asked
    // for here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(kRegistered);
    // Group 3 lies under group 2 and both belong to node 2; group 1 has no parent and belongs to
    // node 1. The fixed old time makes a later change of w_datupd visible.
    Exec(u"INSERT INTO ImpSkup (nImpSkup, gImpSkup, nUzlu, NazSkup, nImpSkupNad, w_datupd) VALUES "
         "(1, 'SK1', 1, 'Vlastní', NULL, {ts '2020-01-01 10:00:00'}), "
         "(2, 'SK2', 2, 'Cizí', NULL, {ts '2020-01-01 10:00:00'}), "
         "(3, 'SK3', 2, 'Cizí podřízená', 2, {ts '2020-01-01 10:00:00'})"_s);
    // The groups have to be there first: Jan refers to group 1 and Eva to group 3.
    Exec(u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, JmenoClen, nImpSkup) VALUES "
         "(1, 'C1', 1, 'Jan', 1), (2, 'C2', 2, 'Eva', 3)"_s);
    Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('GONE', 'ImpSkup', 2)"_s);
}

QByteArray ImportWriteTest::File(const QString& tables, const QString& deleted) const
{
    QByteArray file = TransferXml(tables);
    // The file is bytes by now, so the entries are encoded on their own before they replace the
    // empty element. With no entries the element stays empty.
    if (!deleted.isEmpty())
        file.replace("<nstdeletedinfo/>", "<nstdeletedinfo>" + Cp1250::Encode(deleted) + "</nstdeletedinfo>");
    return file;
}

QString ImportWriteTest::Run(CZyrXmlImport& importer, const QByteArray& file, bool deleteAll, const QString& tables)
{
    // A full restore takes the own node's archive: another node's file would take the node over.
    const QByteArray foreignSender = "<guzlu>" + kForeignGuid.toLatin1() + "</guzlu>";
    // The replacement works in place, hence the copy of the const parameter.
    WriteBytes(Path(u"Data.xml"_s),
               deleteAll ? QByteArray(file).replace(foreignSender, "<guzlu>" + kOwnGuid.toLatin1() + "</guzlu>")
                         : file);
    importer.SetDeleteAll(deleteAll);
    return ImportInTransaction(importer, *m_pCommand, Path(u"Data.xml"_s), tables, m_strDbName, m_strDbVersion);
}

// Members go before groups, since Jan still refers to group 1. Uzle is not in the list, so the row
// of the node itself stays.
void ImportWriteTest::RemoveOwnData()
{
    for (const char* table : {"Spoje", "AnZdroje", "EvidInvent", "EvidSklady", "Osoby", "Adresy", "ImpClen", "ImpSkup"})
        Exec(u"DELETE FROM %1 WHERE nUzlu = 1"_s.arg(QLatin1String(table)));
}

// The GUID column is "g" and the table's name, as in gImpSkup, but gUzlu for Uzle. Sorting by GUID
// keeps the result independent of local keys and of the order of writing. ZyrExp adds just its row
// count.
QStringList ImportWriteTest::Snapshot()
{
    QStringList rows;
    for (const QString& table : kTables.split(u';'))
        for (const QString& row :
             Rows(u"SELECT * FROM %1 ORDER BY g%2"_s.arg(table, table == u"Uzle"_s ? u"Uzlu"_s : table)))
            rows << table + u": "_s + row;
    rows << Rows(u"SELECT gDel, NazTabulky, nUzlu, w_datupd FROM ZyrDel ORDER BY gDel"_s);
    rows << Rows(u"SELECT COUNT(*) FROM ZyrExp"_s);
    return rows;
}

// The order of the messages counts. A wrong number of them is reported without stopping, so the
// loop ends at the shorter list and never reads past either.
void ImportWriteTest::ExpectMessages(const CZyrXmlImport& importer, const QStringList& expected)
{
    const CZyrMessages& messages = importer.GetMessages();
    EXPECT_EQ(messages.GetSize(), expected.size());
    for (qsizetype i = 0; i < qMin(messages.GetSize(), expected.size()); ++i)
        EXPECT_TRUE(messages[i].m_strText.contains(expected[i])) << messages[i].m_strText.toStdString();
}
