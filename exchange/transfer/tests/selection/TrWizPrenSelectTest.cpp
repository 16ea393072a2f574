/*
 * Runs the export command on small hand-made data sets and checks which rows reach the transfer
 * file. The wizard path feeds a prepared choice through a substitute sheet and returns the
 * messages shown, while the command-line path passes arguments and returns the last line of the
 * log. The file is then read back into sorted "table key" strings, which the tests compare with
 * the rows they expect. Both paths write into the fixture's temporary folder and delete the target
 * file first, so a missing file means that the run just made wrote none. The sheet factory is
 * static state of the command and has to be cleared after use.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/testkit/ChosenWizard.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/OpenSslTool.h"
#include "product/core/testkit/ProductTestSupport.h"
#include "registers/organisations/RsOrg.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The stock documents as the logistics orders are read: by table name, the stock module lying above.
class CRsTestEvidDokl : public CZyrDynCreate<CRsTestEvidDokl, CRsBase>
{
public:
    explicit CRsTestEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidDokl"_s);
        // FileRows asks this class for its key column and looks for an element of that name.
        // Without the key the document rows would not be found in the file.
        AddKeyColumn(u"nEvidDokl"_s, &m_nKey);
        AddGuidColumn(u"gEvidDokl"_s, &m_gKey);
        AddColumn(u"KodEvidDokl"_s, &m_nKind);
        AddColumn(u"IdeEvidDokl"_s, &m_strIdent);
        AddColumn(u"DatEvidDokl"_s, &m_date);
        AddColumn(u"NazOrgStrukt2"_s, &m_strBranch);
        AddColumn(u"JeStavAkt"_s, &m_strPosted, 1);
    }
    long m_nKey = 0, m_nKind = 0;
    QString m_gKey, m_strIdent, m_strBranch, m_strPosted;
    CZyrDateTime m_date;
};

// The stock documents the selections walk lie above the exchange: their table is registered here, the
// modules below it by the program's declarations.
const bool kTablesRegistered = (QelRegisterTable(ZyrRecordsetClassOf<CRsTestEvidDokl>()), true);

// With this profile the command-line note carries the key of the document, such as DOC-1. The map
// icon profile below is run with an empty note.
const QString kKpProfile = u"14270BCC-21C7-4941-B72F-10819C11D2E7"_s;
const QString kMapIconsProfile = u"E7C48B8E-B09C-4731-9353-A3BDF43F8443"_s;

// A progress window that asks to cancel once it has stepped the given number of times (0: never).
class CCancellingProgress : public CZyrProgressCallback
{
public:
    explicit CCancellingProgress(int cancelAt) : m_nCancelAt(cancelAt) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return ++m_nSteps; }
    void SetText(const QString&) override {}
    // Asking does not reset the request: with a limit of 2 the answer is false after one step and
    // true from the second step on. The first condition keeps a limit of 0 from matching a count
    // of 0 at once.
    bool TakeCancel() override { return m_nCancelAt > 0 && m_nSteps >= m_nCancelAt; }
    void SetCancelShown(bool) override {}

private:
    int m_nCancelAt;
    int m_nSteps = 0;
};

// Two municipalities and a region (the own node 1) with the rows the selections start from.
class TrWizPrenSelectTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The registration is a side effect of this constant's initialiser, which the tests on
        // stock documents rely on.
        ASSERT_TRUE(kTablesRegistered);
        // The own node is known by its GUID and its number, and both must agree with the first
        // Uzle row inserted below.
        Product().TestCore().TestParam().m_strOwnNodeGuid = u"11111111-2222-3333-4444-555555555555"_s;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        // Clears the nodes present so far, so that keys 1 to 3 are free and the node names quoted
        // in the expected messages are known.
        Exec(u"DELETE FROM Uzle"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, '11111111-2222-3333-4444-555555555555', "
             "'Krajský úřad'), (2, 'U2', 'Obec Lhota'), (3, 'U3', 'Město Brod')"_s);
        QFile::remove(Product().LogPath());
    }
    void TearDown() override
    {
        // The factory is static and holds a copy of the last choice. Left in place, it would still
        // be there for the next test that opens the wizard.
        CTrWizPren::SetSheetFactory({});
        SeededProductTest::TearDown();
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // An export through the wizard with the choice; the messages it showed.
    QStringList ExportChosen(CTrWizPrenChoice choice, int cancelAt = 0, const QList<long>& keys = {})
    {
        Product().m_bCommandLine = false;
        // Clears just the messages. Questions and queued answers stay, because a test that expects
        // a question queues its answer before calling this method.
        Product().m_messages.m_messages.clear();
        // The choice was taken by value, so the direction and file name set here do not reach the
        // caller, who can reuse its own object for the next run.
        choice.direction = 0;
        choice.fileName = Path(u"a.xml"_s);
        // Removes the result of an earlier run. Otherwise a refused export would seem to have
        // written the old file.
        QFile::remove(choice.fileName);
        // The lambda copies the choice at this point, so the direction and the file name must be
        // filled in beforehand.
        CTrWizPren::SetSheetFactory([choice](QObject*) { return std::make_unique<CChosenWizard>(choice); });
        CTrWizPren command;
        // A caller that presets the mode hands the keys it chose.
        if (!keys.isEmpty() || choice.exportMode >= CTrWizPren::kModeStockItems) {
            // Reached with an empty key list too when the mode is kModeStockItems or above. That
            // lets the case without store items get as far as the message about an empty
            // selection.
            command.SetExportMode(choice.exportMode);
            for (const long key : keys)
                command.GetRecordKeys().Add(key);
        }
        command.SetProgressFactory([cancelAt](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
            return std::make_unique<CCancellingProgress>(cancelAt);
        });
        command.Execute();
        return Product().m_messages.Texts();
    }
    // A command-line export; the last line of the application log.
    QString ExportByCommandLine(const QString& file, const QString& profile, const QString& note)
    {
        Product().m_bCommandLine = true;
        // With the old log gone, the last line read below can only stem from this run.
        QFile::remove(Product().LogPath());
        QFile::remove(Path(file));
        CTrWizPren command;
        command.SetProgressFactory([this](const QString&) -> std::unique_ptr<CZyrProgressCallback> {
            // Counts windows instead of forbidding them, so that a test can assert afterwards that
            // a silent run opened none.
            ++m_nCommandLineProgress;
            return std::make_unique<CCancellingProgress>(0);
        });
        command.SetCommandLine(CTrWizPrenArguments{
            .bExport = true, .strFile = Path(file), .strExportProfile = profile, .strExportNote = note});
        command.Execute();
        QFile log(Product().LogPath());
        // A run that left no log yields an empty string, which matches none of the texts the tests
        // expect.
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        const QStringList lines = QString::fromUtf8(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // Drops the first two space-separated fields of the line and keeps the rest with its
        // spaces: "a b Nebyla nalezena" gives "Nebyla nalezena". A message that spans several
        // lines is represented by its last one.
        return lines.isEmpty() ? QString() : lines.back().section(u' ', 2);
    }
    // The rows of a plain transfer file as "table key", each table's key read by its key column.
    QStringList FileRows(const QString& name = u"a.xml"_s)
    {
        QFile file(Path(name));
        // The marker stands in the list like a row, which keeps a missing file apart from a file
        // that holds no rows of interest and gives an empty list.
        if (!file.open(QIODevice::ReadOnly))
            return {u"no file"_s};
        QXmlStreamReader xml(Cp1250::Decode(file.readAll()));
        QStringList rows;
        QString table;
        QString keyColumn;
        // Elements count only between the start and end of nstdata, so an element of the same name
        // elsewhere in the file is not taken for data.
        bool inData = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"nstdata")
                inData = true;
            else if (xml.isEndElement() && xml.name() == u"nstdata")
                inData = false;
            if (!inData || !xml.isStartElement())
                continue;
            if (xml.name() == u"Table") {
                // A Table element sets the table and its key column for the elements that follow.
                // A table with no registered class leaves the key column empty, and its rows are
                // passed over without an error, so a test has to compare tables that are
                // registered.
                table = xml.attributes().value(u"Name"_s).toString();
                const CZyrRecordsetClass* recordsetClass = Product().GetDatabase()->FindRecordsetClass(table);
                keyColumn =
                    recordsetClass ? recordsetClass->CreateObject(Product().GetDatabase())->GetKeyColumn() : QString();
            } else if (!keyColumn.isEmpty() && xml.name() == keyColumn) {
                // Only the current table's own key column matches. Inside an Org row the element
                // nOrg yields "Org 1", while nAdresy in the same row is a reference and adds
                // nothing.
                rows << table + u' ' + xml.readElementText();
            }
        }
        // The loop also ends when the XML is broken, because atEnd is true after an error. This
        // check keeps a truncated file from passing as a short one.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Makes the result independent of the order in the file. The order is that of the text,
        // with capitals before small letters, so "OhrozPric 1" stands before "Ohrozeni 1", and
        // expected lists must be written the same way.
        rows.sort();
        return rows;
    }
    // The rows of the file's tables named.
    QStringList FileRowsOf(const QStringList& tables, const QString& name = u"a.xml"_s)
    {
        QStringList rows;
        // Tables that came along but are not named by the test are dropped. The marker for a
        // missing file passes whatever the names, so that it cannot turn into an empty list.
        for (const QString& row : FileRows(name))
            if (tables.contains(row.section(u' ', 0, 0)) || row == u"no file")
                rows << row;
        return rows;
    }
    // The caption of the profile that the header of a plain transfer file names.
    QString ProfileOf(const QString& name = u"a.xml"_s)
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QXmlStreamReader xml(Cp1250::Decode(file.readAll()));
        // Stops at the first such element. A missing file and a file without the element both give
        // an empty string, which is what the refused cases expect.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"naztypupren")
                return xml.readElementText();
        return QString();
    }

    // Deletes the folder with its files when the fixture is destroyed.
    QTemporaryDir m_folder;
    // The progress windows that command-line runs opened.
    int m_nCommandLineProgress = 0;
};

TEST_P(TrWizPrenSelectTest, ADataGroupExportCarriesTheOwnNodesRowsAndWhatTheyDependOn)
{
    CTrWizPrenChoice choice;
    choice.exportMode = 4;
    choice.dataGroup = 1;
    // The first run finds no organisation of the own node and must leave no file behind. The same
    // choice is used again once there are rows.
    EXPECT_EQ(ExportChosen(choice), QStringList{u"V organizacích nebyl nalezen žádný záznam pro export !"_s});
    EXPECT_FALSE(QFile::exists(Path(u"a.xml"_s)));

    // The address goes in first because organisation 1 refers to it.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (7, 'A7', 1, 'Hlavní 1')"_s);
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (1, 'G1', 1, 'Hasiči', 7), "
         "(2, 'G2', 1, 'Policie', NULL), (3, 'G3', 2, 'Obecní úřad', NULL)"_s);
    const QStringList shown = ExportChosen(choice);
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
    // Organisation 3 belongs to node 2 and stays out. Address 7 comes because organisation 1
    // refers to it, and node 1 because the rows carry its number; nodes 2 and 3 are not referred
    // to and must be absent.
    EXPECT_EQ(FileRowsOf({u"Org"_s, u"Adresy"_s, u"Uzle"_s}),
              (QStringList{u"Adresy 7"_s, u"Org 1"_s, u"Org 2"_s, u"Uzle 1"_s}));
    EXPECT_EQ(ProfileOf(), u"Organizace"_s);
}

TEST_P(TrWizPrenSelectTest, ANodesExportRefusesDataThatPointAtANodeLeftOut)
{
    // A measure of Brod whose task uses a resource of Lhota.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu) VALUES (20, 'Z20', 2, 1)"_s);
    // The chain runs from position 40 through edge 30 to measure 10, all in node 3, while the
    // position also points at resource 20 in node 2. That one reference across nodes is what the
    // export has to notice.
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj) VALUES (10, 'P10', 3, 'Evakuace')"_s);
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj) VALUES (30, 'H30', 3, 10)"_s);
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje) "
         "VALUES (40, 'R40', 3, 30, 20)"_s);
    // A chapter of the own node whose data name a person of Lhota.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (5, 'O5', 2, 'Svoboda')"_s);
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (1, 'K1', 1, 'Plán')"_s);
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj, WbsKpObj) VALUES (1, 'C1', 1, 1, 'Úvod', 'C1')"_s);
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nOsoby) VALUES (1, 'D1', 1, 1, 5)"_s);
    // Builds the whole refusal text from the node that refers, the node referred to and the part
    // where it happens. The foreign node appears twice, the second time in the advice to add it.
    const auto refused = [](const QString& source, const QString& foreign, const QString& part) {
        return u"Export nebyl úspěšný !\n\nData v uzlu: '"_s + source + u"'\n odkazují na data v uzlu: '"_s + foreign +
               u"'\n\na to v části: '"_s + part + u"'\n\nDoplňte uzel '"_s + foreign +
               u"' k uzlům vybraným pro export !"_s;
    };
    struct Case
    {
        const char* name;
        int exportMode;
        QList<long> nodes;
        int cancelAt;
        // Empty where the export should succeed. The success text is then compared by its
        // beginning only.
        QString shown;
        QString profile;
        QStringList rows;
    };
    // Nodes 3 and 2 together satisfy the measure and get the profile for foreign nodes; adding
    // node 1 changes the profile but not these rows. With nodes 1 and 3 both references lead to
    // the absent node 2, and the one message expected names the chapter data. In mode 8 the list
    // holds node 3, yet the refusal speaks of node 1, so the list does not decide there. The
    // cancelled case uses a selection that otherwise succeeds and stops at the second step.
    const Case cases[] = {
        {"only the measure's node",
         5,
         {3},
         0,
         refused(u"Město Brod"_s, u"Obec Lhota"_s, u"Zdroje na úkolech opatření"_s),
         QString(),
         {u"no file"_s}},
        {"the resource's node too",
         5,
         {3, 2},
         0,
         QString(),
         u"Cizí vybrané uzly"_s,
         {u"AnHrany 30"_s, u"AnHranyPoz 40"_s, u"AnPrj 10"_s, u"AnZdroje 20"_s}},
        {"the own node without the person's node",
         5,
         {1, 3},
         0,
         refused(u"Krajský úřad"_s, u"Obec Lhota"_s, u"Data v kapitole dokumentu"_s),
         QString(),
         {u"no file"_s}},
        {"the own node among them",
         5,
         {2, 3, 1},
         0,
         QString(),
         u"Vybrané uzly"_s,
         {u"AnHrany 30"_s, u"AnHranyPoz 40"_s, u"AnPrj 10"_s, u"AnZdroje 20"_s}},
        {"no node", 5, {}, 0, u"Nebyl vybrán žádný uzel pro export !"_s, QString(), {u"no file"_s}},
        {"the own node alone",
         8,
         {3},
         0,
         refused(u"Krajský úřad"_s, u"Obec Lhota"_s, u"Data v kapitole dokumentu"_s),
         QString(),
         {u"no file"_s}},
        {"cancelled", 5, {3, 2}, 2, u"Předčasné přerušení přípravy exportu dat !"_s, QString(), {u"no file"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice;
        choice.exportMode = c.exportMode;
        choice.selectedNodes = c.nodes;
        const QStringList shown = ExportChosen(choice, c.cancelAt);
        // Fatal on purpose, since shown[0] is read next and would be out of range if no message
        // came. It also ends the remaining cases.
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        if (c.shown.isEmpty())
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        else
            EXPECT_EQ(shown[0], c.shown);
        EXPECT_EQ(ProfileOf(), c.profile);
        EXPECT_EQ(FileRowsOf({u"AnPrj"_s, u"AnHrany"_s, u"AnHranyPoz"_s, u"AnZdroje"_s}), c.rows);
    }
}

TEST_P(TrWizPrenSelectTest, TheExportsWithoutPersonalDataTakeTheirKindsStoresAndAddresses)
{
    Exec(
        u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (7, 'A7', 1, 'Domov 7'), (8, 'A8', 1, 'Úřad 8')"_s);
    // Person 5 refers to address 7 in nAdresyTrv, and no row refers to address 8. The export must
    // therefore carry the person and address 8 but leave out address 7.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nAdresyTrv) VALUES (5, 'O5', 1, 'Novák', 7)"_s);
    Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu) VALUES (1, 'M1', 'MV'), (2, 'M2', 'MZ')"_s);
    struct Case
    {
        const char* name;
        int kind;
        QString ministry;
        // Says whether the case has record stores and resources in the database, not what is
        // chosen in the wizard.
        bool stores;
        QString shown;
        QStringList rows;
    };
    // Kind 2 takes store 1 with resource 21. Kind 5 with MZ takes store 2 with resource 22,
    // although they belong to node 2, because the ministry decides there. The last text contains
    // quotes and has to be compared as it stands; no ministry bears that name, so nothing is
    // found.
    const Case cases[] = {
        {"all nodes without record stores",
         3,
         QString(),
         false,
         u"Podle zadaných kritérií nebyl pro export nalezen žádný záznam !"_s,
         {u"no file"_s}},
        {"the own node needs no record stores", 0, QString(), false, QString(), {u"Adresy 8"_s, u"Osoby 5"_s}},
        {"the own node's record stores", 2, QString(), true, QString(), {u"AnZdroje 21"_s, u"EvidSklady 1"_s}},
        {"the ministry's record stores", 5, u"MZ"_s, true, QString(), {u"AnZdroje 22"_s, u"EvidSklady 2"_s}},
        {"a ministry text is a value",
         5,
         u"MZ' OR 'a'='a"_s,
         true,
         u"Podle zadaných kritérií nebyl pro export nalezen žádný záznam !"_s,
         {u"no file"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resources refer to stores and are therefore deleted first. The cases without stores need
        // both tables empty.
        Exec(u"DELETE FROM AnZdroje"_s);
        Exec(u"DELETE FROM EvidSklady"_s);
        if (c.stores) {
            // Store 3 belongs to node 1 and to ministry 2, so it would fit either selection but
            // for its JeTpkv value 'N'.
            Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, JeTpkv, nRezortu) VALUES "
                 "(1, 'S1', 1, 'SK1', 'A', 1), (2, 'S2', 2, 'SK2', 'A', 2), (3, 'S3', 1, 'SK3', 'N', 2)"_s);
            // Resource 23 lies in the store that is left out and resource 24 in none, so both must
            // be missing from the file.
            Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, nEvidSkladu) VALUES "
                 "(21, 'Z21', 1, 1, 1), (22, 'Z22', 2, 1, 2), (23, 'Z23', 1, 1, 3), (24, 'Z24', 1, 1, NULL)"_s);
        }
        CTrWizPrenChoice choice;
        choice.exportMode = 6;
        choice.kind = c.kind;
        choice.department = c.ministry;
        const QStringList shown = ExportChosen(choice);
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        if (c.shown.isEmpty())
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        else
            EXPECT_EQ(shown[0], c.shown);
        EXPECT_EQ(FileRowsOf({u"Adresy"_s, u"Osoby"_s, u"AnZdroje"_s, u"EvidSklady"_s}), c.rows);
    }
}

TEST_P(TrWizPrenSelectTest, TheLogisticsOrdersExportAsksBeforeItTakesTheCurrentOrders)
{
    CTrWizPrenChoice choice;
    choice.exportMode = 7;
    choice.kind = 7;
    // The quotes in the name test how the branch gets into the query. The choice holds them
    // singly, while the SQL literals below double them.
    choice.branch = u"Pobočka 'Sever'"_s;
    EXPECT_EQ(ExportChosen(choice),
              QStringList{u"Podle zadaných kritérií nebyl pro export příkazů ZUKA nalezen žádný záznam !"_s});
    // Documents 1 and 2 are the ones to find. Document 3 has kind 9 and JeStavAkt 'N', document 4
    // belongs to node 2, document 5 has kind 1 and document 6 another branch.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, NazOrgStrukt2, "
         "JeStavAkt) VALUES (1, 'D1', 1, 5, 'N1', {ts '2026-03-01 00:00:00'}, 'Pobočka ''Sever''', 'A'), "
         "(2, 'D2', 1, 7, 'V2', {ts '2026-05-01 00:00:00'}, 'Pobočka ''Sever''', 'A'), "
         "(3, 'D3', 1, 9, 'P3', {ts '2026-03-01 00:00:00'}, 'Pobočka ''Sever''', 'N'), "
         "(4, 'D4', 2, 5, 'N4', {ts '2026-03-01 00:00:00'}, 'Pobočka ''Sever''', 'A'), "
         "(5, 'D5', 1, 1, 'X5', {ts '2026-03-01 00:00:00'}, 'Pobočka ''Sever''', 'A'), "
         "(6, 'D6', 1, 5, 'N6', {ts '2026-03-01 00:00:00'}, 'Pobočka Jih', 'A')"_s);
    struct Case
    {
        const char* name;
        // A null date means no upper limit.
        QDate to;
        bool answer;
        QString question;
        QStringList shown;
        QStringList rows;
    };
    // Without a limit both documents count. The limit of 1 April keeps document 1 of 1 March and
    // drops document 2 of 1 May, so the question says 1. After a No the only message is the one
    // about the interruption, and no file is written.
    const Case cases[] = {
        {"answered No",
         QDate(),
         false,
         u"Počet nalezených dokladů pro export: 2\n\nPřejete si pokračovat ?"_s,
         {u"Export přerušen uživatelem!"_s},
         {u"no file"_s}},
        {"answered Yes",
         QDate(),
         true,
         u"Počet nalezených dokladů pro export: 2\n\nPřejete si pokračovat ?"_s,
         {},
         {u"EvidDokl 1"_s, u"EvidDokl 2"_s}},
        {"up to a date",
         QDate(2026, 4, 1),
         true,
         u"Počet nalezených dokladů pro export: 1\n\nPřejete si pokračovat ?"_s,
         {},
         {u"EvidDokl 1"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ExportChosen leaves questions and answers alone, so they are reset here and the single
        // answer is queued before the run.
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = {c.answer};
        choice.dateTo = c.to;
        const QStringList shown = ExportChosen(choice);
        EXPECT_EQ(Product().m_messages.m_questions, QStringList{c.question});
        if (c.shown.isEmpty()) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        } else {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(FileRowsOf({u"EvidDokl"_s}), c.rows);
    }
}

// A document of the own node: root chapter 1 (outline R) with chapters R.2 (data naming a person
// and a measure network), R.2.1, R.2.10.3 and R.20; the network reaches measure 12 twice and loops
// back from it to its root.
void InsertDocument(const std::function<void(const QString&)>& exec)
{
    exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (1, 'DOC-1', 1, 'Havarijní plán')"_s);
    // Chapter 5 has the outline R.20, which begins with the text R.2 but does not lie below it, so
    // comparing outlines without the dot would take it in wrongly. Chapter 4 has an outline two
    // levels below chapter 2 although it names chapter 2 as its parent.
    exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nKpObjVys, KodTypuKpObj, WbsKpObj) VALUES "
         "(1, 'C1', 1, 1, NULL, 0, 'R'), (2, 'C2', 1, 1, 1, 3, 'R.2'), (3, 'C3', 1, 1, 2, 0, 'R.2.1'), "
         "(4, 'C4', 1, 1, 2, 0, 'R.2.10.3'), (5, 'C5', 1, 1, 1, 0, 'R.20')"_s);
    exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (5, 'O5', 1, 'Novák')"_s);
    exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce) VALUES (1, 'F1', 1, 'Velitel')"_s);
    // Links person 5 with a function. The row does not hang on the document itself, so it shows
    // whether a person's functions come along with the person.
    exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES (1, 'OF1', 1, 5, 1)"_s);
    exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj) VALUES (10, 'P10', 1, 'Evakuace'), "
         "(11, 'P11', 1, 'Doprava'), (12, 'P12', 1, 'Ubytování'), (13, 'P13', 1, 'Jiné')"_s);
    // The links are 10 to 11, 11 to 12, 10 to 12 and 12 back to 10. A walk that did not remember
    // the measures it had visited would not end. Measure 13 has no link and must stay out, with
    // its edge 31.
    exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrjVys, nAnPrj) VALUES "
         "(1, 'T1', 1, 10, 11), (2, 'T2', 1, 11, 12), (3, 'T3', 1, 10, 12), (4, 'T4', 1, 12, 10)"_s);
    exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj) VALUES (30, 'H30', 1, 12), (31, 'H31', 1, 13)"_s);
    exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany) VALUES (40, 'R40', 1, 30)"_s);
    // The only data row of the document, on chapter 2. Person 5 and measure 10 are reached through
    // it, and the rest of the network through measure 10.
    exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nOsoby, nAnPrj) VALUES (1, 'D1', 1, 2, 5, 10)"_s);
}

const QStringList kDocumentTables = {u"KpObj"_s, u"KpData"_s,  u"OsobyFunkce"_s,
                                     u"AnPrj"_s, u"AnHrany"_s, u"AnHranyPoz"_s};

TEST_P(TrWizPrenSelectTest, ACrisisPlanDocumentGoesFromTheCommandLineWithWhatItsChaptersShow)
{
    InsertDocument([this](const QString& sql) { Exec(sql); });
    // An empty note and an unknown key end in different messages, and the first of them must not
    // create a file.
    EXPECT_EQ(ExportByCommandLine(u"f.xml"_s, kKpProfile, QString()), u"Nebyla nalezena vybraná kapitola"_s);
    EXPECT_FALSE(QFile::exists(Path(u"f.xml"_s)));
    EXPECT_EQ(ExportByCommandLine(u"f.xml"_s, kKpProfile, u"DOC-2"_s), u"Nebyl nalezen dokument s klíčem 'DOC-2'"_s);

    EXPECT_TRUE(ExportByCommandLine(u"f.xml"_s, kKpProfile, u"DOC-1"_s).startsWith(u"Export dat byl úspěšně"_s));
    // A silent run has no one to watch or cancel it.
    EXPECT_EQ(m_nCommandLineProgress, 0);
    // All five chapters go, and measures 10, 11 and 12 appear once each in spite of the second
    // path and the loop. Measure 13 and edge 31 are not reachable from the document and are
    // missing.
    EXPECT_EQ(
        FileRowsOf(kDocumentTables, u"f.xml"_s),
        (QStringList{u"AnHrany 30"_s, u"AnHranyPoz 40"_s, u"AnPrj 10"_s, u"AnPrj 11"_s, u"AnPrj 12"_s, u"KpData 1"_s,
                     u"KpObj 1"_s, u"KpObj 2"_s, u"KpObj 3"_s, u"KpObj 4"_s, u"KpObj 5"_s, u"OsobyFunkce 1"_s}));
}

TEST_P(TrWizPrenSelectTest, AChapterChosenInTheWizardGoesWithItsSubchaptersWhenAsked)
{
    InsertDocument([this](const QString& sql) { Exec(sql); });
    struct Case
    {
        const char* name;
        long chapter;
        bool subchapters;
        int cancelAt;
        QStringList chapters;
    };
    // Chapter 2 with its subchapters gives 2, 3 and 4 and its parent 1, but not chapter 5, whose
    // outline R.20 merely begins alike.
    const Case cases[] = {
        // A chapter brings its parent chapter, which it depends on.
        {"with subchapters", 2, true, 0, {u"KpObj 1"_s, u"KpObj 2"_s, u"KpObj 3"_s, u"KpObj 4"_s}},
        {"the chapter alone", 2, false, 0, {u"KpObj 1"_s, u"KpObj 2"_s}},
        {"a chapter without data", 5, true, 0, {u"KpObj 1"_s, u"KpObj 5"_s}},
        {"cancelled after the first chapter", 2, true, 1, {u"no file"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice;
        choice.exportMode = 2;
        choice.kpChapter = c.chapter;
        choice.kpWithSubchapters = c.subchapters;
        const QStringList shown = ExportChosen(choice, c.cancelAt);
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        if (c.cancelAt > 0)
            EXPECT_EQ(shown[0], u"Předčasné přerušení přípravy exportu dat !"_s);
        else
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        EXPECT_EQ(FileRowsOf({u"KpObj"_s}), c.chapters);
        // The one data row belongs to chapter 2, so it must be there exactly when that chapter was
        // chosen. A cancelled case is left out because its list holds the marker for a missing
        // file and would not be empty, which says nothing about the data.
        if (c.cancelAt == 0) {
            EXPECT_EQ(FileRowsOf({u"KpData"_s}).isEmpty(), c.chapter != 2);
        }
    }
}

TEST_P(TrWizPrenSelectTest, TheOwnNodesMapIconsGoFromTheCommandLine)
{
    EXPECT_EQ(ExportByCommandLine(u"f.nst"_s, kMapIconsProfile, QString()), u"Nebyla nalezena žádná mapová ikona!"_s);
    EXPECT_FALSE(QFile::exists(Path(u"f.nst"_s)));
    // Icon 3 belongs to node 2 and must not appear in the file.
    Exec(u"INSERT INTO MapObr (nMapObr, gMapObr, nUzlu, NazMapObr) VALUES (1, 'I1', 1, 'Hasiči'), "
         "(2, 'I2', 1, 'Policie'), (3, 'I3', 2, 'Obec')"_s);
    EXPECT_TRUE(ExportByCommandLine(u"f.xml"_s, kMapIconsProfile, QString()).startsWith(u"Export dat byl úspěšně"_s));
    EXPECT_EQ(FileRowsOf({u"MapObr"_s}, u"f.xml"_s), (QStringList{u"MapObr 1"_s, u"MapObr 2"_s}));
}

TEST_P(TrWizPrenSelectTest, AChapterBringsWhatItsKindShows)
{
    // The processor: organisation 1 of the own node with a member, a building, a threat with its
    // cause, a resource of forces and one of means, and a unit with a subunit and their functions.
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G1', 1, 'Hasiči'), (2, 'G2', 1, 'Jednotka')"_s);
    Exec(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrgVys, nOrg) VALUES (1, 'S1', 1, 1, 2)"_s);
    // Every chapter below refers to this row, and through it the chapter's kind finds organisation
    // 1.
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg) VALUES (1, 'Z1', 1, 1)"_s);
    // Building 2 belongs to the member organisation 2. It checks that the buildings of the
    // processor are taken and not those of its members.
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nOrg) VALUES (1, 'B1', 1, 1), (2, 'B2', 1, 2)"_s);
    // Threat 2 has no processor and must stay out; threat 1 brings its cause from the table below.
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr) VALUES (1, 'H1', 1, 1), (2, 'H2', 1, NULL)"_s);
    Exec(u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni) VALUES (1, 'P1', 1, 1)"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu) VALUES (50, 'Z50', 1, 0), (51, 'Z51', 1, 1)"_s);
    // Unit 2 lies under unit 1 by its outline, and unit 3 stands apart. Function 1 belongs to unit
    // 2 and function 2 to unit 3, so choosing unit 1 must bring function 1 alone.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, WbsOrgStrukt) VALUES "
         "(1, 'U1', 1, 1, 'U1'), (2, 'U2', 1, 1, 'U1.00001'), (3, 'U3', 1, 1, 'U3')"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt) VALUES (1, 'F1', 1, 2), (2, 'F2', 1, 3)"_s);
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (1, 'DOC-1', 1, 'Plán')"_s);
    struct Case
    {
        const char* name;
        long kind;
        // SQL text put into the statement as it is, so that NULL can be passed as well as a
        // number.
        QString unit;
        QStringList rows;
    };
    // Kinds 0 and 12 expect no OrgSouc row although their chapter refers to organisation 1 through
    // Zpr. Being referred to is thus not enough to bring the members along.
    const Case cases[] = {
        {"description only", 0, u"NULL"_s, {}},
        {"the processor's organisation", 2, u"NULL"_s, {u"OrgSouc 1"_s}},
        // With the members of the building's organisation.
        {"the processor's buildings", 7, u"NULL"_s, {u"Budovy 1"_s, u"OrgSouc 1"_s}},
        {"the processor's threats", 12, u"NULL"_s, {u"OhrozPric 1"_s, u"Ohrozeni 1"_s}},
        {"the forces of the processor's node", 29, u"NULL"_s, {u"AnZdroje 50"_s}},
        {"a unit with its subtree and people", 6, u"1"_s, {u"Funkce 1"_s, u"OrgStrukt 1"_s, u"OrgStrukt 2"_s}},
        {"no unit", 6, u"NULL"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data row refers to the chapter and is deleted first. Both are created again under
        // key 1, so the choice below fits each case.
        Exec(u"DELETE FROM KpData"_s);
        Exec(u"DELETE FROM KpObj"_s);
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, KodTypuKpObj, WbsKpObj) VALUES "
             "(1, 'C1', 1, 1, 1, %1, 'C1')"_s.arg(c.kind));
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nOrgStrukt) VALUES (1, 'D1', 1, 1, %1)"_s.arg(
            c.unit));
        CTrWizPrenChoice choice;
        choice.exportMode = 2;
        choice.kpChapter = 1;
        const QStringList shown = ExportChosen(choice);
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        // An empty expected list still demands a written file, since a missing one would give the
        // marker.
        EXPECT_EQ(FileRowsOf({u"OrgSouc"_s, u"Budovy"_s, u"Ohrozeni"_s, u"OhrozPric"_s, u"AnZdroje"_s, u"OrgStrukt"_s,
                              u"Funkce"_s}),
                  c.rows);
    }
}

TEST_P(TrWizPrenSelectTest, TheTemplatesAndTheStoreItemsGoWithTheKeysTheCallerChose)
{
    // Template 3 belongs to node 2 and is exported all the same, because the chosen keys decide
    // here and not the node.
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu) VALUES (1, 'T1', 1), (2, 'T2', 1), (3, 'T3', 2)"_s);
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES (1, 'S1', 1, 'SK1'), "
         "(2, 'S2', 1, 'SK2')"_s);
    // Both resources lie in store 1, while the choice below names store 2. Choosing resource 22
    // must therefore bring store 1, which it refers to, and store 2, which was chosen, but not
    // resource 21.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, nEvidSkladu) VALUES (21, 'Z21', 1, 1, 1), "
         "(22, 'Z22', 1, 1, 1)"_s);
    struct Case
    {
        const char* name;
        int mode;
        QList<long> keys;
        QString shown;
        QStringList rows;
    };
    const Case cases[] = {
        {"templates", CTrWizPren::kModeTemplates, {3, 1}, QString(), {u"Hlas 1"_s, u"Hlas 3"_s}},
        {"no template",
         CTrWizPren::kModeTemplates,
         {},
         u"Nebyla vybrána žádná situační šablona pro export !"_s,
         {u"no file"_s}},
        {"store items",
         CTrWizPren::kModeStockItems,
         {22},
         QString(),
         {u"AnZdroje 22"_s, u"EvidSklady 1"_s, u"EvidSklady 2"_s}},
        {"no store item",
         CTrWizPren::kModeStockItems,
         {},
         u"Nebyl vybrán žádný zdroje prostředků pro export !"_s,
         {u"no file"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice;
        choice.exportMode = c.mode;
        // Set for the template cases too, where no store row is expected: the chosen store has no
        // effect in that mode.
        choice.storeIdent = u"SK2"_s;
        choice.storeKey = 2;
        const QStringList shown = ExportChosen(choice, 0, c.keys);
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        if (c.shown.isEmpty())
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        else
            EXPECT_EQ(shown[0], c.shown);
        EXPECT_EQ(FileRowsOf({u"Hlas"_s, u"AnZdroje"_s, u"EvidSklady"_s}), c.rows);
    }
}

TEST_P(TrWizPrenSelectTest, AGeneralOverviewBringsItsRowsWithWhatTheirTablesBring)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G1', 1, 'Hasiči'), (2, 'G2', 1, 'Jednotka'), "
         "(3, 'G3', 2, 'Obec')"_s);
    Exec(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrgVys, nOrg) VALUES (1, 'S1', 1, 1, 2)"_s);
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (1, 'DOC-1', 1, 'Plán')"_s);
    // Both chapters have kind 100, but only chapter 1 has a table code. Chapter 2 shows what
    // happens when there is no list to ask for.
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, KodTypuKpObj, KodTab, WbsKpObj) VALUES "
         "(1, 'C1', 1, 1, 100, 9130, 'C1'), (2, 'C2', 1, 1, 100, NULL, 'C2')"_s);
    Exec(
        u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab) VALUES (1, 'T1', 1, 1, 1), (2, 'T2', 1, 2, 1)"_s);
    struct Case
    {
        const char* name;
        long chapter;
        // This flag and the two after it say which parts the substitute factory supplies. The
        // three failing cases leave out one part each, so that each message can be traced to its
        // part.
        bool rows;
        bool keys;
        bool overview;
        QString shown;
        QStringList exported;
    };
    const Case cases[] = {
        {"the overview's rows", 1, true, true, true, QString(), {u"KpTab 1"_s, u"Org 1"_s, u"Org 2"_s, u"OrgSouc 1"_s}},
        {"no list recordset",
         1,
         false,
         true,
         true,
         u"Nepodařilo se vytvořit recordset pro obecnou tabulku !"_s,
         {u"no file"_s}},
        {"no key recordset",
         1,
         true,
         false,
         true,
         u"Nepodařilo se vytvořit recordset pro obecnou tabulku (Memo) !"_s,
         {u"no file"_s}},
        {"no overview",
         1,
         true,
         true,
         false,
         u"Nepodařilo se vytvořit přehled pro obecnou tabulku !"_s,
         {u"no file"_s}},
        {"an overview without its list", 2, false, false, false, QString(), {u"KpTab 2"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so an empty vector afterwards proves that the factory was not called.
        std::vector<long> asked;
        CTrWizPren::SetGeneralTableFactory(
            [&](CZyrDatabase* database, long chapter, long tableCode, long node, const QString& nodeGuid) {
                EXPECT_EQ(nodeGuid, QString());
                asked = {chapter, tableCode, node};
                CTrWizPren::SGeneralTable table;
                if (c.rows) {
                    table.rows = std::make_unique<CRsOrg>(database);
                    // Limits the list to node 1, which leaves out organisation 3. The members row
                    // OrgSouc 1 is not in this list and has to come along with organisation 1.
                    table.rows->SetFilter(u"Org.nUzlu = 1"_s);
                }
                if (c.keys)
                    table.keys = std::make_unique<CRsOrg>(database);
                table.overview = c.overview;
                return table;
            });
        CTrWizPrenChoice choice;
        choice.exportMode = 2;
        choice.kpChapter = c.chapter;
        const QStringList shown = ExportChosen(choice);
        // The factory refers to local variables of this round, so it is cleared right after the
        // run and before the assertion below, which may leave the function.
        CTrWizPren::SetGeneralTableFactory({});
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        if (c.shown.isEmpty())
            EXPECT_TRUE(shown[0].startsWith(u"Export dat byl úspěšně dokončen!"_s)) << shown[0].toStdString();
        else
            EXPECT_EQ(shown[0], c.shown);
        // Chapter 1 must pass its own key, its table code 9130 and the own node 1. Chapter 2 has
        // no code, so the factory is not asked, and its KpTab row is exported without a list.
        const std::vector<long> expected = c.chapter == 1 ? std::vector<long>{1, 9130, 1} : std::vector<long>{};
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(FileRowsOf({u"KpTab"_s, u"Org"_s, u"OrgSouc"_s}), c.exported);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizPrenSelectTest);

} // namespace ZYR_UNITY_ID
} // namespace
