/*
 * Reads the semicolon-separated register files for the imports and raises a database exception
 * with a message for the user at the first fault. ReadRuianFile opens a file three times: to count
 * its lines, to compare its header, and to hand each data line to the caller's function, so the
 * count and the header are settled before a row is taken. The row checks run line by line, so the
 * rows before a faulty line have already been handed over when it fails.
 */
#include "registers/ruian/RuianCsv.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrCsvFile.h"
#include "registers/ruian/RuianProgress.h"

#include <algorithm>

void OpenCsvForReading(CZyrCsvFile& file, const QString& path)
{
    if (!FileExists(path))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt soubor: ") + path);
    if (!file.Open(path))
        ZyrThrowDbError(ZyrFormatString(kStrFileNotOpened, path));
}

long CountCsvRecords(const QString& path)
{
    CZyrCsvFile file;
    OpenCsvForReading(file, path);
    long count = 0;
    QString line;
    while (file.ReadString(line)) {
        if (!line.isEmpty())
            ++count;
    }
    return count;
}

long CountCsvRecordsMinTwo(const QString& path)
{
    const long count = CountCsvRecords(path);
    if (count == 0)
        ZyrThrowDbError(QStringLiteral("Soubor: ") + path + QStringLiteral(" neobsahuje žádné záznamy !"));
    if (count == 1)
        ZyrThrowDbError(QStringLiteral("Soubor: ") + path +
                        QStringLiteral(" obsahuje pouze jeden záznam, jsou nutné minimálně dva !"));
    return count;
}

QString ReadCsvHeaderLine(const QString& path)
{
    CZyrCsvFile file;
    OpenCsvForReading(file, path);
    QString line;
    file.ReadString(line);
    if (line.isEmpty())
        ZyrThrowDbError(QStringLiteral("Soubor: ") + path + QStringLiteral(" nemá v prvním záznamu žádný text !"));
    return line;
}

void CheckCsvHeader(const QString& path, const QString& expected)
{
    const QString found = ReadCsvHeaderLine(path);
    if (found != expected)
        ZyrThrowDbError(QStringLiteral("Soubor: ") + path + QStringLiteral(" nemá očekávanou strukturu !") +
                        QStringLiteral("\n\nNalezeno:\n") + found + QStringLiteral("\n\nOčekáváno:\n") + expected);
}

void CheckCsvTextSize(const QString& path, long line, const QString& text, int size)
{
    if (text.size() > size)
        ZyrThrowDbError(QStringLiteral("Soubor: ") + path + QStringLiteral(" obsahuje na řádku ") +
                        QString::number(line) + QStringLiteral(" hodnotu '") + text + QStringLiteral("' delší než ") +
                        QString::number(size) + QStringLiteral(" znaků !"));
}

long ReadRuianFile(const QString& folder, const SRuianFile& file, CRuianProgress& progress,
                   const std::function<void(const QStringList& fields, long line)>& take)
{
    const QString path = RuianPath(folder, file.name);
    const long records = file.mayBeEmpty ? CountCsvRecords(path) : CountCsvRecordsMinTwo(path);
    // Only a file marked mayBeEmpty gets here with 0; it returns before the header check, which
    // would fail on it, and leaves the progress untouched.
    if (records == 0)
        return 0;
    // The header is one of the counted lines. Empty lines are left out of n but included in
    // counter below, so a file with an empty line can show "(3/2)".
    const long n = records - 1;
    CheckCsvHeader(path, file.header);
    progress.StartProgressPhase(file.progressText, n);
    const qsizetype headerFields = file.header.split(u';').size();
    CZyrCsvFile csv;
    OpenCsvForReading(csv, path);
    QStringList fields;
    long counter = -1;
    while (!csv.AtEnd()) {
        ++counter;
        // An empty line gives no record.
        if (!csv.ReadRecord(fields) || counter == 0)
            continue;
        progress.SetText(file.progressText + file.stepText.arg(counter).arg(n));
        const long line = counter + 1;
        const QString atLine =
            QStringLiteral("Soubor: ") + path + QStringLiteral(" obsahuje na řádku ") + QString::number(line);
        // Tested before the field count, because a line cut within its last value still has enough
        // fields: "2;b;3" without a line end may have been "2;b;34".
        if (!csv.LineEnded())
            ZyrThrowDbError(atLine + QStringLiteral(" neukončený poslední záznam, soubor je zkrácený !"));
        if (fields.size() < file.minFields)
            ZyrThrowDbError(atLine + QStringLiteral(" méně položek, než je nutné !"));
        // A ";" inside a value would shift every later field onto the wrong column.
        if (fields.size() > headerFields)
            ZyrThrowDbError(atLine + QStringLiteral(" více položek, než má hlavička souboru !"));
        // A control character cuts the text where the database or the look-ups read it.
        const auto control = [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; };
        for (const QString& field : fields) {
            const auto found = std::find_if(field.cbegin(), field.cend(), control);
            if (found == field.cend())
                continue;
            QString shown = field;
            std::replace_if(shown.begin(), shown.end(), control, u'?');
            // The value goes in last, so a "%1" within it is not taken as a place to fill.
            ZyrThrowDbError(atLine +
                            QStringLiteral(" řídicí znak (kód %1) v hodnotě '%2' !").arg(found->unicode()).arg(shown));
        }
        take(fields, line);
        // Comes after take, so the row of a cancelled step has already been handed over.
        progress.StepOrCancel();
    }
    return std::max(counter, 0L);
}

QString RuianFolder(QString text)
{
    // Without this an empty text would become "/", the root folder.
    if (text.isEmpty())
        return text;
    if (!text.endsWith(u'/'))
        text += u'/';
    if (!text.startsWith(u'/'))
        text.prepend(u'/');
    return text;
}

QString RuianPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}
