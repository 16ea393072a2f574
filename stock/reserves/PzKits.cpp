/*
 * Decides from text prefixes and fixed character positions which kit an item belongs to, and
 * builds its user code and storage group. IsKitSkp is the gate for the special-code tests and for
 * GetItemKit; GetItemKit also gives way to a special code. The kit table is shared: its names and
 * digits serve the lookups, and its row order pairs each kit with its special-code test.
 */
#include "stock/reserves/PzKits.h"

#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct SPzKit
{
    QString name;
    QString digit;
};

// The order is fixed by GetSpecialCodeKit, which takes the name of row i for test i; a row added
// or moved here needs the same change in that list.
const std::array<SPzKit, 5>& PzKitTable()
{
    static const std::array<SPzKit, 5> kits = {{
        {u"TMS"_s, u"1"_s},
        {u"MS"_s, u"2"_s},
        {u"PMS"_s, u"3"_s},
        {u"SMS"_s, u"4"_s},
        {u"PIŽMO"_s, u"5"_s},
    }};
    return kits;
}

bool PzStartsWithAnyOf(const QString& text, const QStringList& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&text](const QString& prefix) { return text.startsWith(prefix); });
}

} // namespace

QString CPzKits::GetStorageGroup(const QString& name)
{
    static const QStringList railTexts = {
        u"SV:Kolejnice S 49"_s,
        u"SV:Pražec betonový"_s,
        u"SV:Pražec příčný"_s,
        u"SV:Výhybka"_s,
        u"Výhybka"_s,
        u"IP:Svařovaný nosník IP"_s,
        u"Kolejnice S 49 SV"_s,
        u"Pražec betonový SV"_s,
        u"Pražec příčný SV"_s,
        u"Výhybka SV"_s,
        u"Svařovaný nosník IP"_s,
    };
    // The texts are looked for anywhere in the name, so "Výhybka" also finds "Výhybka UIC 60
    // 1:12-500 Li - Levá SV", while "Kolejnice S 49" without its "SV" stays in the plain group.
    const bool rail =
        std::any_of(railTexts.begin(), railTexts.end(), [&name](const QString& text) { return name.contains(text); });
    return rail ? u"TPKV KPQBV"_s : u"TPKV"_s;
}

QString CPzKits::GetKitDigit(const QString& kit)
{
    for (const SPzKit& entry : PzKitTable()) {
        if (entry.name == kit) {
            return entry.digit;
        }
    }
    return {};
}

bool CPzKits::IsKitSkp(const QString& skp)
{
    // The length test matters for the six-digit prefix: "2811211" is refused, "28112110" passes.
    // The other prefixes have eight digits already.
    return skp.size() > 7 && PzStartsWithAnyOf(skp, {u"281121"_s, u"27331170"_s, u"27356219"_s, u"20401250"_s,
                                                     u"28741230"_s, u"28741115"_s});
}

bool CPzKits::IsTmsCode(const QString& skp, const QString& code)
{
    // Codes are compared as prefixes, so a full 12-digit code still matches when a kit suffix
    // follows it.
    return IsKitSkp(skp) &&
           PzStartsWithAnyOf(code, {u"424132160"_s, u"424132170"_s, u"424138990023"_s, u"250200000000"_s});
}

bool CPzKits::IsMsCode(const QString& skp, const QString& code)
{
    return IsKitSkp(skp) && code.startsWith(u"4241323300");
}

bool CPzKits::IsPmsCode(const QString& /*skp*/, const QString& /*code*/)
{
    // The constant still fills the third place among the tests of GetSpecialCodeKit, which keeps
    // SMS and PIŽMO on their own table rows.
    return false;
}

bool CPzKits::IsSmsCode(const QString& skp, const QString& code)
{
    return IsKitSkp(skp) && code.startsWith(u"4241329600");
}

bool CPzKits::IsPizmoCode(const QString& skp, const QString& code)
{
    return IsKitSkp(skp) &&
           PzStartsWithAnyOf(code, {u"424138990026"_s, u"424138990017"_s, u"990339820004"_s, u"990339820008"_s,
                                    u"990339820101"_s, u"990339820026"_s, u"990339820027"_s, u"990339820028"_s,
                                    u"424138990023"_s, u"424138990007"_s, u"424138990009"_s});
}

QString CPzKits::GetSpecialCodeKit(const QString& skp, const QString& code)
{
    // Later kits win: a code special to both TMS and PIŽMO is a PIŽMO item.
    const std::array<bool (*)(const QString&, const QString&), 5> tests = {&IsTmsCode, &IsMsCode, &IsPmsCode,
                                                                           &IsSmsCode, &IsPizmoCode};
    QString kit;
    // No early exit: 424138990023 first sets "TMS" at index 0 and is then overwritten with "PIŽMO"
    // at index 4.
    for (size_t i = 0; i < tests.size(); ++i) {
        if (tests.at(i)(skp, code)) {
            kit = PzKitTable().at(i).name;
        }
    }
    return kit;
}

QString CPzKits::GetItemKit(const QString& skp, const QString& code)
{
    // The length must be exactly 12, so a 12-digit code that took a kit suffix names no kit here.
    if (code.size() != 12 || !IsKitSkp(skp) || !GetSpecialCodeKit(skp, code).isEmpty() || code.mid(4, 5) != u"00000") {
        return {};
    }
    for (const SPzKit& entry : PzKitTable()) {
        if (code.startsWith(entry.digit)) {
            return entry.name;
        }
    }
    return {};
}

QString CPzKits::GetUserCode(const QString& kit, const QString& code)
{
    if (kit.isEmpty()) {
        return u'N' + code;
    }
    if (code.size() < 12) {
        return {};
    }
    // With kit "PIŽMO", 512300000045 gives "PIŽMO12345" and 512300000000 gives "PIŽMO123". The
    // tenth character does not enter the result.
    const QString last = code.mid(10, 2);
    return kit + code.mid(1, 3) + (last == u"00" ? QString() : last);
}
