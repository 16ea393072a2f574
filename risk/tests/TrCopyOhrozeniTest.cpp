#include "risk/threats/TrCopyOhrozeni.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Threat 1 "Požár" of processor 31, described by document 5, with two causes, a consequence
// whose computed impact, risk and coefficient are set, and a threatened building; threat 2
// "Vítr" of the same processor without any of them.
class TrCopyOhrozeniTest : public RegisterRecordsetTest
{
protected:
    TrCopyOhrozeniTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        ASSERT_GT(m_nNode, 0);
        CRsDoc doc;
        ASSERT_TRUE(doc.Open());
        doc.AddNew();
        doc.m_DataDoc.SetData(QByteArrayLiteral("Hoří v lese."));
        ASSERT_TRUE(doc.Update());
        m_nDoc = doc.GetKey();
        for (QString sql : {
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (31, 'G-Z-31', #, 'Hasiči'), "
                 "(32, 'G-Z-32', #, 'Policie')"_s,
                 u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'Blesk'), "
                 "(2, 'G-P-2', #, 'Jiskra')"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, 'Škoda')"_s,
                 u"INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, nUzlu, NazKoefDopad, KodKoefDopad, KoefDopad) "
                 "VALUES (1, 'G-K-1', #, 'Dvojnásobek', 0, 2)"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', #, 'Škola')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, MnoRok, "
                 "nDocPopOhrozeni, DopadSum) VALUES (1, 'G-T-1', #, 31, 'Požár', '001', 2, @, 40), "
                 "(2, 'G-T-2', #, 31, 'Vítr', '002', NULL, NULL, NULL)"_s,
                 u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny, PravdPriciny, "
                 "JePrevOpa) VALUES (1, 'G-OP-1', #, 1, 1, 0.25, 'A'), (2, 'G-OP-2', #, 1, 2, 0.5, 'N')"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, Dopad, DopadVyp, "
                 "UrovRizRok, nKoefDopadNas, JeOpatreni, JeDopadPrum) VALUES "
                 "(1, 'G-OD-1', #, 1, 1, 10, 20, 7, 1, 'A', 'A')"_s,
                 u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES "
                 "(1, 'G-OB-1', #, 1, 1)"_s,
             })
            Exec(sql.replace(u'#', QString::number(m_nNode)).replace(u'@', QString::number(m_nDoc)));
    }

    // Copies the threat into the processor, answering the dialog with the name or refusing it
    // (an empty name); true when the copy was saved.
    bool Copy(long source, long processor, const QString& name)
    {
        Product().m_messages.m_messages.clear();
        CTrCopyOhrozeni copy(source, nullptr, processor,
                             [&](const QString& sourceName, int maxLength, QString& newName) {
                                 m_strAskedSource = sourceName;
                                 m_nAskedLength = maxLength;
                                 newName = name;
                                 return !name.isEmpty();
                             });
        const bool ok = copy.Execute();
        m_nNewKey = copy.GetNewKey();
        return ok;
    }
    QStringList Threats() { return Rows(u"SELECT nZpr, NazOhrozeni FROM Ohrozeni ORDER BY nOhrozeni"_s); }

    long m_nNode = 0;
    long m_nDoc = 0;
    long m_nNewKey = 0;
    QString m_strAskedSource;
    int m_nAskedLength = 0;
};

// The unchanged name within the processor, a refused dialog and a threat that is gone stop the
// copy with their messages and write nothing.
TEST_P(TrCopyOhrozeniTest, ACopyIsRefusedForATakenNameACancelAndAMissingThreat)
{
    const struct
    {
        long source;
        long processor;
        QString name;
        QString message;
    } cases[] = {
        {1, 31, u"Požár"_s, u"Ohrožení s názvem 'Požár' již u zpracovatele existuje !"_s},
        {1, 31, QString(), u"Kopírování bylo zrušeno !"_s},
        {99, 31, u"Nový"_s, u"Nepodařilo se nalézt ohrožení uvedené v paměti !"_s},
    };
    const QStringList before = Threats();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_FALSE(Copy(c.source, c.processor, c.name));
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{c.message});
        EXPECT_EQ(Threats(), before);
    }
    // The dialog shows the source's name and limits the new one to the column's size.
    EXPECT_EQ(m_strAskedSource, u"Požár"_s);
    EXPECT_EQ(m_nAskedLength, kZyrTextLength);
}

// The copy is a new threat of the processor under the new name (an apostrophe in it), numbered
// anew, with its own copy of the description and the causes, consequences and buildings of the
// source; of a consequence only the impact, the measure, the transport kind and the mark come.
TEST_P(TrCopyOhrozeniTest, TheCopyTakesTheRowTheDescriptionAndTheRowsOfTheThreat)
{
    ASSERT_TRUE(Copy(1, 32, u"Požár u O'Briena"_s)) << Product().m_messages.Texts().join(u'|').toStdString();
    ASSERT_GT(m_nNewKey, 2);
    const QString key = QString::number(m_nNewKey);
    const QStringList threat =
        Rows(u"SELECT nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, MnoRok, DopadSum, nDocPopOhrozeni FROM Ohrozeni "
             "WHERE nOhrozeni = "_s +
             key)
            .value(0)
            .split(u'|');
    ASSERT_EQ(threat.size(), 7);
    EXPECT_EQ(threat.mid(0, 3), (QStringList{QString::number(m_nNode), u"32"_s, u"Požár u O'Briena"_s}));
    EXPECT_FALSE(threat[3].isEmpty());
    EXPECT_NE(threat[3], u"001"_s);
    EXPECT_EQ(threat[4].toDouble(), 2.0);
    EXPECT_EQ(threat[5].toDouble(), 40.0);
    EXPECT_NE(threat[6], QString::number(m_nDoc)) << "the description is a copy";
    CRsDoc description;
    description.SetKeyFilter(threat[6].toLong());
    ASSERT_TRUE(description.Open());
    ASSERT_FALSE(description.IsEOF());
    EXPECT_EQ(description.m_DataDoc.GetData(), QByteArrayLiteral("Hoří v lese."));

    EXPECT_EQ(Rows(u"SELECT nPriciny, PravdPriciny, JePrevOpa FROM OhrozPric WHERE nOhrozeni = "_s + key +
                   u" ORDER BY nOhrozPric"_s),
              (Rows(u"SELECT nPriciny, PravdPriciny, JePrevOpa FROM OhrozPric WHERE nOhrozeni = 1 "
                    "ORDER BY nOhrozPric"_s)));
    EXPECT_EQ(Rows(u"SELECT nDusledku, Dopad, JeOpatreni, DopadVyp, UrovRizRok, nKoefDopadNas FROM OhrozDusl "
                   "WHERE nOhrozeni = "_s +
                   key)
                  .value(0)
                  .split(u'|')
                  .mid(3),
              (QStringList{u"<NULL>"_s, u"<NULL>"_s, u"<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT nDusledku, JeOpatreni FROM OhrozDusl WHERE nOhrozeni = "_s + key), QStringList{u"1|A"_s});
    EXPECT_EQ(Rows(u"SELECT nBudovy, nUzlu FROM OhrozBud WHERE nOhrozeni = "_s + key),
              QStringList{u"1|"_s + QString::number(m_nNode)});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozBud WHERE gOhrozBud = 'G-OB-1'"_s), QStringList{u"1"_s});

    // The unchanged name is free in another processor; a threat without rows or description
    // yields a threat without them.
    ASSERT_TRUE(Copy(2, 32, u"Vítr"_s)) << Product().m_messages.Texts().join(u'|').toStdString();
    const QString bare = QString::number(m_nNewKey);
    EXPECT_EQ(Rows(u"SELECT nDocPopOhrozeni FROM Ohrozeni WHERE nOhrozeni = "_s + bare), QStringList{u"<NULL>"_s});
    for (const QString& table : {u"OhrozPric"_s, u"OhrozDusl"_s, u"OhrozBud"_s})
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM "_s + table + u" WHERE nOhrozeni = "_s + bare), QStringList{u"0"_s});
}

// A failure in the last part, and rows of a part that cannot be read, leave nothing of the copy: no
// threat, no document, no rows; the failure is said once (a read that fails says it with its statement).
TEST_P(TrCopyOhrozeniTest, AFailedCopyLeavesNothingBehindAndSaysSoOnce)
{
    const QStringList threats = Threats();
    const QStringList documents = Rows(u"SELECT COUNT(*) FROM Doc"_s);
    const struct
    {
        QString statement;
        QString sqlState;
        QString shown;
    } cases[] = {
        {u"INSERT INTO OhrozBud"_s, u"23000"_s, QString()},
        {u"FROM OhrozDusl"_s, u"42000"_s, u"Chyba otevření OhrozDusl: "_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        {
            CDbFaultInjection fault(c.statement, c.sqlState);
            EXPECT_FALSE(Copy(1, 32, u"Kopie"_s));
            EXPECT_TRUE(fault.HasFired());
        }
        const QStringList shown = Product().m_messages.Texts();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown[0].startsWith(c.shown)) << shown[0].toStdString();
        EXPECT_EQ(Threats(), threats);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), documents);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozPric"_s), QStringList{u"2"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozDusl"_s), QStringList{u"1"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrCopyOhrozeniTest);

} // namespace ZYR_UNITY_ID
} // namespace
