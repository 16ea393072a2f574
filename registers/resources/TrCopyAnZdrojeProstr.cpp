/*
 * Copies one resource row with its description document, parameters and structure rows. DoPrepare
 * settles the new identifier and name, by proposal and question or as given to the constructor,
 * and refuses values already taken. Exec then reads the source again, writes the document copy,
 * the resource copy and finally the dependent rows, which need the key and node of the new
 * resource. The members carry the settled values from the first step to the second, so DoPrepare
 * has to succeed before Exec.
 */
#include "registers/resources/TrCopyAnZdrojeProstr.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "product/core/RsDoc.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsAnZdrojeStru.h"

#include <algorithm>
#include <utility>

namespace {

QString ResourceTerm(long key)
{
    return SqlKeyTerm(QStringLiteral("nAnZdroje"), QLatin1StringView(" = "), key);
}

// Adds the copy of the current row with its identity reset, lets adjust change what differs, and
// writes it; the new key.
long WriteCopy(CRsBase& rows, const std::function<void()>& adjust)
{
    // The order matters: the source values are loaded into the new row first, then the identity is
    // reset, and adjust runs on top of them, so what it sets is not overwritten by the load. The
    // lambda must work on the same recordset that is passed as rows.
    rows.AddNew();
    rows.LoadCopiedValues(false);
    rows.ResetIdentity();
    adjust();
    rows.PrepareCopy();
    ZyrSaveCopiedRow(rows);
    return rows.GetKey();
}

} // namespace

CTrCopyAnZdrojeProstr::CTrCopyAnZdrojeProstr(long sourceKey, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_ask(std::move(ask))
{
}

CTrCopyAnZdrojeProstr::CTrCopyAnZdrojeProstr(long sourceKey, const QString& identifier, const QString& name,
                                             CZyrTransaction* parent)
    : CZyrTransaction(parent), m_nSourceKey(sourceKey), m_strNewIde(identifier), m_strNewName(name),
      m_bGivenValues(true)
{
}

QString CTrCopyAnZdrojeProstr::ProposedName(const QString& sourceName, const QString& sourceIde, const QString& newIde,
                                            int size)
{
    QString name = sourceName;
    // The cut drops the old identifier and whatever follows it. With source name "Pumpa - 0012",
    // source identifier "0012" and new identifier "0013", the name is cut to "Pumpa" and becomes
    // "Pumpa - 0013".
    const qsizetype earlier = name.indexOf(QStringLiteral(" - ") + sourceIde);
    if (earlier >= 0)
        name.truncate(earlier);
    const QString tail = QStringLiteral(" - ") + newIde;
    // The name part gives way, not the identifier. For "Pumpa" and the tail " - 0013" of 7
    // characters, a size of 10 leaves 3 characters and gives "Pum - 0013". The lower bound of 0
    // keeps the length from going negative when the tail alone is longer than the size.
    if (size > 0 && name.size() + tail.size() > size)
        name.truncate(std::max<qsizetype>(0, size - tail.size()));
    return name + tail;
}

bool CTrCopyAnZdrojeProstr::DoPrepare()
{
    // A step reads in its parent's transaction; a command of its own connects only for the work.
    CRsAnZdroje source(HasParent() ? GetDatabase() : nullptr, false);
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zdroj věcného prostředku pro kopírování !"));
    // Node and kind are kept because RefuseExisting looks for duplicates within them, so they must
    // be set before it is called.
    m_nSourceNode = source.m_nUzlu;
    m_nSourceKind = source.m_nKodTypu;
    QString sourceIde;
    QString sourceName;
    if (!m_bGivenValues) {
        sourceIde = source.m_strIdeAnZdroje;
        sourceName = source.m_strNazAnZdroje;
        SZdrojeProstrCopyNames names;
        names.strSourceName = sourceName;
        names.strSourceIde = sourceIde;
        names.nMaxIde = source.GetFieldPrecisionByName(QStringLiteral("IdeAnZdroje"));
        names.nMaxName = source.GetFieldPrecisionByName(QStringLiteral("NazAnZdroje"));
        // The proposal is the identifier a save of the row would be given.
        source.m_strIdeAnZdroje.clear();
        // A failure to number the row does not end the command. The user is warned and offered the
        // source's own identifier, which has to be edited, because the unchanged one is refused
        // further down.
        try {
            source.AssignIdentifier();
            names.strNewIde = source.m_strIdeAnZdroje;
        } catch (const CDBException& e) {
            ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
            names.strNewIde = names.nMaxIde > 0 ? sourceIde.left(names.nMaxIde) : sourceIde;
        }
        names.strNewName = ProposedName(sourceName, sourceIde, names.strNewIde, names.nMaxName);
        // With the dialog on, a missing callback counts as a cancel. With it off, the proposal is
        // taken as it stands. The callback edits names in place, so the members are filled after
        // it returns.
        if (m_bShowDialog && (!m_ask || !m_ask(names)))
            ZyrThrowDbError(QStringLiteral("Kopírování bylo zrušeno !"));
        m_strNewIde = names.strNewIde;
        m_strNewName = names.strNewName;
    }
    source.Close();
    // For given values sourceIde was never filled, so this refuses an empty identifier. One equal
    // to the source's is still caught by RefuseExisting, which finds the source row itself.
    if (m_strNewIde == sourceIde)
        ZyrThrowDbError(QStringLiteral("Nebyl změněn identifikátor zdroje věcného prostředku !"));
    if (m_bNameRule && m_strNewName == sourceName)
        ZyrThrowDbError(QStringLiteral("Nebyl změněn název zdroje věcného prostředku !"));
    RefuseExisting(QStringLiteral("IdeAnZdroje"), m_strNewIde, QStringLiteral("identifikátorem"));
    if (m_bNameRule)
        RefuseExisting(QStringLiteral("NazAnZdroje"), m_strNewName, QStringLiteral("názvem"));
    return true;
}

void CTrCopyAnZdrojeProstr::RefuseExisting(const QString& column, const QString& value, const QString& what)
{
    // The search joins the parent's transaction when there is one, so it also sees resources that
    // the running operation has written but not yet committed.
    CRsAnZdroje resources(HasParent() ? GetDatabase() : nullptr, false);
    resources.SetFilter(SqlAnd(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nSourceNode),
                                      SqlKeyTerm(QStringLiteral("KodTypu"), QLatin1StringView(" = "), m_nSourceKind)),
                               column + QStringLiteral(" = ") + SqlTextLiteral(value)));
    resources.OpenOrThrow();
    const bool found = !resources.IsEOF();
    resources.Close();
    if (found)
        ZyrThrowDbError(QStringLiteral("Zdroj s ") + what + QStringLiteral(" '") + value +
                        QStringLiteral("' již existuje !"));
}

bool CTrCopyAnZdrojeProstr::Exec()
{
    CRsAnZdroje resource(GetDatabase(), false);
    resource.SetKeyFilter(m_nSourceKey);
    resource.OpenOrThrow();
    if (resource.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt zdroj věcného prostředku uvedený v paměti !"));
    // The document is copied first because the new resource row must carry the key of the copy.
    // Sharing the source's key would make both resources point to one document.
    const long document = CRsDoc::WriteCopyOf(GetDatabase(), resource.m_nDocPopAnZdroje);
    m_nNewKey = WriteCopy(resource, [&] {
        resource.m_strIdeAnZdroje = m_strNewIde;
        // Without the name rule the copy gets an empty name, which is also why DoPrepare skips
        // both name checks in that case.
        resource.m_strNazAnZdroje = m_bNameRule ? m_strNewName : QString();
        const QString zero = QStringLiteral("0.0");
        resource.m_strMnoStav = zero;
        resource.m_strMnoUct = zero;
        resource.m_strMnoDokl = zero;
        resource.m_nDocPopAnZdroje = document;
        // Store and group stay as loaded from the source unless a positive target was set; 0 means
        // no target.
        if (m_nTargetStore > 0)
            resource.m_nEvidSkladu = m_nTargetStore;
        if (m_nTargetGroup > 0)
            resource.m_nEvidInventSkup = m_nTargetGroup;
        if (!m_bKeepOrganisation)
            resource.m_nOrg = kPseudoNullLong;
        if (!m_bKeepUnit)
            resource.m_nOrgStrukt = kPseudoNullLong;
    });
    // Taken from the saved copy while the recordset is still open. The two calls below stamp this
    // node and m_nNewKey on the dependent rows, so they cannot run earlier.
    m_nNewNode = resource.m_nUzlu;
    resource.Close();
    CopyParameters();
    CopyStructure();
    return true;
}

void CTrCopyAnZdrojeProstr::CopyParameters()
{
    // Source and target are two recordsets because adding rows to the one being walked would
    // disturb its position. The target opens with an empty filter, as it serves for adding alone.
    CRsAnZdrojePar source(GetDatabase());
    source.InitializeWithoutLookups();
    source.SetFilter(ResourceTerm(m_nSourceKey));
    source.OpenOrThrow();
    CRsAnZdrojePar target(GetDatabase());
    target.InitializeWithoutLookups();
    target.SetEmptyFilter();
    target.OpenOrThrow();
    for (; !source.IsEOF(); source.MoveNext()) {
        target.AddNew();
        target.m_nAnZdroje = m_nNewKey;
        target.m_nUzlu = m_nNewNode;
        // The values are carried over field by field instead of being loaded as a whole, so the
        // row's own key is not taken along. A column added to the parameters has to be added here
        // too, or copies will lack it.
        target.m_nTypuPar = source.m_nTypuPar;
        target.m_strHodnParNum = source.m_strHodnParNum;
        target.m_strHodnParText = source.m_strHodnParText;
        target.m_strHodnParLog = source.m_strHodnParLog;
        target.m_datHodnParDat = source.m_datHodnParDat;
        target.m_strPozn = source.m_strPozn;
        target.m_nPorPar = source.m_nPorPar;
        ZyrSaveCopiedRow(target);
    }
}

void CTrCopyAnZdrojeProstr::CopyStructure()
{
    CRsAnZdrojeStru source(GetDatabase(), false);
    source.SetFilter(ResourceTerm(m_nSourceKey));
    source.OpenOrThrow();
    CRsAnZdrojeStru target(GetDatabase(), false);
    target.SetEmptyFilter();
    target.OpenOrThrow();
    for (; !source.IsEOF(); source.MoveNext()) {
        target.AddNew();
        target.m_nAnZdroje = m_nNewKey;
        target.m_nUzlu = m_nNewNode;
        // m_nObr is copied as a key, so the structure rows of both resources refer to the same
        // picture.
        target.m_nKodAnZdrojeStru = source.m_nKodAnZdrojeStru;
        target.m_nObr = source.m_nObr;
        target.m_nPorAnZdrojeStru = source.m_nPorAnZdrojeStru;
        ZyrSaveCopiedRow(target);
    }
}
