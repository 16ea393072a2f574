#include "plan/RsKpObj.h"

#include "registers/processors/RsZpr.h"

namespace {

struct SKind
{
    long code;
    const char* caption;
    bool forEvents; // also offered in a document of an emergency event
};

// The kinds a chapter may be switched to. The processor's needs and stocks (9 to 11) and the
// typical-plan kinds (17 to 23) are never offered: only outlines create such chapters.
constexpr SKind kKinds[] = {
    {.code = 0, .caption = "Popis bez datové části (0)", .forEvents = true},
    {.code = 1, .caption = "Identifikační údaje zpracovatele (1)", .forEvents = false},
    {.code = 2, .caption = "Hlavní spojení na zpracovatele (2)", .forEvents = false},
    {.code = 3, .caption = "Funkce a osoby (3)", .forEvents = true},
    {.code = 4, .caption = "Popis s uvedením krizového stavu (4)", .forEvents = false},
    {.code = 5, .caption = "Základní údaje organizace (5)", .forEvents = true},
    {.code = 6, .caption = "Organizační struktura (6)", .forEvents = true},
    {.code = 7, .caption = "Budovy zpracovatele (7)", .forEvents = false},
    {.code = 8, .caption = "Nebezpečné látky zpracovatele (8)", .forEvents = false},
    {.code = 12, .caption = "Ohrožení (12)", .forEvents = false},
    {.code = 13, .caption = "Analýza rizik (13)", .forEvents = false},
    {.code = 14, .caption = "Preventivní opatření (14)", .forEvents = false},
    {.code = 15, .caption = "Opatření s výběrem generované části (15)", .forEvents = true},
    {.code = 16, .caption = "Smlouvy zpracovatele (16)", .forEvents = false},
    {.code = 24, .caption = "Místa vzniku (24)", .forEvents = false},
    {.code = 25, .caption = "Příčiny (25)", .forEvents = false},
    {.code = 26, .caption = "Důsledky (26)", .forEvents = false},
    {.code = 27, .caption = "Obrázky (27)", .forEvents = true},
    {.code = 28, .caption = "Ohrožení s mírou rizika (28)", .forEvents = false},
    {.code = 29, .caption = "Zdroje sil (29)", .forEvents = true},
    {.code = 30, .caption = "Zdroje prostředků (30)", .forEvents = true},
    {.code = 31, .caption = "Zdroje služeb (31)", .forEvents = true},
    {.code = 32, .caption = "Zdroje sil po skupinách se spojením (32)", .forEvents = true},
    {.code = 33, .caption = "Mapové zákresy (33)", .forEvents = true},
    {.code = 34, .caption = "Opatření s výběrem specializované sestavy (34)", .forEvents = true},
    {.code = 35, .caption = "Zdroje sil s výběrem specializované sestavy (35)", .forEvents = true},
    {.code = 36, .caption = "Zdroje prostředků s výběrem specializované sestavy (36)", .forEvents = true},
    {.code = 37, .caption = "Zdroje služeb po skupinách se spojením (37)", .forEvents = true},
    {.code = 38, .caption = "Pracoviště se spojením (38)", .forEvents = true},
    {.code = 39, .caption = "Budovy (39)", .forEvents = true},
    {.code = 40, .caption = "Smlouvy (40)", .forEvents = true},
    {.code = 41, .caption = "Jmenovky (41)", .forEvents = true},
    {.code = 42, .caption = "Seznam opatření pro Národní systém reakce na krize (42)", .forEvents = false},
    {.code = 43, .caption = "Katalogové listy (43)", .forEvents = true},
    {.code = 44, .caption = "Spojení na zdroje sil (44)", .forEvents = true},
    {.code = 45, .caption = "Proveditelnost opatření (45)", .forEvents = true},
    {.code = 46, .caption = "Skupiny (46)", .forEvents = true},
    {.code = 47, .caption = "Zdroje služeb s výběrem specializované sestavy (47)", .forEvents = true},
    {.code = 48, .caption = "Zdroje prostředků podle číselníku PKW (48)", .forEvents = true},
    {.code = 49, .caption = "Zdroje služeb podle číselníku PKW (49)", .forEvents = true},
    {.code = 50, .caption = "Dokument MS Word doc, docx (50)", .forEvents = true},
    {.code = 51, .caption = "Organizace se spojením (51)", .forEvents = true},
    {.code = 52, .caption = "Karty opatření (52)", .forEvents = true},
    {.code = 53, .caption = "Aktuální bezpečnostní oprávnění k osobě (53)", .forEvents = true},
    {.code = 54, .caption = "Karty opatření NSRK (54)", .forEvents = true},
    {.code = 55, .caption = "Přehled opatření NSRK (55)", .forEvents = true},
    {.code = 56, .caption = "Katalogové listy 2024 (56)", .forEvents = true},
    {.code = 100, .caption = "Obecně nastavitelný přehled (100)", .forEvents = true},
};

} // namespace

CRsKpObj::CRsKpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KpObj"));
    SetParentColumn(&m_nKpObjVys, QStringLiteral("nKpObjVys"));
    AddKeyColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddGuidColumn(QStringLiteral("gKpObj"), &m_gKpObj);
    AddColumn(QStringLiteral("nKpObjVys"), &m_nKpObjVys);
    AddColumn(QStringLiteral("NazKpObj"), &m_strNazKpObj);
    AddColumn(QStringLiteral("nDocPopKpOb"), &m_nDocPopKpOb);
    AddColumn(QStringLiteral("nKp"), &m_nKp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("KodTypuKpObj"), &m_nKodTypuKpObj);
    AddColumn(QStringLiteral("Int001"), &m_nInt001);
    AddColumn(QStringLiteral("Int002"), &m_nInt002);
    AddColumn(QStringLiteral("Int003"), &m_nInt003);
    AddColumn(QStringLiteral("Int004"), &m_nInt004);
    AddColumn(QStringLiteral("Int005"), &m_nInt005);
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
}

void CRsKpObj::FillKindMap(bool eventDocument)
{
    m_kinds.clear();
    for (const SKind& kind : kKinds) {
        if (kind.forEvents || !eventDocument)
            m_kinds.insert(kind.code, QString::fromUtf8(kind.caption));
    }
}

QString CRsKpObj::GetKindCaption(long code) const
{
    return m_kinds.value(code);
}

long CRsKpObj::FindKindByCaption(const QString& caption) const
{
    return m_kinds.key(caption, 0);
}
