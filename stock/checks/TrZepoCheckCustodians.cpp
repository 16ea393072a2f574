/*
 * Matches the own node's register states against the custodians' resources, once by catalogue name
 * and once by account item, and records what disagrees. Each check scans the states first and the
 * resources second and merges both into one map, so an entry filled by a single scan is missing on
 * the other side. The catalogue check writes its map out and compares the pairing rows it reads
 * back through joins, while the account check compares straight from memory. Both need the own
 * node taken and the result recordsets opened beforehand.
 */
#include "framework/util/ZyrNumber.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/checks/TrZepoCheck.h"
#include "stock/checks/ZepoCheckKinds.h"
#include "stock/checks/ZepoScan.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoStavSpar.h"
#include "stock/reserves/RsZepoUctStavSpar.h"

// The custodians' catalogues and account states against the register's states.

namespace {

// The register's states joined with their store and their material, and through them with the record store and the
// catalogue row.
void ZepoJoinStateReferences(CZyrRecordset& states)
{
    // ZepoJoinLookup hands back the joined recordset, so the outer call joins from the store or
    // the material and not from the state itself. The column names used by both scans depend on
    // this chain.
    ZepoJoinLookup(ZepoJoinLookup(states, "ZepoStavSklady"), "ZepoEvidSklady");
    ZepoJoinLookup(ZepoJoinLookup(states, "ZepoMat"), "ZepoProstr");
}

} // namespace

// Fills m_catalogue from two scans, writes it as pairing rows and then reads those rows back
// joined with both catalogues, so that CompareCatalogue finds the two sides of a pair in one row.
void CTrZepoCheck::CheckCatalogues()
{
    CRsZepoStav states(GetDatabase());
    states.Initialize();
    ZepoJoinStateReferences(states);
    // Only the three columns: a key column in front would make the DISTINCT give a row per state.
    states.SetFetchColumns(QStringLiteral("ZepoEvidSklady.gUzlu, ZepoProstr.NazProstr, ZepoProstr.nZepoProstr"));
    // Many states share one catalogue row: three states of the same custodian, name and catalogue
    // key come back as one row.
    states.SetSelectPrefix(QStringLiteral("DISTINCT"));
    states.SetMultiFetchRows(kZepoScanRows);
    states.SetFilter(QStringLiteral("ZepoStav.nUzlu = ") + Own());
    // With DISTINCT the sort may name only fetched columns, so a new sort column has to be added
    // to the fetch list too, where it can also multiply the rows.
    states.SetSort(QStringLiteral("ZepoEvidSklady.gUzlu, ZepoProstr.NazProstr"));
    ZepoOpenScan(states, "ZepoStav");
    for (; !states.IsEOF(); states.MoveNextRow()) {
        ZepoAddRegisterPair(m_catalogue, ZepoText(states, "ZepoEvidSklady.gUzlu"),
                            ZepoText(states, "ZepoProstr.NazProstr"),
                            CZyrRecordset::TextToLong(ZepoText(states, "ZepoProstr.nZepoProstr")));
    }
    states.Close();

    CRsAnZdrojeProstr resources(GetDatabase());
    resources.Initialize();
    ZepoJoinLookup(resources, "Prostr");
    ZepoJoinNode(resources);
    resources.SetFetchColumns(QStringLiteral("Uzle.gUzlu, Prostr.NazProstr, Prostr.gProstr"));
    resources.SetSelectPrefix(QStringLiteral("DISTINCT"));
    resources.SetMultiFetchRows(kZepoScanRows);
    // There is no node filter here, unlike the scan of the states: the resources of all nodes are
    // read and the custodian comes from the joined node. A null quantity fails the condition just
    // as zero does.
    resources.SetFilter(QStringLiteral("AnZdroje.MnoUct <> 0"));
    resources.SetSort(QStringLiteral("Uzle.gUzlu, Prostr.NazProstr"));
    ZepoOpenScan(resources, "AnZdroje");
    for (; !resources.IsEOF(); resources.MoveNextRow()) {
        const QString means = ZepoText(resources, "Prostr.NazProstr");
        // The name is what a resource is paired by, so one without it cannot take part;
        // CheckAccountStates skips such resources as well.
        if (means.isEmpty())
            continue;
        ZepoAddLocalPair(m_catalogue, ZepoText(resources, "Uzle.gUzlu"), means, ZepoText(resources, "Prostr.gProstr"));
    }
    resources.Close();

    // Has to come before the scan below, which reads these rows back from the pairing table.
    WritePairs(m_catalogue, false);

    CRsZepoProstrSpar pairs(GetDatabase());
    pairs.Initialize();
    // The local catalogue row holds its classifications and units as references, so their codes
    // need these further joins from it. The register's row carries the codes itself and needs
    // none.
    CZyrRecordset& means = ZepoJoin(
        pairs.AddTextLookup(&pairs.m_gProstr, QStringLiteral("gProstr"), std::make_unique<CRsProstr>(GetDatabase())));
    for (const char* source : {"CzCpa", "Skp", "Nd", "MJ", "MJMan", "MJPom"})
        ZepoJoinLookup(means, source);
    // Both catalogues have columns of the same name, such as NazProstr and Jkpov. The name Ref
    // keeps the register's apart, and the fetch list and CompareCatalogue must use the same
    // prefix.
    ZepoJoinLookup(pairs, "ZepoProstr").SetSourceName(QStringLiteral("Ref"));
    ZepoJoinNode(pairs);
    pairs.SetMultiFetch(
        kZepoScanRows, QStringLiteral("ZepoProstrSpar.NazProstr, ZepoProstrSpar.gUzluSpar, ZepoProstrSpar.nZepoProstr, "
                                      "ZepoProstrSpar.gProstr, Ref.NazProstr, Prostr.NazProstr, Ref.IdeCzCpa, "
                                      "CzCpa.IdeCzCpa, Ref.KodSkp, Skp.KodSkp, Ref.Jkpov, Prostr.Jkpov, Ref.IdeNd, "
                                      "Nd.IdeNd, Ref.IdeMJ, MJ.IdeMJ, Ref.IdeMJMan, MJMan.IdeMJ, Ref.IdeMJPom, "
                                      "MJPom.IdeMJ, Ref.KoefMJMan, Prostr.KoefMJMan, Ref.KoefMJPom, Prostr.KoefMJPom"));
    pairs.SetFilter(QStringLiteral("ZepoProstrSpar.nUzlu = ") + Own());
    // The pairing row's number keeps the order of one name's rows alike on every kind.
    pairs.SetSort(QStringLiteral("ZepoProstrSpar.NazProstr, Uzle.NazUzlu, ZepoProstrSpar.PorZepoProstrSpar"));
    ZepoOpenScan(pairs, "ZepoProstrSpar");
    for (; !pairs.IsEOF(); pairs.MoveNextRow())
        CompareCatalogue(ZepoRowKey(pairs),
                         QStringLiteral("Název prostř.: '") + ZepoText(pairs, "ZepoProstrSpar.NazProstr") +
                             QLatin1Char('\''),
                         pairs);
    pairs.Close();
}

// Reports a pair with one side missing as a single difference and stops there; only a pair with
// both sides has its values compared. The row must come from the scan in CheckCatalogues, whose
// fetch list has to contain every column named here.
void CTrZepoCheck::CompareCatalogue(long pairingKey, const QString& keyText, CZyrRecordset& row)
{
    const QString group = QString::fromUtf16(kZepoGroupCatalogues);
    const QString node = ZepoText(row, "ZepoProstrSpar.gUzluSpar");
    const QString means = ZepoText(row, "ZepoProstrSpar.NazProstr");
    // No register row: the custodian has a name the register does not know for it, so the
    // reference stays empty and the name goes in as the compared value.
    if (ZepoText(row, "ZepoProstrSpar.nZepoProstr").isEmpty()) {
        AddDifference(GID_TYPY_ZK_OREF_OVICE, group, pairingKey, keyText, QString(), means, node);
        return;
    }
    // The opposite case, a name known only to the register: the name is now the reference and the
    // compared value is empty.
    if (ZepoText(row, "ZepoProstrSpar.gProstr").isEmpty()) {
        AddDifference(GID_TYPY_ZK_OREF_REFVICE, group, pairingKey, keyText, means, QString(), node);
        return;
    }
    // The register's column stands first and the custodian's second, and swapping them would swap
    // the two values in the result. One pair can give up to ten differences, written in this
    // order.
    const SComparedColumns pairs[] = {
        {GID_TYPY_ZK_OREF_NAZPROSTR, "Ref.NazProstr", "Prostr.NazProstr"},
        {GID_TYPY_ZK_OREF_CZCPA, "Ref.IdeCzCpa", "CzCpa.IdeCzCpa"},
        {GID_TYPY_ZK_OREF_SKP, "Ref.KodSkp", "Skp.KodSkp"},
        {GID_TYPY_ZK_OREF_JKPOV, "Ref.Jkpov", "Prostr.Jkpov"},
        {GID_TYPY_ZK_OREF_ND, "Ref.IdeNd", "Nd.IdeNd"},
        {GID_TYPY_ZK_OREF_MJ, "Ref.IdeMJ", "MJ.IdeMJ"},
        {GID_TYPY_ZK_OREF_MJMAN, "Ref.IdeMJMan", "MJMan.IdeMJ"},
        {GID_TYPY_ZK_OREF_MJPOM, "Ref.IdeMJPom", "MJPom.IdeMJ"},
        {GID_TYPY_ZK_OREF_KMJMAN, "Ref.KoefMJMan", "Prostr.KoefMJMan", true},
        {GID_TYPY_ZK_OREF_KMJPOM, "Ref.KoefMJPom", "Prostr.KoefMJPom", true},
    };
    CompareValues(pairs, pairingKey, keyText, row, group, node);
}

// Gathers states and resources into account items in memory, then saves each item with its members
// and compares it. Several rows with the same custodian and key fall into one item and their
// quantities add up: states of 5 and 3 against one resource of 8 agree.
void CTrZepoCheck::CheckAccountStates()
{
    CRsZepoStav states(GetDatabase());
    states.Initialize();
    ZepoJoinStateReferences(states);
    states.SetMultiFetch(kZepoScanRows,
                         QStringLiteral("ZepoEvidSklady.gUzlu, ZepoStav.KodUctSkup, ZepoEvidSklady.IdeEvidSkladu, "
                                        "ZepoProstr.NazProstr, ZepoStav.CenJedn, ZepoMat.CenIndex, "
                                        "ZepoMat.IdeUcelUziti, ZepoStav.MnoUct, ZepoProstr.IdeUcelUziti"));
    states.SetFilter(QStringLiteral("ZepoStav.nUzlu = ") + Own());
    // The use code is not part of the key but closes the sort, so the codes of an item are met in
    // order. The scan of the resources sorts the same way; otherwise equal sets could be joined as
    // 'A; B' and 'B; A' and be reported as different.
    states.SetSort(QStringLiteral("ZepoEvidSklady.gUzlu, ZepoStav.KodUctSkup, ZepoEvidSklady.IdeEvidSkladu, "
                                  "ZepoProstr.NazProstr, ZepoStav.CenJedn, ZepoMat.CenIndex, ZepoMat.IdeUcelUziti"));
    ZepoOpenScan(states, "ZepoStav");
    for (; !states.IsEOF(); states.MoveNextRow()) {
        ZepoAccountItemKey key;
        key.KodUctSkup = CZyrRecordset::TextToLong(ZepoText(states, "ZepoStav.KodUctSkup"));
        key.IdeEvidSkladu = ZepoText(states, "ZepoEvidSklady.IdeEvidSkladu");
        key.NazProstr = ZepoText(states, "ZepoProstr.NazProstr");
        key.CenJedn = ZepoPriceKey(ZepoText(states, "ZepoStav.CenJedn"));
        key.CenIndex = CZyrRecordset::TextToLong(ZepoText(states, "ZepoMat.CenIndex"));
        const QString node = ZepoText(states, "ZepoEvidSklady.gUzlu");
        // An existing item is found again and left as it is, a missing one is created empty. The
        // second scan must build its key in exactly the same way, or the two sides would never
        // meet in one item.
        const auto [entry, added] = m_accountItems.try_emplace(ZepoPairKey(node, key.GetKeyText()));
        ZepoAccountItem& item = entry->second;
        // The key has to be set before the first quantity is added, because the item takes its
        // unit price from it.
        if (added) {
            item.nodeGuid = node;
            item.key = key;
            item.catalogueUseCode = ZepoText(states, "ZepoProstr.IdeUcelUziti");
        }
        item.AddRegisterState(ZepoRowKey(states), ZepoNumberOrZero(ZepoText(states, "ZepoStav.MnoUct")),
                              ZepoText(states, "ZepoMat.IdeUcelUziti"));
    }
    states.Close();

    CRsAnZdrojeProstr resources(GetDatabase());
    resources.Initialize();
    for (const char* source : {"Prostr", "EvidSklady", "EvidInventSkup", "UcelUziti"})
        ZepoJoinLookup(resources, source);
    ZepoJoinNode(resources);
    resources.SetMultiFetch(kZepoScanRows,
                            QStringLiteral("Uzle.gUzlu, EvidInventSkup.KodUctSkup, EvidSklady.IdeEvidSkladu, "
                                           "Prostr.NazProstr, AnZdroje.CenJedn, AnZdroje.CenIndex, "
                                           "UcelUziti.IdeUcelUziti, AnZdroje.MnoUct, AnZdroje.gAnZdroje"));
    resources.SetFilter(QStringLiteral("AnZdroje.MnoUct <> 0"));
    resources.SetSort(QStringLiteral("Uzle.gUzlu, EvidInventSkup.KodUctSkup, EvidSklady.IdeEvidSkladu, "
                                     "Prostr.NazProstr, AnZdroje.CenJedn, AnZdroje.CenIndex, UcelUziti.IdeUcelUziti"));
    ZepoOpenScan(resources, "AnZdroje");
    for (; !resources.IsEOF(); resources.MoveNextRow()) {
        ZepoAccountItemKey key;
        key.NazProstr = ZepoText(resources, "Prostr.NazProstr");
        if (key.NazProstr.isEmpty())
            continue;
        key.KodUctSkup = CZyrRecordset::TextToLong(ZepoText(resources, "EvidInventSkup.KodUctSkup"));
        key.IdeEvidSkladu = ZepoText(resources, "EvidSklady.IdeEvidSkladu");
        key.CenJedn = ZepoPriceKey(ZepoText(resources, "AnZdroje.CenJedn"));
        key.CenIndex = CZyrRecordset::TextToLong(ZepoText(resources, "AnZdroje.CenIndex"));
        const QString node = ZepoText(resources, "Uzle.gUzlu");
        // Finds the item the register scan made, if there is one, and adds the local side to it.
        // An item created here has no register states, which CompareAccountItem later recognises
        // by the empty list.
        const auto [entry, added] = m_accountItems.try_emplace(ZepoPairKey(node, key.GetKeyText()));
        ZepoAccountItem& item = entry->second;
        if (added) {
            item.nodeGuid = node;
            item.key = key;
        }
        item.AddLocalResource(ZepoText(resources, "AnZdroje.gAnZdroje"),
                              ZepoNumberOrZero(ZepoText(resources, "AnZdroje.MnoUct")),
                              ZepoText(resources, "UcelUziti.IdeUcelUziti"));
    }
    resources.Close();

    long order = 0;
    for (const auto& [mapKey, item] : m_accountItems) {
        CRsZepoUctStavSpar& row = *m_pZepoUctStavSpar;
        row.AddNew();
        row.m_nPorZepoUctStavSpar = ++order;
        // Without a custodian the column is left as AddNew set it instead of being given an empty
        // GUID.
        if (!item.nodeGuid.isEmpty())
            row.m_gUzluSpar = item.nodeGuid;
        row.m_nKodUctSkup = item.key.KodUctSkup;
        row.m_strIdeEvidSkladu = item.key.IdeEvidSkladu;
        row.m_strNazProstr = item.key.NazProstr;
        row.m_strCenJedn = item.key.CenJedn;
        row.m_nCenIndex = item.key.CenIndex;
        row.m_strMnoUctZepo = item.registerQuantity;
        row.m_strMnoUctZdroje = item.localQuantity;
        row.m_strCenCelkZepo = item.registerTotalPrice;
        row.m_strCenCelkZdroje = item.localTotalPrice;
        row.m_nCntZepo = long(item.registerStates.size());
        row.m_nCntZdroje = long(item.localResources.size());
        ZepoSaveRow(row);
        // The member rows and the differences refer to the item's row by this key, so the row is
        // saved first.
        const long pairingKey = row.GetKey();
        CRsZepoStavSpar& member = *m_pZepoStavSpar;
        // A member row names either a register state or a local resource. An item with two states
        // and one resource gets three member rows and the counts 2 and 1.
        for (const long state : item.registerStates) {
            member.AddNew();
            member.m_nZepoUctStavSpar = pairingKey;
            member.m_nZepoStav = state;
            ZepoSaveRow(member);
        }
        for (const QString& resource : item.localResources) {
            member.AddNew();
            member.m_nZepoUctStavSpar = pairingKey;
            member.m_gAnZdroje = resource;
            ZepoSaveRow(member);
        }
        CompareAccountItem(pairingKey, item);
    }
}

// At least one side is filled, since an item is created only together with its first state or
// resource. Price and index belong to the key, so a price that differs does not show as a changed
// value: it gives two items, one missing on each side.
void CTrZepoCheck::CompareAccountItem(long pairingKey, const ZepoAccountItem& entry)
{
    const QString group = QString::fromUtf16(kZepoGroupAccountStates);
    const QString keyText = entry.key.GetLongText();
    if (entry.registerStates.isEmpty()) {
        AddDifference(GID_TYPY_ZK_OSTV_OVICE, group, pairingKey, keyText, QString(), entry.key.GetShortText(),
                      entry.nodeGuid);
        return;
    }
    if (entry.localResources.isEmpty()) {
        AddDifference(GID_TYPY_ZK_OSTV_ZVICE, group, pairingKey, keyText, entry.key.GetShortText(), QString(),
                      entry.nodeGuid);
        return;
    }
    // The sums are accumulated with 5 as their precision argument but compared through numbers
    // made with 3, so the texts of these numbers decide, not the raw sums.
    CZyrNumber registerQuantity(3);
    registerQuantity.SetText(entry.registerQuantity);
    CZyrNumber localQuantity(3);
    localQuantity.SetText(entry.localQuantity);
    const QString reference = registerQuantity.Format(true);
    const QString compared = localQuantity.Format(true);
    if (registerQuantity.GetText() != localQuantity.GetText()) {
        // Seen from the custodian: 5 in the register against 8 in the resources gives MNOVICE, 8
        // against 5 gives MNOMENE.
        const bool smaller = registerQuantity.GetValue() < localQuantity.GetValue();
        AddDifference(smaller ? GID_TYPY_ZK_OSTV_MNOVICE : GID_TYPY_ZK_OSTV_MNOMENE, group, pairingKey, keyText,
                      reference, compared, entry.nodeGuid);
    }
    // Checked even when the quantities differ, so one item can give two differences. The lists
    // hold each code once, so the number of rows behind a code does not matter.
    const QString registerCodes = entry.registerUseCodes.join(QStringLiteral("; "));
    const QString localCodes = entry.localUseCodes.join(QStringLiteral("; "));
    if (registerCodes != localCodes)
        AddDifference(GID_TYPY_ZK_OSTV_PKWZEPO, group, pairingKey, keyText, registerCodes, localCodes, entry.nodeGuid);
}
