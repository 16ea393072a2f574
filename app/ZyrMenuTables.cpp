#include "app/ZyrMenuTables.h"

#include "app/entity/ZyrIcons.h"
#include "framework/ui/ZyrCommandTarget.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

CZyrMenuItem Cmd(int id, const char16_t* text)
{
    return {id, QString::fromUtf16(text), {}};
}

CZyrMenuItem Sep()
{
    return {};
}

CZyrMenuItem Popup(const char16_t* text, CZyrMenu entries)
{
    return {0, QString::fromUtf16(text), std::move(entries)};
}

CZyrMenuItem FileMenu()
{
    return Popup(u"&Soubor", {Cmd(20411, u"&Tisk...\tCtrl+P"), Sep(), Cmd(57665, u"&Konec")});
}

CZyrMenu RecordNavigation()
{
    return {Cmd(59648, u"&První záznam"), Cmd(59651, u"&Předchozí záznam"), Cmd(59650, u"&Další záznam"),
            Cmd(59649, u"P&oslední záznam")};
}

CZyrMenu Join(CZyrMenu first, const CZyrMenu& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CZyrMenu FormMenu()
{
    return {FileMenu(),
            Popup(u"&Záznamy", Join(Join({Cmd(20402, u"&Nový záznam\tAlt+Ins"), Cmd(20404, u"S&mazat záznam\tAlt+Del"),
                                          Sep(), Cmd(1, u"P&otvrdit\tEnter"), Cmd(2, u"Storno&vat\tEsc"), Sep()},
                                         RecordNavigation()),
                                    {Sep(), Cmd(20416, u"A&ktuální číselník\tAlt+A")}))};
}

CZyrMenu ListMenu()
{
    return {FileMenu(),
            Popup(u"&Záznamy", Join(Join({Cmd(20402, u"&Nový záznam\tAlt+Ins"), Cmd(20404, u"S&mazat záznam\tAlt+Del"),
                                          Sep(), Cmd(1, u"&Detail\tEnter"), Sep()},
                                         RecordNavigation()),
                                    {Sep(), Cmd(20406, u"Znovu načíst záznamy\tF5")}))};
}

CZyrMenu TreeRecords()
{
    return {Cmd(20504, u"Zobrazit záznamy aktuální složky\t+"), Cmd(20524, u"Skrýt záznamy aktuální složky\t-"),
            Cmd(20505, u"Zobrazit všechny záznamy\t*"), Sep(), Cmd(20406, u"Znovu načíst záznamy\tF5")};
}

CZyrMenu MainSearch(bool tpkv)
{
    const CZyrMenuItem contacts = Popup(u"Kon&takty", {Cmd(1238, u"&Organizace"), Cmd(1263, u"O&soby"), Sep(),
                                                       Cmd(1031, u"Č&innosti"), Cmd(1251, u"Organizační struktury")});
    if (tpkv) {
        return {
            Cmd(1473, u"&Uzly"),
            Sep(),
            contacts,
            Popup(u"&Prostory", {Cmd(1025, u"&Budovy a areály"), Cmd(1340, u"&Sklady"), Sep(), Cmd(1168, u"Obce")}),
            Popup(u"K&atalogy",
                  {Cmd(1173, u"&Obrázky"), Cmd(1298, u"&Věcné prostředky"), Sep(), Cmd(1152, u"Mě&rné jednotky")}),
            Popup(u"&Zdroje", {Cmd(1518, u"Zdroje &věcných prostředků")}),
            Popup(u"&Evidenci", {Cmd(1762, u"&Příjmy"), Cmd(1764, u"&Výdeje"), Cmd(1760, u"Př&evody"),
                                 Cmd(1761, u"Pře&dávací protokoly")}),
            Popup(u"&Evidenci QMT", {Cmd(1763, u"&Příjmy QMT"), Cmd(1765, u"&Výdeje QMT"), Cmd(1676, u"&Obraty QMT")}),
            Popup(u"&Evidenci ZUKA", {Cmd(1719, u"&Požadavky OSS"), Cmd(1720, u"P&oložky požadavků OSS"),
                                      Cmd(1824, u"Položky &naskladnění"), Cmd(1825, u"Položky &vyskladnění"),
                                      Cmd(1721, u"&Skladové obraty")}),
            Sep(),
            Cmd(57665, u"&Konec")};
    }
    return {
        Cmd(1473, u"&Uzly"),
        Sep(),
        contacts,
        Popup(u"&Prostory", {Cmd(1025, u"&Budovy a areály"), Cmd(1340, u"&Sklady"), Cmd(1284, u"&Pracoviště"), Sep(),
                             Cmd(1168, u"Obce")}),
        Popup(u"K&atalogy", {Cmd(1173, u"&Obrázky"), Cmd(1298, u"&Věcné prostředky"), Cmd(1357, u"&Služby"),
                             Cmd(1369, u"S&mlouvy"), Sep(), Cmd(1152, u"Mě&rné jednotky")}),
        Popup(u"&Zdroje", {Cmd(1523, u"Zdroje &sil"), Cmd(1518, u"Zdroje &věcných prostředků"),
                           Cmd(1532, u"Zdroje s&lužeb"), Sep(), Cmd(1348, u"Skupiny &krizového řízení")}),
        Popup(u"Ž&eleznice", {Cmd(1082, u"Dopravny"), Cmd(1102, u"Traťové úseky"), Cmd(1097, u"Železniční tunely"),
                              Cmd(1088, u"Železniční mosty"), Cmd(1755, u"Tratě"), Cmd(1756, u"Vlečky")}),
        Popup(u"&Mapy",
              {Cmd(1128, u"&Mapové profily"), Cmd(1316, u"&Body"), Cmd(1330, u"Ú&seky"), Cmd(1321, u"P&lochy"), Sep(),
               Cmd(1327, u"S&kupiny mapových objektů"), Cmd(1147, u"Sk&upiny zákresů")}),
        Sep(),
        Popup(u"&Rizika", {Cmd(1178, u"&Ohrožení"), Sep(), Cmd(1312, u"&Místa vzniku"), Cmd(1291, u"&Příčiny"),
                           Cmd(1047, u"&Důsledky")}),
        Popup(u"&Opatření", {Cmd(1187, u"Př&ehled opatření"), Sep(), Cmd(1193, u"P&ostupy"), Cmd(1197, u"Ú&koly"),
                             Cmd(1190, u"&Síly"), Cmd(1189, u"&Prostředky")}),
        Popup(u"M&imořádné události", {Cmd(1430, u"Př&ehled událostí"), Sep(), Cmd(1463, u"P&ostupy"),
                                       Cmd(1464, u"Ú&koly"), Cmd(1436, u"&Síly"), Cmd(1435, u"&Prostředky"), Sep(),
                                       Cmd(1740, u"Situační &hlášení"), Cmd(1737, u"Situační h&lášení s parametry")}),
        Sep(),
        Popup(u"&Dokumenty krizového plánování", {Cmd(1120, u"&Přehled dokumentů"), Cmd(1115, u"&Kapitoly dokumentů")}),
        Sep(),
        Cmd(57665, u"&Konec")};
}

CZyrMenuItem MainOptions()
{
    return Popup(u"&Možnosti", {Cmd(20522, u"Zapamatovat si pozice &oken a nastavení přehledů"),
                                Cmd(59393, u"Zobrazit lištu se &stavem")});
}

CZyrMenu MainToolsHead()
{
    return {Cmd(20509, u"&Vymazat všechny záznamy"), Cmd(1397, u"Odstranit historii smazaných záznamů"),
            Cmd(1406, u"Vytvořit QELZYR na MS SQL"), Cmd(1830, u"Zašifrovat heslo do databáze"),
            Cmd(1836, u"Opravit a zkomprimovat databázi")};
}

CZyrMenu MainMenu(bool tpkv)
{
    const CZyrMenuItem help = Cmd(57667, u"Nápo&věda pro QELZYR\tF1");
    const CZyrMenuItem about = Cmd(57664, u"&O aplikaci QELZYR ...");
    if (tpkv) {
        return {Popup(u"Vyhled&at", MainSearch(true)), MainOptions(),
                Popup(u"&Nástroje",
                      Join(MainToolsHead(),
                           {Sep(), Cmd(1396, u"Hromadná inventura"), Cmd(1568, u"Odstranit nulové účetní položky"),
                            Sep(), Cmd(1569, u"Zkontrolovat data pro TPKV"), Cmd(1419, u"Provést přenos souborů"),
                            Cmd(1597, u"Přenést soubor na FTP server"), Cmd(1602, u"Aktualizace z FTP serveru")})),
                Popup(u"Nápo&věda",
                      {help, Sep(), Cmd(1780, u"Metodika TPKV &QMT"), Cmd(1794, u"Metodika TPKV ZUK&A"),
                       Cmd(1778, u"Metodika TPKV &kompletní"), Cmd(1779, u"Metodika TPKV &stručná"), Sep(), about})};
    }
    return {
        Popup(u"Vyhled&at", MainSearch(false)),
        Popup(u"V&ložit", {Cmd(1409, u"&Dokument krizového plánování"), Cmd(1422, u"Dokument MS &Word"), Sep(),
                           Cmd(1410, u"&Mimořádnou událost a její řešení"), Cmd(1819, u"&Situační hlášení")}),
        MainOptions(),
        Popup(u"&Nástroje",
              Join(MainToolsHead(),
                   {Sep(), Cmd(1407, u"Generování soukromého a veřejného klíče pro podpis a šifrování"),
                    Cmd(1408, u"Zobrazení kontrolního otisku veřejného klíče"), Sep(),
                    Cmd(1388, u"Přepočítat všechny plány"), Sep(), Cmd(1653, u"Zkontrolovat data na poslední změnu"),
                    Cmd(1569, u"Zkontrolovat data pro TPKV"), Cmd(1419, u"Provést přenos souborů"),
                    Cmd(1597, u"Přenést soubor na FTP server"), Cmd(1602, u"Aktualizace z FTP serveru"), Sep(),
                    Cmd(1563, u"Vložit obce a obce s rozš. půs. z RÚIAN"), Cmd(1562, u"Vložit adresní místa z RÚIAN"),
                    Cmd(1825, u"Vložit karty opatření NSRK"), Cmd(1824, u"Aktualizovat osoby z RAdevi")})),
        Popup(u"Nápo&věda", {help, Sep(), about})};
}

} // namespace

CZyrMenu ZyrLoadMenu(int nMenuId)
{
    switch (nMenuId) {
    case 100:
        return MainMenu(false);
    case 102:
        return MainMenu(true);
    case 20002:
    case 20008:
        return FormMenu();
    case 20003:
        return ListMenu();
    case 20007:
        return {Popup(u"&Soubor", {Cmd(20414, u"&Tisk...\tCtrl+P"), Sep(), Cmd(57665, u"&Konec")}),
                Popup(u"&Zobrazit", {Cmd(20400, u"Zá&hlaví"), Cmd(20401, u"Zá&patí"), Sep(),
                                     Cmd(20442, u"Zmenšit\t(-)"), Cmd(20441, u"Zvětšit\t(+)")})};
    case 20024:
        return {FileMenu(), Popup(u"&Záznamy", {Cmd(1, u"&Uložit\tCtrl+S"), Cmd(2, u"&Obnovit\tEsc"), Sep(),
                                                Cmd(20416, u"A&ktuální číselník\tAlt+A")})};
    case 20039:
        return {FileMenu(),
                Popup(u"&Záznamy", Join({Cmd(20402, u"&Nový záznam\tAlt+Ins"), Cmd(20404, u"S&mazat záznam\tAlt+Del"),
                                         Sep(), Cmd(1, u"&Detail\tEnter"), Sep()},
                                        TreeRecords()))};
    case 20040:
        return {
            FileMenu(),
            Popup(u"&Záznamy", Join({Cmd(20425, u"&Nový úkol\tAlt+Ins"), Cmd(20424, u"&Nový postup\tCtrl+N"),
                                     Cmd(20404, u"S&mazat záznam\tAlt+Del"), Sep(), Cmd(1, u"&Detail\tEnter"), Sep()},
                                    Join(TreeRecords(), {Sep(), Cmd(20516, u"Z paměti vytvořit odkaz\tCtrl+L")}))),
            // The project tree names and handles the commands of these two popups.
            Popup(u"&Vazby", {}), Popup(u"&Plány", {})};
    case 105:
        return {Popup(u"&Otevřít", {}), Popup(u"&Možnosti", {})};
    // Tools menus of the product frames.
    case 120:
        return {Cmd(1414, u"Změnit cizí zpracovatele na hlavního zpracovatele"),
                Cmd(1413, u"Odstranit vazby na datové údaje")};
    case 122:
        return {Cmd(1402, u"Náhled v MS Word (jen aktuální kapitola)"), Cmd(1403, u"Náhled v MS Word (jen komentář)"),
                Sep(), Cmd(3507, u"Vlastnosti")};
    case 123:
        return {Cmd(1417, u"Odstranit všechny požadavky na zdroje"),
                Cmd(1416, u"Odstranit všechny odpovědnosti z postupů"), Cmd(1601, u"Vytvořit mobilní zdroje")};
    case 133:
        return {Cmd(1419, u"Exportovat na jiný evidenční sklad a uzel")};
    // Context menus of the main tree's items.
    case 124:
        return {Cmd(1412, u"Přidat zpracovatele")};
    case 125:
        return {Cmd(1400, u"Smazat řešitele"), Cmd(1300, u"Změnit údaje řešitele")};
    case 126:
        return {Cmd(1411, u"Přidat řešitele")};
    case 127:
        return {Cmd(1405, u"Smazat zpracovatele"), Cmd(1227, u"Změnit údaje zpracovatele")};
    case 132:
        return {Cmd(1409, u"Vložit nový dokument"), Cmd(1112, u"Otevřít přehled dokumentů")};
    default:
        return {};
    }
}

std::vector<CZyrToolButton> ZyrLoadToolBar(int nToolBarId)
{
    const CZyrToolButton sep;
    const CZyrToolButton add{20402, QStringLiteral("Nový záznam")};
    const CZyrToolButton remove{20404, QStringLiteral("Smazat záznam")};
    const CZyrToolButton save{20405, QStringLiteral("Uložit záznam")};
    const CZyrToolButton cancel{20407, QStringLiteral("Obnovit záznam")};
    const CZyrToolButton detail{20408, QStringLiteral("Detail")};
    const CZyrToolButton pdf{3564, QStringLiteral("Zobrazit pdf soubor")};
    switch (nToolBarId) {
    case 20000:
        return {add, remove, sep, save, cancel};
    case 20001:
        return {{59648, QStringLiteral("První záznam")},
                {59651, QStringLiteral("Předchozí záznam")},
                {59650, QStringLiteral("Další záznam")},
                {59649, QStringLiteral("Poslední záznam")}};
    case 20004:
        return {add, remove, detail};
    case 20006:
        return {{20409, QStringLiteral("Potvrdí výběr")}, {20410, QStringLiteral("Zruší výběr")}};
    case 20014:
        return {{20431, QStringLiteral("Ukončí detail a použije hodnotu aktuálního pole")},
                {20418, QStringLiteral("Ukončí detail bez použití hodnoty")}};
    case 20016:
        return {{20431, QStringLiteral("Ukončí detail a použije hodnotu aktuálního pole")},
                {20418, QStringLiteral("Ukončí detail bez použití hodnoty")},
                sep,
                {20433, QStringLiteral("Uloží detail")},
                {20432, QStringLiteral("Obnoví původní data detailu")}};
    case 20023:
        return {{20434, QStringLiteral("Ukončí pohled na detail")}};
    case 20024:
        return {save, cancel};
    case 20025:
        return {detail};
    case 20032:
        return {add, remove, sep, detail};
    case 20033:
        return {remove, sep, save, cancel};
    case 20036:
        return {{20490, QStringLiteral("O úroveň výš")},
                {20491, QStringLiteral("O úroveň níž")},
                {20492, QStringLiteral("Nahoru v úrovni")},
                {20493, QStringLiteral("Dolů v úrovni")}};
    case 20037:
        return {{20425, QStringLiteral("Nový úkol")}, {20424, QStringLiteral("Nový postup")}, remove, sep, detail};
    case 20038:
        return {{20514, QStringLiteral("Do paměti")}, {20515, QStringLiteral("Z paměti")}};
    case 20039:
        return {{20527, QStringLiteral("Vyhledat")}};
    case 106:
        return {{3507, QStringLiteral("Nastavení vlastností")}, sep, pdf};
    case 119:
        return {add, remove, sep, detail, {3527, QString()}, {3526, QString()}};
    case 128:
        return {add,
                remove,
                sep,
                detail,
                sep,
                {3545, QStringLiteral("Zobrazí řešení")},
                {3532, QStringLiteral("Zobrazí stav")},
                {3546, QStringLiteral("Zobrazí evidenci")},
                {3533, QStringLiteral("Zobrazí dokument")}};
    case 129:
        return {add, remove, sep, detail, sep, {7000, QString()}};
    case 131:
        return {add, remove, sep, detail, sep, {6398, QString()}, {7000, QString()}};
    case 140:
        return {add, remove, sep, detail, sep, {3559, QString()}, {3560, QString()}};
    case 141:
    case 142:
        return {detail, {3562, QString()}};
    case 143:
        return {add, remove, sep, detail, sep, pdf};
    case 138:
    case 149:
        return {{1820, QStringLiteral("Aktivovat")}};
    case 150:
        return {{1821, QStringLiteral("Vytvoří exportní soubor pro vybrané záznamy")}};
    case 155:
        return {{1823, QStringLiteral("Zařadí vybraná vyrozumění pro opětovné zaslání")}};
    case 144:
        return {{3577, QString()}};
    case 145:
        return {{3576, QString()}};
    case 146:
        return {{3580, QString()}, {3581, QString()}};
    case 147:
        return {{3579, QString()}};
    case 148:
        return {{3578, QString()}};
    case 151:
        return {{3594, QString()}};
    case 152:
        return {{3593, QString()}};
    case 153:
        return {{3596, QString()}};
    case 154:
        return {{3595, QString()}};
    // The main window's toolbars.
    case 130:
        return {{1419, QStringLiteral("Přenos dat")}};
    case 108:
        return {{1419, QStringLiteral("Přenos dat")},
                sep,
                {1409, QStringLiteral("Nový dokument krizového plánování")},
                {1422, QStringLiteral("Vytvoření dokumentu MS Word")},
                sep,
                {1410, QStringLiteral("Nová mimořádná událost a její řešení")},
                {1819, QStringLiteral("Nové situační hlášení")},
                sep,
                {1415, QStringLiteral("Zobrazení dat v mapě")},
                {1108, QStringLiteral("Mapa")}};
    default:
        return {};
    }
}

void ZyrFillMenu(QMenu* menu, const CZyrMenu& entries, QObject* receiver)
{
    for (const CZyrMenuItem& entry : entries) {
        if (entry.IsSeparator())
            menu->addSeparator();
        else if (entry.IsPopup())
            ZyrFillMenu(menu->addMenu(entry.text), entry.popup, receiver);
        else
            menu->addAction(ZyrCommandAction(menu, entry.id, entry.text, receiver));
    }
}

void ZyrAppendPopup(QMenuBar* bar, const QString& title, const CZyrMenu& entries, QObject* receiver)
{
    ZyrFillMenu(bar->addMenu(title), entries, receiver);
}

void ZyrFillMenuBar(QMenuBar* bar, const CZyrMenu& menu, QObject* receiver)
{
    for (const CZyrMenuItem& entry : menu) {
        if (entry.IsPopup())
            ZyrAppendPopup(bar, entry.text, entry.popup, receiver);
        else if (!entry.IsSeparator())
            bar->addAction(ZyrCommandAction(bar, entry.id, entry.text, receiver));
    }
}

QMenu* ZyrFindSubPopup(QMenu* menu, const QString& title)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QMenu* ZyrFindPopup(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

bool ZyrFillToolBar(QToolBar* bar, int nToolBarId, QObject* receiver)
{
    const std::vector<CZyrToolButton> buttons = ZyrLoadToolBar(nToolBarId);
    for (const CZyrToolButton& button : buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = ZyrCommandAction(bar, button.id, button.tip, receiver);
        action->setIcon(ZyrCommandIcon(button.id));
        action->setToolTip(button.tip);
        bar->addAction(action);
    }
    return !buttons.empty();
}
