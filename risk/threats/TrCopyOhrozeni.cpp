/*
 * Copies a threat together with the rows that hang on it, in two stages. DoPrepare reads the
 * source on the program's connection, gets the new name and checks it, and leaves it in
 * m_strNewName. Exec then works on the transaction's connection and writes the document, the
 * threat and its child rows in that order, because each step needs a key made by the one before.
 */
#include "risk/threats/TrCopyOhrozeni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"

namespace {

const QString kThreatMissing = QStringLiteral("Nepodařilo se nalézt ohrožení uvedené v paměti !");
const QString kThreatColumn = QStringLiteral("nOhrozeni");

long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

} // namespace

// A processor key that is not set is turned into 0 here, so the rest of the class has one value to
// test; Exec stores it as null.
CTrCopyOhrozeni::CTrCopyOhrozeni(long sourceKey, QObject* callingWindow, long targetProcessor, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey),
      m_nTargetProcessor(ZyrIsSetKey(targetProcessor) ? targetProcessor : 0), m_ask(std::move(ask))
{
}

bool CTrCopyOhrozeni::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsOhrozeni source(nullptr, false);
    source.InitializeWithoutLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(kThreatMissing);
    const int maxLength = source.GetFieldPrecisionByName(QStringLiteral("NazOhrozeni"));
    m_strNewName = source.m_strNazOhrozeni;
    // A missing callback counts as a refusal, so no copy is made under a name nobody confirmed.
    if (!m_ask || !m_ask(source.m_strNazOhrozeni, maxLength, m_strNewName))
        ZyrThrowDbError(QStringLiteral("Kopírování bylo zrušeno !"));
    source.Close();

    // The node, processor and name are those of the unique rule in CRsOhrozeni::DefineUniqueKey.
    // Checking them here reports a duplicate before anything is written.
    source.SetFilter(SqlAnd(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), OwnNode()),
                                   SqlKeyTerm(QStringLiteral("nZpr"), QLatin1StringView(" = "), m_nTargetProcessor)),
                            QStringLiteral("NazOhrozeni = ") + SqlTextLiteral(m_strNewName)));
    if (!source.Open())
        return false;
    if (!source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Ohrožení s názvem '") + ZyrQuotedValue(m_strNewName) +
                        QStringLiteral("' již u zpracovatele existuje !"));
    source.Close();
    return true;
}

bool CTrCopyOhrozeni::Exec()
{
    CRsOhrozeni threat(GetDatabase(), false);
    threat.InitializeWithoutLookups();
    threat.SetKeyFilter(m_nSourceKey);
    threat.OpenOrThrow();
    // The row is looked for again because it may have been deleted since DoPrepare read it.
    if (threat.IsEOF()) {
        threat.Close();
        ZyrThrowDbError(kThreatMissing);
    }
    // The document is copied first, as the new threat row has to carry the key of the copy.
    const long document = CRsDoc::WriteCopyOf(GetDatabase(), threat.m_nDocPopOhrozeni);

    threat.AddNew();
    // The copied values go in first and the lines below replace those that must differ. In the
    // other order the source's node, name and document would come back.
    threat.LoadCopiedValues(false);
    threat.ResetIdentity();
    threat.m_nUzlu = OwnNode();
    threat.m_w_osoins.clear();
    threat.m_nZpr = m_nTargetProcessor ? m_nTargetProcessor : kPseudoNullLong;
    threat.SetFieldNull(&threat.m_nZpr, m_nTargetProcessor == 0);
    // The save numbers the copy in its processor's series.
    threat.m_strIdeOhrozeni.clear();
    threat.m_strNazOhrozeni = m_strNewName;
    threat.m_nDocPopOhrozeni = document;
    threat.SetFieldNull(&threat.m_nDocPopOhrozeni, !ZyrIsSetKey(document));
    ZyrSaveCopiedRow(threat);
    // The new key is known only after the save, and CopyRows writes it into each child row.
    m_nNewKey = threat.GetKey();
    threat.Close();

    // The copied rows are the new threat's, of this node like it.
    CopyRows<CRsOhrozPric>(QStringLiteral("nOhrozPric"), [](CRsOhrozPric& row, const CRsOhrozPric& source) {
        // Only the columns named in these functions are carried over, so a new column of a child
        // table has to be added here to be copied.
        row.m_nPriciny = source.m_nPriciny;
        row.m_strPravdPriciny = source.m_strPravdPriciny;
        row.m_nAnPrj = source.m_nAnPrj;
        row.m_strJePrevOpa = source.m_strJePrevOpa;
    });
    CopyRows<CRsOhrozDusl>(QStringLiteral("nOhrozDusl"), [](CRsOhrozDusl& row, const CRsOhrozDusl& source) {
        row.m_nDusledku = source.m_nDusledku;
        row.m_strDopad = source.m_strDopad;
        row.m_nAnPrj = source.m_nAnPrj;
        row.m_nTypuDopravy = source.m_nTypuDopravy;
        row.m_strJeOpatreni = source.m_strJeOpatreni;
    });
    CopyRows<CRsOhrozBud>(QStringLiteral("nOhrozBud"),
                          [](CRsOhrozBud& row, const CRsOhrozBud& source) { row.m_nBudovy = source.m_nBudovy; });
    return true;
}

template <typename Rs>
void CTrCopyOhrozeni::CopyRows(const QString& keyColumn, const std::function<void(Rs&, const Rs&)>& fill)
{
    Rs source(GetDatabase(), false);
    source.InitializeWithoutLookups();
    source.SetSort(keyColumn);
    source.SetFilter(SqlKeyTerm(kThreatColumn, QLatin1StringView(" = "), m_nSourceKey));
    source.OpenOrThrow();
    if (source.IsEOF())
        return;
    Rs copies(GetDatabase(), false);
    copies.InitializeWithoutLookups();
    copies.SetEmptyFilter();
    copies.OpenOrThrow();
    // Reading and adding use two recordsets of the same table, so AddNew does not disturb the
    // position in the source rows.
    for (; !source.IsEOF(); source.MoveNextRow()) {
        copies.AddNew();
        copies.m_nOhrozeni = m_nNewKey;
        copies.m_nUzlu = OwnNode();
        fill(copies, source);
        ZyrSaveCopiedRow(copies);
    }
}
