/*
 * Composes and trims the texts a person update compares, stores or reports. The joining functions
 * share Join, which puts a separator only between two parts that are not empty, and the trimming
 * ones share Cut, which takes a size of zero or less as no limit.
 */
#include "registers/radevi/RadeviTexts.h"

#include "framework/data/recordset/ZyrRecordset.h"

namespace {

const QString kCountryPrefix = QStringLiteral("+420");

QString Cut(const QString& text, int size)
{
    return size > 0 ? text.left(size) : text;
}

QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The part after the separator, the separator only when there is something before it.
void Join(QString& text, const QString& separator, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part;
}

} // namespace

QString JoinStreet(const QString& street, const QString& houseNumber, const QString& orientationNumber)
{
    // House number 5 and orientation number 12 give "5/12"; if one is missing, the other stands
    // alone without the slash.
    QString number = houseNumber;
    Join(number, QStringLiteral("/"), orientationNumber);
    QString text = street;
    Join(text, QStringLiteral(" "), number);
    return text;
}

QString JoinPlace(const QString& municipality, const QString& part)
{
    QString text = municipality;
    Join(text, QStringLiteral(" - "), part);
    return text;
}

QString PersonDisplayName(const QString& surname, const QString& firstName, const QString& titleBefore,
                          const QString& titleAfter, const QString& personalNumber)
{
    QString name = surname;
    Join(name, QStringLiteral(" "), firstName);
    Join(name, QStringLiteral(", "), titleBefore);
    Join(name, QStringLiteral(", "), titleAfter);
    if (!personalNumber.isEmpty())
        name += QStringLiteral(", ") + personalNumber;
    return name;
}

QString CutToColumn(const QString& text, const CZyrRecordset& recordset, const QString& column)
{
    int size = recordset.IsOpen() ? recordset.GetFieldPrecisionByName(column) : 0;
    // A closed recordset, or one that reports no size for the column, falls back to the declared
    // length.
    if (size <= 0) {
        for (const CZyrColumn& declared : recordset.GetColumns()) {
            if (declared.name == column)
                size = declared.length;
        }
    }
    return Cut(text, size);
}

QString PrepareMobile(const QString& text, int size)
{
    const QString prepared = PrepareLine(text, size);
    // The prefix is added after the cut, so the result may be longer than size: with size 9, "603
    // 000 000" becomes "603000000" and then "+420603000000".
    return prepared.size() < 4 || !prepared.contains(kCountryPrefix) ? kCountryPrefix + prepared : prepared;
}

QString PrepareLine(const QString& text, int size)
{
    // Only the space character is removed inside the text; trimmed also takes tabs and line ends
    // off both ends.
    return Cut(WithoutBlanks(text).trimmed(), size);
}

QString PrepareEmail(const QString& text, int size)
{
    return Cut(text.trimmed(), size);
}
