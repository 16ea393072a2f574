#include "framework/data/errors/ZyrFailureText.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrMessageService.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The library texts a user can act on, each with the program's sentence for it.
struct CKnownLibraryText
{
    const char* text;
    int stringId;
    const char* sentence;
};

constexpr char kDamaged[] = "Soubor je poškozený nebo neúplný, jeho komprimovaný obsah nelze rozbalit !";
constexpr char kDatabaseFull[] = "Databázi nelze zapsat, na disku není dost místa !";
constexpr char kNotDeciphered[] = "Soubor nelze rozšifrovat, je poškozený nebo byl zašifrován pro jiný uzel !";

constexpr CKnownLibraryText kKnownTexts[] = {
    {.text = "database is locked", .stringId = kStrDatabaseBusy, .sentence = nullptr},
    {.text = "database table is locked", .stringId = kStrDatabaseBusy, .sentence = nullptr},
    {.text = "could not obtain lock", .stringId = kStrDatabaseBusy, .sentence = nullptr},
    {.text = "database or disk is full", .stringId = 0, .sentence = kDatabaseFull},
    {.text = "No space left on device", .stringId = 0, .sentence = kDatabaseFull},
    {.text = "FOREIGN KEY constraint failed", .stringId = kStrReferenceBroken, .sentence = nullptr},
    {.text = "violates foreign key constraint", .stringId = kStrReferenceBroken, .sentence = nullptr},
    {.text = "UNIQUE constraint failed", .stringId = kStrDuplicateKey, .sentence = nullptr},
    {.text = "duplicate key value violates unique constraint", .stringId = kStrDuplicateKey, .sentence = nullptr},
    {.text = "Inflator:", .stringId = 0, .sentence = kDamaged},
    {.text = "Gunzip:", .stringId = 0, .sentence = kDamaged},
    {.text = "FileSink:",
     .stringId = 0,
     .sentence = "Soubor se nepodařilo zapsat, na disku není dost místa nebo do složky nelze zapisovat !"},
    {.text = "FileStore:", .stringId = 0, .sentence = "Soubor se nepodařilo otevřít ani přečíst !"},
    {.text = "HashVerificationFilter:", .stringId = 0, .sentence = kNotDeciphered},
    {.text = "StreamTransformationFilter:", .stringId = 0, .sentence = kNotDeciphered},
};

// A line of a library or the database: a driver's "[Name]" tag before its text, the database's
// "ERROR:" level, or a library class's "Name: " before an English text of its own.
bool IsLibraryLine(const QString& line)
{
    static const QRegularExpression driverTag(QStringLiteral(R"(^\[[A-Za-z][\w .-]*\](?!:))"));
    static const QRegularExpression databaseLevel(QStringLiteral(R"(^(ERROR|FATAL|PANIC):\s)"));
    static const QRegularExpression libraryClass(QStringLiteral(R"(^[A-Z][A-Za-z0-9_]+: [\x20-\x7e]+$)"));
    return driverTag.match(line).hasMatch() || databaseLevel.match(line).hasMatch() ||
           libraryClass.match(line).hasMatch();
}

QString SentenceOf(const QString& line)
{
    for (const CKnownLibraryText& known : kKnownTexts) {
        if (line.contains(QLatin1String(known.text), Qt::CaseInsensitive))
            return known.stringId != 0 ? ZyrLoadString(known.stringId) : QString::fromUtf8(known.sentence);
    }
    return QString();
}

} // namespace

CZyrFailureText ZyrSplitFailure(const QString& text)
{
    // "[Class::Method()]:" with the kind of the exception caught, if any, after the colon.
    static const QRegularExpression trail(QStringLiteral(R"(^\[[^\]\n]+\]:\s*(\([^)]*\))?\s*)"));
    static const QRegularExpression english(QStringLiteral(R"(^[\x20-\x7e]+$)"));
    QStringList lead;
    QStringList detail;
    // A library's text may go on over further lines, in its own English.
    bool inLibraryText = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        bool wrapped = false;
        // A trail line may carry the text it wraps after its prefix.
        while (true) {
            const QRegularExpressionMatch step = trail.match(line);
            if (!step.hasMatch())
                break;
            detail << line.left(step.capturedEnd()).trimmed();
            line = line.mid(step.capturedEnd()).trimmed();
            inLibraryText = false;
            wrapped = true;
        }
        if (line.isEmpty()) {
            // The program's own text keeps its blank lines, the trail does not.
            if (!wrapped && !lead.isEmpty() && !lead.last().isEmpty())
                lead << QString();
            continue;
        }
        const QString sentence = SentenceOf(line);
        inLibraryText = !sentence.isEmpty() || IsLibraryLine(line) || (inLibraryText && english.match(line).hasMatch());
        if (!inLibraryText) {
            // As written, where it is a line of its own: a label's empty value ends in a blank.
            lead << (wrapped ? line : raw);
            continue;
        }
        detail << line;
        if (!sentence.isEmpty() && !lead.contains(sentence))
            lead << sentence;
    }
    while (!lead.isEmpty() && lead.last().isEmpty())
        lead.removeLast();
    return {lead.join(QLatin1Char('\n')), detail.join(QLatin1Char('\n'))};
}

QString ZyrFailureToShow(const QString& text)
{
    // A failure shown in the program's words already carries the rest as its details.
    if (!ZyrDetailsOf(text).isEmpty())
        return text;
    const CZyrFailureText failure = ZyrSplitFailure(text);
    const QString lead = failure.lead.isEmpty() ? QStringLiteral("Operace se nezdařila !") : failure.lead;
    return failure.detail.isEmpty() ? lead : ZyrWithDetails(lead, failure.detail);
}
