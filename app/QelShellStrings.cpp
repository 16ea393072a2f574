#include "app/QelShellStrings.h"

#include "framework/ui/ZyrUiStrings.h"

#include <QHash>

namespace {

QHash<int, QString> ShellStrings()
{
    return {
        {kStrNoTemplate, QStringLiteral("V programu nebyla nalezena požadovaná volba!")},
        {kStrCodeListPrefix, QStringLiteral("Číselník - ")},
        {kStrSaveBeforeClose, QStringLiteral("Přejete si před zavřením formuláře záznam uložit ?")},
        {kStrNoRightToEmpty, QStringLiteral("Vymazat všechny záznamy smí jen administrátor nebo manažer.")},
        {kStrHelpNotInstalled, QStringLiteral("Nápověda není nainstalována.")},
        {kStrViewNotBuilt, QStringLiteral("Volba %1 zatím není v programu k dispozici: pohled %2 ještě není hotový.")},
        {kStrFeatureNotBuilt, QStringLiteral("Funkce \"%1\" zatím není v programu k dispozici.")},
        {kStrNotForZuka, QStringLiteral("Zvolená funkce není pro ZUKA podporována.")},
        {kStrSearchNotBuilt, QStringLiteral("Vyhledávání (volba %1) zatím není v programu k dispozici.")},
        {kStrPdfNotOpened, QStringLiteral("Nepodařilo se otevřít Pdf soubor v požadované složce !\n")},
        {kStrNoFrameResources, QStringLiteral("Operační systém neposkytl zdroje pro spuštění aplikace.")},
    };
}

struct TemplateCaption
{
    int id;
    const char16_t* caption;
};

// Template strings: "title\n\ndocument name\nhelp page". Here the templates get the captions of
// the main tree's items that open them; every other template's title and help page come with its
// own view, which adds its string to the table when its subsystem registers the view.
QHash<int, QString> TemplateStrings()
{
    static constexpr TemplateCaption captions[] = {
#include "app/QelTemplateCaptions.inc"
    };
    QHash<int, QString> strings;
    for (const TemplateCaption& entry : captions) {
        const QString caption = QString::fromUtf16(entry.caption);
        strings.insert(entry.id, caption + QStringLiteral("\n\n") + caption + u'\n');
    }
    strings.insert(1678, QStringLiteral("Nastavení uživatelských práv\n\nUživatelé\nuzivatel_list.htm"));
    return strings;
}

} // namespace

void QelAddShellStrings()
{
    static const bool added = (ZyrAddStrings(ShellStrings()), ZyrAddStrings(TemplateStrings()), true);
    Q_UNUSED(added);
}

QString QelShellString(int nId)
{
    QelAddShellStrings();
    return ZyrUiString(nId);
}

QString QelShellFormat(int nId, const QString& arg1, const QString& arg2)
{
    QelAddShellStrings();
    return ZyrUiFormatString(nId, arg1, arg2);
}

QString QelTemplateString(int nTemplateId, int nLine)
{
    QelAddShellStrings();
    return ZyrUiString(nTemplateId).split(u'\n').value(nLine);
}
