/*
 * Translates threat types of the old catalogue into those of the new one. The table pairs old and
 * new types by name; on first use the names are looked up in the seed's event-type rows and turned
 * into a hash from old GUID to new GUID. NewThreatTypeKey takes a key through that hash in three
 * steps: key to GUID by the caller's reader, old GUID to new GUID by MapOldThreatTypeGuid, and
 * GUID back to key by the reader. The database is reached only through the two functions of the
 * reader, and nothing here writes to it.
 */
#include "app/seed/ThreatTypeMap.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/seed/SeedTypeTables.h"

#include <QHash>

namespace {

// Old threat type, the new type it became; both rows of the event-type tree, by name.
struct CThreatTypePair
{
    // Both names are views of string literals, which live as long as the program, so the table can
    // be constexpr and owns no text.
    QStringView oldType;
    // The name is handed to the lookup exactly as written here, with its number prefix and its
    // dash: several new names have an en dash where the old name has a hyphen.
    QStringView newType;
};

constexpr CThreatTypePair kThreatTypePairs[] = {
    {.oldType = u"03.06 Obtížná vedra a sucha", .newType = u"01. Dlouhodobé sucho"},
    {.oldType = u"03.03 Vichřice", .newType = u"05. Extrémní vítr"},
    {.oldType = u"02.01 Povodně velkého rozsahu", .newType = u"06. Povodeň"},
    {.oldType = u"04.01 Epidemie - hromadné nákazy osob", .newType = u"07. Epidemie – hromadné nákazy osob"},
    {.oldType = u"05.01 Epifytie - hromadné nákazy polních kultur",
     .newType = u"08. Epifytie – hromadné nákazy polních kultur"},
    {.oldType = u"06.01 Epizootie - hromadné nákazy zvířat", .newType = u"09. Epizootie – hromadné nákazy zvířat"},
    {.oldType = u"15.01 Narušení dodávek potravin velkého rozsahu",
     .newType = u"10. Narušení dodávek potravin velkého rozsahu"},
    {.oldType = u"19.01 Narušení poskytování veřejně dostupných služeb elektronických komunikací velkého rozsahu",
     .newType = u"11. Narušení funkčnosti významných systémů elektronických komunikací"},
    {.oldType = u"20.01 Narušení funkčnosti veřejných informačních vazeb velkého rozsahu",
     .newType = u"12. Narušení bezpečnosti informací kritické informační infrastruktury"},
    {.oldType = u"10.01 Narušení hrází významných vodohospodářských děl se vznikem zvláštní povodně",
     .newType = u"13. Zvláštní povodeň"},
    {.oldType = u"01.02 Chemická havárie při inverzní situaci",
     .newType = u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {.oldType = u"08.01 Havárie velkého rozsahu způsobená vybranými neb. chem. látkami",
     .newType = u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {.oldType = u"11.01 Znečištění vody, ovzduší a přírodního prostředí haváriemi velkého rozsahu",
     .newType = u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {.oldType = u"16.01 Narušení dodávek pitné vody velkého rozsahu",
     .newType = u"15. Narušení dodávek pitné vody velkého rozsahu"},
    {.oldType = u"14.02 Narušení dodávek plynu", .newType = u"16. Narušení dodávek plynu velkého rozsahu"},
    {.oldType = u"13.01 Narušení dodávek ropy",
     .newType = u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {.oldType = u"13.02 Narušení dodávek pohonných hmot",
     .newType = u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {.oldType = u"13.03 Jiné narušení dodávek ropy a ropných produktů velkého rozsahu",
     .newType = u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {.oldType = u"07.01 Radiační havárie", .newType = u"18. Radiační havárie"},
    {.oldType = u"14.01 Narušení dodávek elektrické energie",
     .newType = u"19. Narušení dodávek elektrické energie velkého rozsahu"},
    {.oldType = u"21.01 Migrační vlna velkého rozsahu", .newType = u"20. Migrační vlny velkého rozsahu"},
    {.oldType = u"23.01 Sociální nepokoje", .newType = u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {.oldType = u"23.02 Ničení majetku a rabování",
     .newType = u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {.oldType = u"23.03 Nástražné výbušné systémy",
     .newType = u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {.oldType = u"23.04 Terorismus", .newType = u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {.oldType = u"23.05 Jiné narušování zákonnosti velkého rozsahu",
     .newType = u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {.oldType = u"12.01 Nestabilita financování veřejného sektoru",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.02 Dluhová zátěž (platební neschopnost)",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.03 Zhroucení daňové a celní správy",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.04 Finanční krize v bankovním sektoru",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.05 Krize pojišťovnictví",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.06 Měnová krize",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.07 Nekontrolovatelná inflace (deflace)",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.08 Narušení cenové stability",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"12.09 Jiné narušení finančního a devizového hospodářství státu velkého rozsahu",
     .newType = u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {.oldType = u"01.01 Smogová situace", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"01.03 Jiná dlouhodobá inverzní situace", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"03.01 Rozsáhlý lesní požár", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"03.02 Sněhová kalamita", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"03.04 Sesuvy půdy", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"03.05 Zemětřesení", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"03.07 Jiné živelní pohromy velkého rozsahu", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"09.01 Požár", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"09.02 Exploze", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"09.03 Destrukce části staveb", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"09.04 Jiné technické a technologické havárie velkého rozsahu",
     .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"14.03 Narušení dodávek tepelné energie", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"14.04 Jiné narušení dodávek energie velkého rozsahu",
     .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"17.01 Narušení dodávek léčiv a zdravotnických prostředků velkého rozsahu",
     .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"18.01 Narušení funkčnosti dopravní soustavy velkého rozsahu",
     .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"22.01 Hromadné postižení osob mimo epidemií", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"24.01 Narušení funkčnosti poštovních služeb velkého rozsahu",
     .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"*QBV2.01 Plnění spojeneckých závazků v zahraničí", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"*QBV2.02 Diverzní činnost", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"*QBV2.03 Vnější vojenské napadení ", .newType = u"NE. Nelze zařadit do typového plánu"},
    {.oldType = u"TN.01 Jiné typově nezařazené ohrožení", .newType = u"NE. Nelze zařadit do typového plánu"},
};

// Turns the pairs of names into pairs of GUIDs. Names serve only to build the hash; the
// translation itself compares GUIDs, so a row renamed in a user's tree is still recognised as long
// as its GUID is the same.
const QHash<QString, QString>& ThreatTypeGuidMap()
{
    // Built on the first call and kept for the rest of the run, so the search by name is done once
    // per pair and not once per threat. The language guarantees that a local static is initialised
    // once even when threads arrive together.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> guids;
        for (const CThreatTypePair& pair : kThreatTypePairs)
            guids.insert(FindSeedTypeGuid(EventTypeRows(), pair.oldType),
                         FindSeedTypeGuid(EventTypeRows(), pair.newType));
        return guids;
    }();
    // The reference stays valid until the program ends, and callers get it as const, so the hash
    // does not change after it is built.
    return map;
}

} // namespace

// Works on the GUID text alone and needs no database. The hash compares text exactly, so a GUID in
// other letter case or with other brackets than the seed rows use would pass through untranslated.
QString MapOldThreatTypeGuid(const QString& guid)
{
    // The second argument is the default for a GUID that is not in the hash: a type that is
    // already new, or one the user added, comes back unchanged.
    return ThreatTypeGuidMap().value(guid, guid);
}

// Keeps two outcomes apart that a caller must not mix: nullopt means that a read failed and
// nothing is known, while the pseudo-null is a real answer meaning no type. For a threat of type
// "14.01" the key gives that row's GUID, the hash gives the GUID of type "19.", and the reader
// gives the key of that row.
std::optional<long> NewThreatTypeKey(long typeKey, const CTypeTreeReader& tree)
{
    // A threat without a type is answered before the tree is read, so it gets its result even when
    // the tree cannot be read.
    if (typeKey == kPseudoNullLong)
        return kPseudoNullLong;
    // The key has to be turned into a GUID first, since the hash knows nothing of the keys of this
    // database.
    const std::optional<QString> guid = tree.guidOfKey(typeKey);
    if (!guid)
        return std::nullopt;
    // An empty GUID is the reader's sign for a key that names no row; the dangling key is replaced
    // by the pseudo-null instead of being looked up.
    if (guid->isEmpty())
        return kPseudoNullLong;
    // The reader's answer is passed on as it is: nullopt if this second read fails, and the
    // pseudo-null if the tree has no row with the new GUID, so the new types must be in the tree
    // before threats are translated.
    return tree.keyOfGuid(MapOldThreatTypeGuid(*guid));
}
