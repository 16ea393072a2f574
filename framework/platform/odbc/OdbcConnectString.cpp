/*
 * Reads, edits and masks connect strings, the "name=value;name=value" texts that say how a
 * database is reached. SplitConnectString cuts a string into its attributes in their order; lookup
 * and replacement both walk that list and compare names without regard to case. The embedded
 * database file has a connect string form of its own, and SqliteConnectFile checks its marker
 * attribute before it gives the path back. The ODBC form of the same file carries its settings as
 * driver attributes instead.
 */
#include "framework/platform/odbc/OdbcConnectString.h"

#include "framework/platform/ProgramPath.h"

#include <QRegularExpression>
#include <QStringList>

QString MaskConnectStringPasswords(const QString& text)
{
    // A value runs to the next ";" or to the end; a braced value may hold ";" itself and "}"
    // doubled, as ConnectAttributeValue writes it.
    static const QRegularExpression pattern(QStringLiteral(R"(\b(PWD|PASSWORD)\s*=\s*(\{(?:[^}]|\}\})*\}|[^;]*))"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(pattern, QStringLiteral("\\1=***"));
    return masked;
}

namespace {

struct Attribute
{
    QString name;
    QString value;
};

// In "UID=abc;DB=x" the first "=" is at 3 and the ";" at 7, so the value is "abc" and the scan
// goes on at 8. A rest without "=" ends the scan and is dropped: "A=1;B" gives A alone.
QList<Attribute> SplitConnectString(const QString& connect)
{
    QList<Attribute> attributes;
    qsizetype pos = 0;
    while (pos < connect.size()) {
        const qsizetype equals = connect.indexOf(QLatin1Char('='), pos);
        if (equals < 0)
            break;
        Attribute attribute{connect.mid(pos, equals - pos).trimmed(), QString()};
        qsizetype end;
        if (equals + 1 < connect.size() && connect.at(equals + 1) == QLatin1Char('{')) {
            const qsizetype close = connect.indexOf(QLatin1Char('}'), equals + 1);
            end = close < 0 ? connect.size() : close + 1;
            end = connect.indexOf(QLatin1Char(';'), end);
            if (end < 0)
                end = connect.size();
        } else {
            end = connect.indexOf(QLatin1Char(';'), equals + 1);
            if (end < 0)
                end = connect.size();
        }
        attribute.value = connect.mid(equals + 1, end - equals - 1);
        if (!attribute.name.isEmpty())
            attributes << attribute;
        pos = end + 1;
    }
    return attributes;
}

} // namespace

// The first attribute of that name wins when a string holds it twice.
QString ConnectStringValue(const QString& connect, const QString& attribute)
{
    for (const Attribute& a : SplitConnectString(connect)) {
        if (a.name.compare(attribute, Qt::CaseInsensitive) == 0) {
            QString value = a.value;
            if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QString();
}

QString ConnectAttributeValue(const QString& value)
{
    // A value without these three characters goes in unchanged; "a;b" becomes "{a;b}".
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}')))
        return value;
    QString braced = value;
    braced.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

// The value is written as given, so one that may hold ";" or braces has to pass through
// ConnectAttributeValue first. Each occurrence of the attribute is replaced, and the others keep
// their order and their spelling.
QString WithConnectStringValue(const QString& connect, const QString& attribute, const QString& value)
{
    QStringList parts;
    bool replaced = false;
    for (const Attribute& a : SplitConnectString(connect)) {
        if (a.name.compare(attribute, Qt::CaseInsensitive) == 0) {
            parts << a.name + QLatin1Char('=') + value;
            replaced = true;
        } else {
            parts << a.name + QLatin1Char('=') + a.value;
        }
    }
    if (!replaced)
        parts << attribute + QLatin1Char('=') + value;
    return parts.join(QLatin1Char(';'));
}

namespace {

const QString kEmbedded = QStringLiteral("Embedded");
const QString kSqlite = QStringLiteral("SQLite");

} // namespace

QString SqliteConnectString(const QString& databasePath)
{
    return kEmbedded + QLatin1Char('=') + kSqlite + QStringLiteral(";Database=") + databasePath;
}

QString SqliteConnectFile(const QString& connect)
{
    // The ODBC connect string of an SQLite file lacks this marker and so yields no path here.
    if (ConnectStringValue(connect, kEmbedded).compare(kSqlite, Qt::CaseInsensitive) != 0)
        return QString();
    return ConnectStringValue(connect, QStringLiteral("Database"));
}

QString SqliteOdbcConnectString(const QString& databasePath)
{
    return QStringLiteral("Driver=SQLite3;Database=%1;FKSupport=1;JournalMode=WAL;SyncPragma=NORMAL;Timeout=30000;"
                          "StepAPI=1;LoadExt=%2")
        .arg(databasePath, SqliteExtensionPath());
}

QString SqliteExtensionPath()
{
    return ProgramDirectory() + QStringLiteral("/libzyrsqlite.so");
}
