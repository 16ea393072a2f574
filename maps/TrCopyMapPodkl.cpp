/*
 * Copies a map profile with its data layers, files and resource layers to the own node. DoPrepare
 * reads the source, asks for the new identifier and name and checks them, leaving them in members
 * for Exec. Exec writes the new profile first and keeps its key in m_nNewKey, which the three
 * layer methods then put into every row they add. Each of these walks the source rows with one
 * recordset and adds copies through another, style included.
 */
#include "maps/TrCopyMapPodkl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "product/core/QelParam.h"

namespace {

QString ProfileTerm(long key)
{
    return SqlKeyTerm(QStringLiteral("nMapPodkl"), QLatin1StringView(" = "), key);
}

// The source rows of the profile and an empty recordset for the copies, both with their styles.
template <typename Rs> void OpenLayers(Rs& source, Rs& target, long profile)
{
    // The style lookups are switched on before the opening, because the callers read the style
    // from the source and fill it in the target for each row. The empty filter lets the target
    // start without rows, as it serves just for adding.
    source.m_pMapAtrib->SetUsed();
    source.SetFilter(ProfileTerm(profile));
    target.m_pMapAtrib->SetUsed();
    target.SetEmptyFilter();
    source.OpenOrThrow();
    target.OpenOrThrow();
}

} // namespace

CTrCopyMapPodkl::CTrCopyMapPodkl(long sourceKey, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_ask(std::move(ask))
{
}

// Returns false when the source recordset does not open; a missing source row, a cancelled
// question or a refused name is thrown as an error with its own text.
bool CTrCopyMapPodkl::DoPrepare()
{
    // The command's connection opens with the work: the checks read on the program's.
    CRsMapPodkl source(nullptr);
    source.InitializeWithoutLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt záznam mapy uvedený v paměti !"));
    CQelParam* param = QelGetParam();
    m_nOwnNode = param ? param->GetOwnNode() : 0;
    // The new identifier and name start out equal to the source's, so the question can offer them
    // for editing.
    SNames names{.strSourceIde = source.m_strIdeMapPodkl,
                 .strSourceName = source.m_strNazMapPodkl,
                 .nMaxIde = source.GetFieldPrecisionByName(QStringLiteral("IdeMapPodkl")),
                 .nMaxName = source.GetFieldPrecisionByName(QStringLiteral("NazMapPodkl")),
                 .strNewIde = source.m_strIdeMapPodkl,
                 .strNewName = source.m_strNazMapPodkl};
    // The node is compared while the source is still open, and the result is kept for the checks
    // after the question.
    const bool ownSource = source.m_nUzlu == m_nOwnNode;
    source.Close();
    // A question that was never supplied counts as a cancelled one.
    if (!m_ask || !m_ask(names))
        ZyrThrowDbError(QStringLiteral("Kopírování bylo zrušeno !"));
    m_strNewIde = names.strNewIde;
    m_strNewName = names.strNewName;
    // Another node's profile may keep its identifier and name here.
    if (ownSource && m_strNewIde == names.strSourceIde)
        ZyrThrowDbError(QStringLiteral("Nebyl změněn původní identifikátor !"));
    if (ownSource && m_strNewName == names.strSourceName)
        ZyrThrowDbError(QStringLiteral("Nebyl změněn původní název !"));
    // The search covers just the own node, whose number was set above. A profile of node 3 copied
    // to node 1 may therefore keep its identifier, unless node 1 already has a profile with it.
    RefuseExisting(QStringLiteral("IdeMapPodkl"), m_strNewIde, QStringLiteral("identifikátorem"));
    RefuseExisting(QStringLiteral("NazMapPodkl"), m_strNewName, QStringLiteral("názvem"));
    return true;
}

// The column name goes into the SQL text as it is and must be a constant of the code; the typed
// value goes through SqlTextLiteral. The last argument is the word that the message puts after
// "Záznam s".
void CTrCopyMapPodkl::RefuseExisting(const QString& column, const QString& value, const QString& what)
{
    CRsMapPodkl profiles(nullptr);
    profiles.InitializeWithoutLookups();
    profiles.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nOwnNode),
                              column + QStringLiteral(" = ") + SqlTextLiteral(value)));
    profiles.OpenOrThrow();
    const bool found = !profiles.IsEOF();
    profiles.Close();
    if (found)
        ZyrThrowDbError(QStringLiteral("Záznam s ") + what + QStringLiteral(" '") + value +
                        QStringLiteral("' již existuje !"));
}

bool CTrCopyMapPodkl::Exec()
{
    // The source is read again here, this time on the transaction's connection, and may have
    // disappeared since DoPrepare.
    CRsMapPodkl profile(GetDatabase());
    profile.InitializeWithoutLookups();
    profile.SetKeyFilter(m_nSourceKey);
    profile.OpenOrThrow();
    if (profile.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt mapový profil uvedený v paměti !"));
    // The recordset that found the source goes on to add the copy. The own node and the new names
    // are assigned after the copied values are loaded, otherwise the source's values would
    // overwrite them.
    profile.AddNew();
    profile.LoadCopiedValues(false);
    profile.ResetIdentity();
    profile.m_nUzlu = m_nOwnNode;
    profile.m_w_osoins.clear();
    profile.m_strIdeMapPodkl = m_strNewIde;
    profile.m_strNazMapPodkl = m_strNewName;
    ZyrSaveCopiedRow(profile);
    // The key is read after the save and before the layers are copied, because their rows refer to
    // the new profile through it.
    m_nNewKey = profile.GetKey();
    profile.Close();

    CopyDataLayers();
    CopyFiles();
    CopyResourceLayers();
    return true;
}

void CTrCopyMapPodkl::CopyDataLayers()
{
    // Separate recordsets keep the walk through the source apart from the adding of copies.
    CRsMapPodklDat source(GetDatabase());
    CRsMapPodklDat target(GetDatabase());
    OpenLayers(source, target, m_nSourceKey);
    for (; !source.IsEOF(); source.MoveNext()) {
        target.AddNew();
        target.m_nKodTypuDat = source.m_nKodTypuDat;
        target.m_nPorDat = source.m_nPorDat;
        target.m_nMapPodkl = m_nNewKey;
        target.m_nUzlu = m_nOwnNode;
        target.m_pMapAtrib->CopyStyleFrom(*source.m_pMapAtrib);
        // The node is set after the style is copied, so the copied style belongs to the own node
        // whatever the source's node was.
        target.m_pMapAtrib->m_nUzlu = m_nOwnNode;
        ZyrSaveCopiedRow(target);
    }
}

void CTrCopyMapPodkl::CopyFiles()
{
    CRsMapPodklSoub source(GetDatabase());
    CRsMapPodklSoub target(GetDatabase());
    // The copies keep the source's styles and visibility, whatever their names.
    target.SetDefaultStyleByName(false);
    OpenLayers(source, target, m_nSourceKey);
    for (; !source.IsEOF(); source.MoveNext()) {
        target.AddNew();
        target.m_nMapPodkl = m_nNewKey;
        target.m_nUzlu = m_nOwnNode;
        target.m_strNazSoub = source.m_strNazSoub;
        target.m_nPorSoub = source.m_nPorSoub;
        target.m_strNazDbfPole = source.m_strNazDbfPole;
        target.m_strJeZobrazit = source.m_strJeZobrazit;
        target.m_nMerOd = source.m_nMerOd;
        // The null state is carried over apart from the number. Otherwise a limit missing in the
        // source would be stored in the copy as whatever number the member holds.
        target.SetFieldNull(&target.m_nMerOd, source.IsFieldNull(&source.m_nMerOd));
        target.m_nMerDo = source.m_nMerDo;
        target.SetFieldNull(&target.m_nMerDo, source.IsFieldNull(&source.m_nMerDo));
        target.m_pMapAtrib->CopyStyleFrom(*source.m_pMapAtrib);
        target.m_pMapAtrib->m_nUzlu = m_nOwnNode;
        ZyrSaveCopiedRow(target);
    }
}

void CTrCopyMapPodkl::CopyResourceLayers()
{
    CRsMapPodklZdroje source(GetDatabase());
    CRsMapPodklZdroje target(GetDatabase());
    // The default style is switched off so that the copied layer keeps the style taken from the
    // source.
    target.SetApplyDefaultStyle(false);
    // The groups are switched on in both recordsets before the opening: the source supplies the
    // name and kind, the target receives them.
    source.m_pAnZdrojeSkup->SetUsed();
    target.m_pAnZdrojeSkup->SetUsed();
    OpenLayers(source, target, m_nSourceKey);
    for (; !source.IsEOF(); source.MoveNext()) {
        target.AddNew();
        target.m_nMapPodkl = m_nNewKey;
        target.m_nUzlu = m_nOwnNode;
        target.m_nKodZobrazeni = source.m_nKodZobrazeni;
        target.m_nAnZdrojeSkup = source.m_nAnZdrojeSkup;
        target.m_nPorPodklZdroje = source.m_nPorPodklZdroje;
        target.m_strJeZobrazitSkup = source.m_strJeZobrazitSkup;
        target.m_strJeZobrazitPosl = source.m_strJeZobrazitPosl;
        target.m_nKodHistBody = source.m_nKodHistBody;
        target.m_datHistOd = source.m_datHistOd;
        target.m_datHistDo = source.m_datHistDo;
        // The group is the own node's of the same name and kind, made when missing.
        CRsAnZdrojeSkup& group = *target.m_pAnZdrojeSkup;
        // The name, the kind and the node are what identifies the group; its other values are not
        // taken from the source.
        group.m_strNazAnZdrojeSkup = source.m_pAnZdrojeSkup->m_strNazAnZdrojeSkup;
        group.m_nKodTypuSkup = source.m_pAnZdrojeSkup->m_nKodTypuSkup;
        group.m_nUzlu = m_nOwnNode;
        target.m_pAnZdrojeSkup->m_nUzlu = m_nOwnNode;
        target.m_pMapAtrib->CopyStyleFrom(*source.m_pMapAtrib);
        target.m_pMapAtrib->m_nUzlu = m_nOwnNode;
        ZyrSaveCopiedRow(target);
    }
}
