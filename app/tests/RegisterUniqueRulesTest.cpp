#include "app/QelShellRegistration.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A register's text that is unique within its node (and the parent row, for a rule that has one)
// without regard to case, and the label a window shows beside it.
struct SRuledText
{
    const char* table;
    const char* column;
    const char* caption;
    const char* parentTable = nullptr;
    const char* parentColumn = nullptr;
};

constexpr SRuledText kRuledTexts[] = {
    {"Zkr", "IdeZkr", "Zkratka"},
    {"Zpr", "NazZpr", "Název zpracovatele"},
    {"Prostr", "NazProstr", "Název prostředku"},
    {"Sluzby", "UzivKod", "Uživatelský kód"},
    {"MJ", "IdeMJ", "Měrná jednotka"},
    {"Cinnosti", "NazCinnosti", "Činnost"},
    {"RizMistaSkup", "NazRizMistaSkup", "Skupina rizikových míst"},
    {"MapZakr", "IdeZakr", "Identifikátor zákresu"},
    {"Orp", "NazOrp", "Obec s rozšířenou působností"},
    {"SmlouvyProstr", "NazProstrSml", "Prostředek smlouvy", "Smlouvy", "nSmlouvy"},
    {"Funkce", "NazFunkce", "Funkce", "OrgStrukt", "nOrgStrukt"},
};

// The key of each rule's parent row, made by the case.
constexpr long kParentKey = 9500;

// The registers of every module on the seeded database, as the program's start registers them.
class RegisterUniqueRulesTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        QelRegisterShell();
        RegisterRecordsetTest::SetUp();
    }
    std::unique_ptr<CZyrRecordset> Register(const QString& table)
    {
        const CZyrRecordsetClass* rows = Product().GetDatabase()->FindRecordsetClass(table);
        EXPECT_NE(rows, nullptr) << table.toStdString();
        return rows ? rows->CreateObject(Product().GetDatabase()) : nullptr;
    }
    QString KeyColumn(const QString& table) { return Register(table)->GetKeyColumn(); }
    void Insert(const SRuledText& c, long key, long node, const QString& text)
    {
        const QString parent = c.parentColumn ? u", "_s + QString::fromLatin1(c.parentColumn) : QString();
        const QString parentKey = c.parentColumn ? u", "_s + QString::number(kParentKey) : QString();
        Exec(u"INSERT INTO %1 (%2, nUzlu, %3%4) VALUES (%5, %6, '%7'%8)"_s
                 .arg(QString::fromLatin1(c.table), KeyColumn(QString::fromLatin1(c.table)),
                      QString::fromLatin1(c.column), parent)
                 .arg(key)
                 .arg(node)
                 .arg(text, parentKey));
    }
    void InsertParent(const SRuledText& c)
    {
        if (c.parentTable)
            Exec(u"INSERT INTO %1 (%2, nUzlu) VALUES (%3, %4)"_s
                     .arg(QString::fromLatin1(c.parentTable), KeyColumn(QString::fromLatin1(c.parentTable)))
                     .arg(kParentKey)
                     .arg(kOwnNode));
    }
    // A new row of the own node with the text, saved through the register as its window saves it;
    // the refusal's text, empty when it was saved. Without the check, the row meets the database
    // as one another writer's uncommitted row hid from the check would.
    QString SaveThroughRegister(const SRuledText& c, const QString& text, bool checked)
    {
        const std::unique_ptr<CZyrRecordset> rows = Register(QString::fromLatin1(c.table));
        if (!rows)
            return u"no register"_s;
        rows->Initialize();
        rows->SetCheckUnique(checked);
        rows->SetColumnCaption(QString::fromLatin1(c.column), QString::fromUtf8(c.caption));
        if (!rows->OpenEmpty())
            return u"not opened"_s;
        const auto member = [&rows](const char* name) -> void* {
            const auto column = std::ranges::find(rows->GetColumns(), QString::fromLatin1(name), &CZyrColumn::name);
            return column == rows->GetColumns().end() ? nullptr : column->member;
        };
        if (!member(c.column) || (c.parentColumn && !member(c.parentColumn)))
            return u"no column"_s;
        try {
            rows->AddNew();
            *static_cast<QString*>(member(c.column)) = text;
            if (c.parentColumn)
                *static_cast<long*>(member(c.parentColumn)) = kParentKey;
            return rows->Update() ? QString() : u"not saved"_s;
        } catch (const CDBException& e) {
            rows->CancelUpdate();
            return e.m_strError;
        }
    }
    // The rows of the node whose text is the text in any capitals.
    int Holding(const SRuledText& c, long node, const QString& text)
    {
        return Rows(u"SELECT COUNT(*) FROM %1 WHERE nUzlu = %2 AND UPPER(%3) = UPPER('%4')"_s
                        .arg(QString::fromLatin1(c.table))
                        .arg(node)
                        .arg(QString::fromLatin1(c.column), text))
            .value(0)
            .toInt();
    }
    QString Log()
    {
        QFile log(Product().LogPath());
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString::fromUtf8(log.readAll());
    }

    const QString m_strDuplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
};

// The database holds each register's rule: a row in other capitals is refused there, named in
// the register's words with the field's label and value, also when the save's check did not see
// the other row; the same text in another node is no duplicate.
TEST_P(RegisterUniqueRulesTest, EachRegistersRuleIsHeldByTheDatabaseAndRefusedInTheRegistersWords)
{
    long key = 9000;
    for (const SRuledText& c : kRuledTexts) {
        SCOPED_TRACE(c.table);
        const QString text = u"Souběh %1"_s.arg(QString::fromLatin1(c.column));
        InsertParent(c);
        Insert(c, ++key, kOwnNode, text);
        EXPECT_FALSE(DbRefusal([&] { Insert(c, ++key, kOwnNode, text.toUpper()); }).isEmpty())
            << "a row written past the program";
        for (const bool checked : {true, false}) {
            const QString refusal = SaveThroughRegister(c, text.toLower(), checked);
            EXPECT_TRUE(refusal.startsWith(m_strDuplicate)) << checked << ": " << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.caption) + u" = "_s)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(text.toLower())) << refusal.toStdString();
        }
        EXPECT_EQ(Holding(c, kOwnNode, text), 1);
        EXPECT_TRUE(DbRefusal([&] { Insert(c, ++key, kOtherNode, text.toUpper()); }).isEmpty())
            << "the same text in another node";
        EXPECT_EQ(SaveThroughRegister(c, text + u" 2"_s, false), QString());
    }
}

// A database whose rows already break a rule opens all the same: the log names the index that
// could not be made with the duplicate values, the index of a table without duplicates is made,
// and the save's own check still refuses a further duplicate.
TEST_P(RegisterUniqueRulesTest, ADatabaseWhoseRowsBreakARuleUpgradesNamesThemInTheLogAndGoesOnWorking)
{
    const SRuledText& broken = kRuledTexts[0];
    const SRuledText& sound = kRuledTexts[2];
    for (const SRuledText& c : {broken, sound})
        Exec(u"DROP INDEX UX_%1_%2"_s.arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)));
    Insert(broken, 9101, kOwnNode, u"Kolín"_s);
    Insert(broken, 9102, kOwnNode, u"KOLÍN"_s);
    Insert(sound, 9103, kOwnNode, u"Deka"_s);
    ASSERT_TRUE(Product().GetDatabase()->CreateMissingTables());
    const QString log = Log();
    const QString report =
        log.section(u"Jedinečný index UX_Zkr_IdeZkr tabulky Zkr nelze vytvořit"_s, 1).section(u'\n', 0, 0);
    EXPECT_TRUE(report.startsWith(u", sloupec IdeZkr obsahuje duplicitní hodnoty: „"_s)) << log.toStdString();
    EXPECT_TRUE(report.contains(u"“ 2× (nUzlu = 1). Duplicity hlídá jen kontrola při uložení záznamu."_s))
        << log.toStdString();
    EXPECT_TRUE(log.contains(u"V tabulce Prostr vytvořen index UX_Prostr_NazProstr"_s)) << log.toStdString();
    EXPECT_TRUE(SaveThroughRegister(broken, u"kolín"_s, true).startsWith(m_strDuplicate));
    EXPECT_EQ(SaveThroughRegister(broken, u"Nymburk"_s, true), QString());
    EXPECT_TRUE(SaveThroughRegister(sound, u"DEKA"_s, false).startsWith(m_strDuplicate)) << "the index made again";
    EXPECT_EQ(Holding(broken, kOwnNode, u"kolín"_s), 2);
    EXPECT_EQ(Holding(sound, kOwnNode, u"deka"_s), 1);
}

ZYR_INSTANTIATE_DATABASE_TESTS(RegisterUniqueRulesTest);

} // namespace ZYR_UNITY_ID
} // namespace
