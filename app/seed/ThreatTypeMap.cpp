#include "app/seed/ThreatTypeMap.h"

#include "app/core/SeedTypeTables.h"
#include "framework/platform/PseudoNull.h"

#include <QHash>

namespace {

// Old threat type, the new type it became; both rows of the event-type tree, by name.
struct CThreatTypePair
{
    QStringView oldType;
    QStringView newType;
};

constexpr CThreatTypePair kThreatTypePairs[] = {
    {u"03.06 Obtížná vedra a sucha", u"01. Dlouhodobé sucho"},
    {u"03.03 Vichřice", u"05. Extrémní vítr"},
    {u"02.01 Povodně velkého rozsahu", u"06. Povodeň"},
    {u"04.01 Epidemie - hromadné nákazy osob", u"07. Epidemie – hromadné nákazy osob"},
    {u"05.01 Epifytie - hromadné nákazy polních kultur", u"08. Epifytie – hromadné nákazy polních kultur"},
    {u"06.01 Epizootie - hromadné nákazy zvířat", u"09. Epizootie – hromadné nákazy zvířat"},
    {u"15.01 Narušení dodávek potravin velkého rozsahu", u"10. Narušení dodávek potravin velkého rozsahu"},
    {u"19.01 Narušení poskytování veřejně dostupných služeb elektronických komunikací velkého rozsahu",
     u"11. Narušení funkčnosti významných systémů elektronických komunikací"},
    {u"20.01 Narušení funkčnosti veřejných informačních vazeb velkého rozsahu",
     u"12. Narušení bezpečnosti informací kritické informační infrastruktury"},
    {u"10.01 Narušení hrází významných vodohospodářských děl se vznikem zvláštní povodně", u"13. Zvláštní povodeň"},
    {u"01.02 Chemická havárie při inverzní situaci", u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {u"08.01 Havárie velkého rozsahu způsobená vybranými neb. chem. látkami",
     u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {u"11.01 Znečištění vody, ovzduší a přírodního prostředí haváriemi velkého rozsahu",
     u"14. Únik nebezpečné chemické látky ze stacionárního zařízení"},
    {u"16.01 Narušení dodávek pitné vody velkého rozsahu", u"15. Narušení dodávek pitné vody velkého rozsahu"},
    {u"14.02 Narušení dodávek plynu", u"16. Narušení dodávek plynu velkého rozsahu"},
    {u"13.01 Narušení dodávek ropy", u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {u"13.02 Narušení dodávek pohonných hmot", u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {u"13.03 Jiné narušení dodávek ropy a ropných produktů velkého rozsahu",
     u"17. Narušení dodávek ropy a ropných produktů velkého rozsahu"},
    {u"07.01 Radiační havárie", u"18. Radiační havárie"},
    {u"14.01 Narušení dodávek elektrické energie", u"19. Narušení dodávek elektrické energie velkého rozsahu"},
    {u"21.01 Migrační vlna velkého rozsahu", u"20. Migrační vlny velkého rozsahu"},
    {u"23.01 Sociální nepokoje", u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {u"23.02 Ničení majetku a rabování", u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {u"23.03 Nástražné výbušné systémy", u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {u"23.04 Terorismus", u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {u"23.05 Jiné narušování zákonnosti velkého rozsahu",
     u"21. Narušování zákonnosti velkého rozsahu včetně terorismu"},
    {u"12.01 Nestabilita financování veřejného sektoru",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.02 Dluhová zátěž (platební neschopnost)",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.03 Zhroucení daňové a celní správy",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.04 Finanční krize v bankovním sektoru",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.05 Krize pojišťovnictví", u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.06 Měnová krize", u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.07 Nekontrolovatelná inflace (deflace)",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.08 Narušení cenové stability", u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"12.09 Jiné narušení finančního a devizového hospodářství státu velkého rozsahu",
     u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu"},
    {u"01.01 Smogová situace", u"NE. Nelze zařadit do typového plánu"},
    {u"01.03 Jiná dlouhodobá inverzní situace", u"NE. Nelze zařadit do typového plánu"},
    {u"03.01 Rozsáhlý lesní požár", u"NE. Nelze zařadit do typového plánu"},
    {u"03.02 Sněhová kalamita", u"NE. Nelze zařadit do typového plánu"},
    {u"03.04 Sesuvy půdy", u"NE. Nelze zařadit do typového plánu"},
    {u"03.05 Zemětřesení", u"NE. Nelze zařadit do typového plánu"},
    {u"03.07 Jiné živelní pohromy velkého rozsahu", u"NE. Nelze zařadit do typového plánu"},
    {u"09.01 Požár", u"NE. Nelze zařadit do typového plánu"},
    {u"09.02 Exploze", u"NE. Nelze zařadit do typového plánu"},
    {u"09.03 Destrukce části staveb", u"NE. Nelze zařadit do typového plánu"},
    {u"09.04 Jiné technické a technologické havárie velkého rozsahu", u"NE. Nelze zařadit do typového plánu"},
    {u"14.03 Narušení dodávek tepelné energie", u"NE. Nelze zařadit do typového plánu"},
    {u"14.04 Jiné narušení dodávek energie velkého rozsahu", u"NE. Nelze zařadit do typového plánu"},
    {u"17.01 Narušení dodávek léčiv a zdravotnických prostředků velkého rozsahu",
     u"NE. Nelze zařadit do typového plánu"},
    {u"18.01 Narušení funkčnosti dopravní soustavy velkého rozsahu", u"NE. Nelze zařadit do typového plánu"},
    {u"22.01 Hromadné postižení osob mimo epidemií", u"NE. Nelze zařadit do typového plánu"},
    {u"24.01 Narušení funkčnosti poštovních služeb velkého rozsahu", u"NE. Nelze zařadit do typového plánu"},
    {u"*QBV2.01 Plnění spojeneckých závazků v zahraničí", u"NE. Nelze zařadit do typového plánu"},
    {u"*QBV2.02 Diverzní činnost", u"NE. Nelze zařadit do typového plánu"},
    {u"*QBV2.03 Vnější vojenské napadení ", u"NE. Nelze zařadit do typového plánu"},
    {u"TN.01 Jiné typově nezařazené ohrožení", u"NE. Nelze zařadit do typového plánu"},
};

const QHash<QString, QString>& ThreatTypeGuidMap()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> guids;
        for (const CThreatTypePair& pair : kThreatTypePairs)
            guids.insert(FindSeedTypeGuid(EventTypeRows(), pair.oldType),
                         FindSeedTypeGuid(EventTypeRows(), pair.newType));
        return guids;
    }();
    return map;
}

} // namespace

QString MapOldThreatTypeGuid(const QString& guid)
{
    return ThreatTypeGuidMap().value(guid, guid);
}

std::optional<long> NewThreatTypeKey(long typeKey, const CTypeTreeReader& tree)
{
    if (typeKey == kPseudoNullLong)
        return kPseudoNullLong;
    const std::optional<QString> guid = tree.guidOfKey(typeKey);
    if (!guid)
        return std::nullopt;
    if (guid->isEmpty())
        return kPseudoNullLong;
    return tree.keyOfGuid(MapOldThreatTypeGuid(*guid));
}
