#include "plan/RsKpObj.h"

namespace {

constexpr int kTextLength = 255;

struct SKind
{
    long code;
    const char* caption;
    bool forEvents; // also offered in a document of an emergency event
};

// The kinds a chapter may be switched to. The processor's needs and stocks (9 to 11) and the
// typical-plan kinds (17 to 23) are never offered: only outlines create such chapters.
constexpr SKind kKinds[] = {
    {0, "Popis bez datové části (0)", true},
    {1, "Identifikační údaje zpracovatele (1)", false},
    {2, "Hlavní spojení na zpracovatele (2)", false},
    {3, "Funkce a osoby (3)", true},
    {4, "Popis s uvedením krizového stavu (4)", false},
    {5, "Základní údaje organizace (5)", true},
    {6, "Organizační struktura (6)", true},
    {7, "Budovy zpracovatele (7)", false},
    {8, "Nebezpečné látky zpracovatele (8)", false},
    {12, "Ohrožení (12)", false},
    {13, "Analýza rizik (13)", false},
    {14, "Preventivní opatření (14)", false},
    {15, "Opatření s výběrem generované části (15)", true},
    {16, "Smlouvy zpracovatele (16)", false},
    {24, "Místa vzniku (24)", false},
    {25, "Příčiny (25)", false},
    {26, "Důsledky (26)", false},
    {27, "Obrázky (27)", true},
    {28, "Ohrožení s mírou rizika (28)", false},
    {29, "Zdroje sil (29)", true},
    {30, "Zdroje prostředků (30)", true},
    {31, "Zdroje služeb (31)", true},
    {32, "Zdroje sil po skupinách se spojením (32)", true},
    {33, "Mapové zákresy (33)", true},
    {34, "Opatření s výběrem specializované sestavy (34)", true},
    {35, "Zdroje sil s výběrem specializované sestavy (35)", true},
    {36, "Zdroje prostředků s výběrem specializované sestavy (36)", true},
    {37, "Zdroje služeb po skupinách se spojením (37)", true},
    {38, "Pracoviště se spojením (38)", true},
    {39, "Budovy (39)", true},
    {40, "Smlouvy (40)", true},
    {41, "Jmenovky (41)", true},
    {42, "Seznam opatření pro Národní systém reakce na krize (42)", false},
    {43, "Katalogové listy (43)", true},
    {44, "Spojení na zdroje sil (44)", true},
    {45, "Proveditelnost opatření (45)", true},
    {46, "Skupiny (46)", true},
    {47, "Zdroje služeb s výběrem specializované sestavy (47)", true},
    {48, "Zdroje prostředků podle číselníku PKW (48)", true},
    {49, "Zdroje služeb podle číselníku PKW (49)", true},
    {50, "Dokument MS Word doc, docx (50)", true},
    {51, "Organizace se spojením (51)", true},
    {52, "Karty opatření (52)", true},
    {53, "Aktuální bezpečnostní oprávnění k osobě (53)", true},
    {54, "Karty opatření NSRK (54)", true},
    {55, "Přehled opatření NSRK (55)", true},
    {56, "Katalogové listy 2024 (56)", true},
    {100, "Obecně nastavitelný přehled (100)", true},
};

} // namespace

CRsKpObj::CRsKpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KpObj"));
    SetKeyMember(&m_nKpObj);
    SetKeyColumn(QStringLiteral("nKpObj"));
    SetGuidColumn(&m_gKpObj, QStringLiteral("gKpObj"));
    SetParentColumn(&m_nKpObjVys, QStringLiteral("nKpObjVys"));
    AddColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddColumn(QStringLiteral("gKpObj"), &m_gKpObj, kTextLength);
    AddColumn(QStringLiteral("nKpObjVys"), &m_nKpObjVys);
    AddColumn(QStringLiteral("NazKpObj"), &m_strNazKpObj, kTextLength);
    AddColumn(QStringLiteral("nDocPopKpOb"), &m_nDocPopKpOb);
    AddColumn(QStringLiteral("nKp"), &m_nKp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("KodTypuKpObj"), &m_nKodTypuKpObj);
    for (auto [name, member] :
         {std::pair{"Int001", &m_nInt001}, std::pair{"Int002", &m_nInt002}, std::pair{"Int003", &m_nInt003},
          std::pair{"Int004", &m_nInt004}, std::pair{"Int005", &m_nInt005}})
        AddColumn(QString::fromLatin1(name), member);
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
