#include "app/QelShellStrings.h"

#include "app/QelShellRegistration.h"
#include "app/QelTemplateRegistration.h"
#include "app/ShellCaptionIds.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTemplateIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/entity/QelTableCaptions.h"

#include <QHash>
#include <span>

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "app/ShellCaptions.inc"
};

QHash<int, QString> ShellStrings()
{
    return {
        {kStrNoTemplate, QStringLiteral("V programu nebyla nalezena požadovaná volba!")},
        {kStrCodeListPrefix, QStringLiteral("Číselník - ")},
        {kStrNoRightToEmpty, QStringLiteral("Vymazat všechny záznamy smí jen administrátor nebo manažer.")},
        {kStrHelpNotInstalled, QStringLiteral("Nápověda není nainstalována.")},
        {kStrViewNotBuilt, QStringLiteral("Volba \"%1\" zatím není v programu k dispozici.")},
        {kStrUnnamedViewNotBuilt, QStringLiteral("Tato volba zatím není v programu k dispozici.")},
        {kStrNotForZuka, QStringLiteral("Zvolená funkce není pro ZUKA podporována.")},
        {kStrSearchNotBuilt, QStringLiteral("Vyhledávání (volba %1) zatím není v programu k dispozici.")},
        {kStrPdfNotOpened, QStringLiteral("Nepodařilo se otevřít Pdf soubor v požadované složce !\n")},
        {kStrNoFrameResources, QStringLiteral("Operační systém neposkytl zdroje pro spuštění aplikace.")},
    };
}

struct CommandCaption
{
    int id;
    const char16_t* caption;
};

// Template strings: "title\n\ndocument name\nhelp page". Here the templates get the captions of the main tree's items
// that open them, and so does the shell's tree command that opens the message overview (a module titles its own
// commands); every other template's title and help page come with its own view, which adds its string to the table
// when its subsystem registers the view.
QHash<int, QString> TemplateStrings()
{
    static constexpr CommandCaption commandCaptions[] = {
        {kCmdMessageOverview, u"Zprávy"},
    };
    QHash<int, QString> strings;
    const auto addCaption = [&strings](int id, const char16_t* text) {
        const QString caption = QString::fromUtf16(text);
        strings.insert(id, caption + QStringLiteral("\n\n") + caption + u'\n');
    };
    // A view that brings its own string keeps it, with its help page: the caption stands in only for the views
    // that bring none.
    for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            const char16_t* caption = QelTemplateCaption(row);
            if (caption && ZyrUiString(row.id).isEmpty())
                addCaption(row.id, caption);
        }
    }
    for (const CommandCaption& entry : commandCaptions)
        addCaption(entry.id, entry.caption);
    // The users' title and document name differ, and their help page is known.
    strings.insert(kTplUzivList, QStringLiteral("Nastavení uživatelských práv\n\nUživatelé\nuzivatel_list.htm"));
    return strings;
}

// A window that its view and the main tree name nowhere is named after the register of the rows it shows
// (QelTableCaption), so that no window is titled by the program alone.
QHash<int, QString> RegisterNames()
{
    QHash<int, QString> strings;
    for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            if (!row.recordset || !ZyrUiString(row.id).isEmpty())
                continue;
            const QString table = QelTableOfRecordsetClass(QString::fromUtf16(row.recordset));
            const QString caption = QelTableCaption(table);
            if (!table.isEmpty() && caption != table)
                strings.insert(row.id, caption + QStringLiteral("\n\n") + caption + u'\n');
        }
    }
    return strings;
}

} // namespace

void QelAddShellStrings()
{
    ZyrAddStrings(ShellStrings());
    ZyrAddStrings(TemplateStrings());
    ZyrAddStringTable(kCaptions);
    ZyrAddStrings(RegisterNames());
}

QString QelShellString(int nId)
{
    QelRegisterShell();
    return ZyrUiString(nId);
}

QString QelShellFormat(int nId, const QString& arg1, const QString& arg2)
{
    QelRegisterShell();
    return ZyrUiFormatString(nId, arg1, arg2);
}

QString QelTemplateString(int nTemplateId, int nLine)
{
    QelRegisterShell();
    return QelTemplateLine(nTemplateId, nLine);
}
