/*
 * Turns a catalog held in memory into DDL script files. WriteCatalog checks the names, makes the
 * folders and walks the tables and views; the WriteScript overloads write one object each, and the
 * virtual methods fill in what differs between dialects. The command files for dropping stay open
 * during the walk, so that each object adds its drop while its own script is written. Foreign keys
 * and indexes go to files apart from CREATE TABLE, since a foreign key can be added only when both
 * of its tables exist.
 */
#include "app/seed/ZyrAdoScriptWriter.h"

#include "app/seed/AdoProp.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/ZyrAdoMsSqlScriptWriter.h"
#include "app/seed/ZyrAdoPgSqlScriptWriter.h"
#include "app/seed/ZyrScriptFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

const QString kScriptSuffix = QStringLiteral(".SQL");

// A word after a keyword, with its blank; nothing for no word.
QString Spaced(const QString& word)
{
    return word.isEmpty() ? QString() : QLatin1Char(' ') + word;
}

// Validation rules that begin with a comparison ("<>0", ">=1") follow the column name
// directly; others ("In (...)", "Between ...") need a blank after it.
bool StartsWithOperator(const QString& rule)
{
    // For a column QTY the rule ">=1" ends as CHECK(QTY>=1), and "In (1,2)" as CHECK(QTY In
    // (1,2)); without the blank the second would read QTYIn. An empty rule has no first character
    // to look at, so it is tested first.
    return !rule.isEmpty() && QStringLiteral("<>=!").contains(rule.front());
}

// Names become file names: one with a path separator would land outside its folder ("\"
// separates too where the scripts are taken to a Windows server).
void RefusePathSeparators(const CZyrAdo& catalog)
{
    const auto refuse = [](const QString& name) {
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            throw std::runtime_error(
                QStringLiteral("Název '%1' obsahuje oddělovač cesty a nemůže být názvem souboru skriptu !")
                    .arg(name)
                    .toStdString());
    };
    for (const CAdoPropTable& table : catalog.m_Tables)
        refuse(table.m_Name);
    for (const CAdoPropView& view : catalog.m_Views)
        refuse(view.m_Name);
}

// Derived tables in the bracket form "[SELECT ...]. AS X" become subqueries in parentheses,
// the form the servers read.
QString ViewText(const QString& commandText)
{
    QString text = commandText;
    // "FROM [SELECT A FROM B]. AS X" becomes "FROM (SELECT A FROM B) AS X". The closing form is
    // looked for only when an opening was found, so a text without a derived table is returned
    // unchanged.
    if (text.contains(QLatin1String("[SELECT"))) {
        text.replace(QLatin1String("[SELECT"), QLatin1String("(SELECT"));
        text.replace(QLatin1String("]. "), QLatin1String(") "));
    }
    return text;
}

} // namespace

CZyrAdoScriptWriter::CZyrAdoScriptWriter(QString terminator) : m_strTerminator(std::move(terminator)) {}

CZyrAdoScriptWriter::~CZyrAdoScriptWriter() = default;

// The caller owns the writer. The terminator is stored as given and put after each statement, so
// it has to bring its own line breaks.
std::unique_ptr<CZyrAdoScriptWriter> CZyrAdoScriptWriter::ForTarget(DbmsKind target, const QString& terminator)
{
    if (target == DbmsKind::PostgreSql)
        return std::make_unique<CZyrAdoPgSqlScriptWriter>(terminator);
    return std::make_unique<CZyrAdoMsSqlScriptWriter>(terminator);
}

QString CZyrAdoScriptWriter::TypeTextByRules(const std::vector<TypeRule>& rules, qint32 type, qint32 size,
                                             qint32 precision, qint32 scale)
{
    // The first group that holds the code wins, so the order of the rules matters if a code stands
    // in two of them.
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const TypeRule& r) {
        return std::find(r.codes.begin(), r.codes.end(), type) != r.codes.end();
    });
    if (rule == rules.end())
        return QString();
    // A forced 0 counts as a number too: it suppresses what the column reports, which is how
    // INTEGER stays without a size.
    const auto taken = [](qint32 forced, qint32 column) { return forced == TypeRule::kFromColumn ? column : forced; };
    const QString name = QString::fromLatin1(rule->name);
    size = taken(rule->size, size);
    precision = taken(rule->precision, precision);
    scale = taken(rule->scale, scale);
    // Size is tested first, so a type that has one never shows precision or scale. For NUMERIC,
    // precision 10 with scale 2 gives NUMERIC(10, 2), precision 10 with scale 0 gives NUMERIC(10),
    // and 0 with 0 gives the bare name.
    if (size != 0)
        return QStringLiteral("%1(%2)").arg(name).arg(size);
    if (precision != 0 && scale == 0)
        return QStringLiteral("%1(%2)").arg(name).arg(precision);
    if (scale != 0)
        return QStringLiteral("%1(%2, %3)").arg(name).arg(precision).arg(scale);
    return name;
}

void CZyrAdoScriptWriter::WriteCatalog(const CZyrAdo& catalog, const QString& folder) const
{
    // Comes before the folders are made, so a refused catalog leaves nothing behind on the disk.
    RefusePathSeparators(catalog);
    const QDir root(folder);
    const QDir tables(root.filePath(QStringLiteral("Tables")));
    const QDir foreignKeys(root.filePath(QStringLiteral("FKeys")));
    const QDir indexes(root.filePath(QStringLiteral("Indexes")));
    const QDir commands(root.filePath(QStringLiteral("Commands")));
    const QDir views(root.filePath(QStringLiteral("Views")));
    // A folder that cannot be made shows when its first file cannot be created.
    for (const QDir* dir : {&tables, &foreignKeys, &indexes, &commands, &views})
        root.mkpath(dir->path());

    // Opened once for the whole catalog and passed down: each table adds its lines to both files.
    // Opening them inside the loop would start them anew for each table.
    CZyrScriptFile dropForeignKeys(commands.filePath(QStringLiteral("DropFK.SQL")));
    CZyrScriptFile dropTables(commands.filePath(QStringLiteral("DropTBL.SQL")));
    for (const CAdoPropTable& table : catalog.m_Tables) {
        WriteScript(table, tables, dropTables);
        WriteForeignKeys(table, foreignKeys, dropForeignKeys);
        WriteIndexes(table, indexes);
    }
    dropForeignKeys.Close();
    dropTables.Close();

    CZyrScriptFile dropViews(commands.filePath(QStringLiteral("DropVW.SQL")));
    for (const CAdoPropView& view : catalog.m_Views)
        WriteScript(view, views, dropViews);
    dropViews.Close();
}

// The script drops the table before it creates it, so it can be run again on a database that
// already has the table. The drop for the command file is the unguarded form and is written after
// the table's own file is closed.
void CZyrAdoScriptWriter::WriteScript(const CAdoPropTable& table, const QDir& folder, CZyrScriptFile& dropTable) const
{
    const QString& t = table.m_Name;
    CZyrScriptFile file(folder.filePath(t + kScriptSuffix));
    file.Write(GuardedDropTable(t) + m_strTerminator + QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (\n"));
    // The last column gets no comma here, because only the keys decide whether anything follows
    // it.
    for (size_t c = 0; c < table.m_Columns.size(); ++c) {
        WriteScript(table.m_Columns[c], file, t);
        if (c + 1 < table.m_Columns.size())
            file.Write(QStringLiteral(",\n"));
    }
    // Foreign keys are left out of CREATE TABLE, and so they must not count here: a table that
    // holds nothing else would otherwise end in a comma before the closing parenthesis, which the
    // servers reject.
    const auto declared = [](const CAdoPropKey& key) { return key.m_Type == KeyPrimary || key.m_Type == KeyUnique; };
    if (std::any_of(table.m_Keys.begin(), table.m_Keys.end(), declared))
        file.Write(QStringLiteral(",\n"));
    bool first = true;
    for (const CAdoPropKey& key : table.m_Keys) {
        if (!declared(key))
            continue;
        // The comma before the first key is already written; later keys bring their own.
        file.Write(first ? QStringLiteral("\n") : QStringLiteral(",\n\n"));
        first = false;
        WriteScript(key, file, t, nullptr);
    }
    file.Write(QStringLiteral("\n)") + m_strTerminator);
    file.Close();
    dropTable.Write(DropTable(t) + m_strTerminator);
}

// A column QTY of table ORD with type INTEGER, default 0 and rule ">=0" that refuses NULL gives
// "QTY INTEGER DEFAULT 0 CONSTRAINT CHK_ORD_QTY CHECK(QTY>=0) NOT NULL", with tabs around the
// name. The table is part of the constraint's name because the same column name can occur in
// several tables.
void CZyrAdoScriptWriter::WriteScript(const CAdoPropColumn& column, CZyrScriptFile& file, const QString& table) const
{
    const QString& c = column.m_Name;
    QString text = QLatin1Char('\t') + c + QLatin1Char('\t') +
                   TypeText(column.m_Type, column.m_DefinedSize, column.m_Precision, column.m_NumericScale);
    if (!column.m_Default.isEmpty())
        text += QStringLiteral(" DEFAULT ") + column.m_Default;
    if (!column.m_ValidRule.isEmpty()) {
        const QString separator = StartsWithOperator(column.m_ValidRule) ? QString() : QStringLiteral(" ");
        text += QStringLiteral(" CONSTRAINT CHK_") + table + QLatin1Char('_') + c + QStringLiteral(" CHECK(") + c +
                separator + column.m_ValidRule + QLatin1Char(')');
    }
    // A column whose nullability is unknown is written as NOT NULL.
    text += column.m_Nullable.value_or(false) ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    file.Write(text);
}

// Primary and unique keys are written as parts of CREATE TABLE, without a terminator; a foreign
// key is a whole statement with one. A key of another type writes nothing. The drop file is used
// for foreign keys alone and may be null.
void CZyrAdoScriptWriter::WriteScript(const CAdoPropKey& key, CZyrScriptFile& file, const QString& table,
                                      CZyrScriptFile* dropForeignKey) const
{
    // One column to a line, with a comma after each but the last. With related set it lists the
    // columns of the referencing table, otherwise those of the table that holds the key.
    const auto columnList = [&](bool related) {
        QString text;
        for (size_t c = 0; c < key.m_Columns.size(); ++c) {
            const CAdoPropColumn& column = key.m_Columns[c];
            text += QStringLiteral("\t\t") + (related ? column.m_RelatedColumn : column.m_Name);
            if (c + 1 < key.m_Columns.size())
                text += QLatin1Char(',');
            text += QLatin1Char('\n');
        }
        return text;
    };

    switch (key.m_Type) {
    case KeyPrimary:
        // The constraint takes the table's name, not the key's.
        file.Write(QStringLiteral("\tCONSTRAINT PK_") + table + QStringLiteral(" PRIMARY KEY") +
                   Spaced(PrimaryKeyStorage()) + QStringLiteral(" (\n") + columnList(false) + QStringLiteral("\t)  "));
        break;
    case KeyUnique:
        file.Write(QStringLiteral("\tCONSTRAINT UQ_") + table + QLatin1Char('_') + key.m_Name +
                   QStringLiteral(" UNIQUE") + Spaced(UniqueKeyStorage()) + QStringLiteral(" (\n") + columnList(false) +
                   QStringLiteral("\t)  "));
        break;
    case KeyForeign: {
        // Held by the referenced table: the constraint goes onto the referencing one.
        const QString& referencing = key.m_RelatedTable;
        // When CUST holds the key with column ID, related table ORD and related column CUST_ID,
        // the statement alters ORD, adds FOREIGN KEY (CUST_ID) and references CUST (ID). Swapping
        // the two lists would point the key the wrong way.
        file.Write(QStringLiteral("ALTER TABLE ") + referencing + QStringLiteral(" ADD\n\tCONSTRAINT FK_") +
                   key.m_Name + QStringLiteral(" FOREIGN KEY\n\t(\n"));
        if (dropForeignKey != nullptr)
            dropForeignKey->Write(DropForeignKey(referencing, key.m_Name) + m_strTerminator);
        file.Write(columnList(true) + QStringLiteral("\t)\n\tREFERENCES ") + table + QStringLiteral(" \n\t(\n") +
                   columnList(false) + QStringLiteral("\t)") + m_strTerminator);
        break;
    }
    }
}

QString CZyrAdoScriptWriter::IndexName(const QString& table, const QString& index)
{
    constexpr qsizetype kLongest = 63;
    constexpr qsizetype kDigest = 8;
    const QString name = QStringLiteral("IDX_") + table + QLatin1Char('_') + index;
    // The limit counts bytes, so the length is measured in UTF-8 and not in characters.
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() <= kLongest)
        return name;
    // The digest depends on the name alone, so DROP INDEX and CREATE INDEX arrive at the same text
    // in each run. An ASCII name of 70 characters keeps its first 54, then takes an underscore and
    // 8 hexadecimal digits, 63 in all.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(kDigest));
    return name.left(kLongest - kDigest - 1) + QLatin1Char('_') + digest;
}

void CZyrAdoScriptWriter::WriteScript(const CAdoPropIndex& index, CZyrScriptFile& file, const QString& table) const
{
    // The drop and the creation both go through IndexName; a name built in any other way would
    // leave a long index undropped and the creation would fail on it.
    QString text = DropIndex(table, index.m_Name) + m_strTerminator + QStringLiteral("CREATE INDEX ") +
                   IndexName(table, index.m_Name) + QStringLiteral(" ON ") + table + QStringLiteral(" (\n");
    for (size_t c = 0; c < index.m_Columns.size(); ++c) {
        text += QLatin1Char('\t') + index.m_Columns[c].m_Name;
        if (c + 1 < index.m_Columns.size())
            text += QLatin1Char(',');
        text += QLatin1Char('\n');
    }
    file.Write(text + QStringLiteral(") ") + m_strTerminator);
}

// The SELECT is copied as the catalog holds it, apart from the bracket form that ViewText
// rewrites. The drop goes to the view's own file in guarded form and to the command file in plain
// form.
void CZyrAdoScriptWriter::WriteScript(const CAdoPropView& view, const QDir& folder, CZyrScriptFile& dropView) const
{
    const QString& v = view.m_Name;
    CZyrScriptFile file(folder.filePath(v + kScriptSuffix));
    file.Write(GuardedDropView(v) + m_strTerminator + QStringLiteral("CREATE VIEW ") + v + QStringLiteral("\nAS\n") +
               ViewText(view.m_CommandText) + m_strTerminator);
    dropView.Write(DropView(v) + m_strTerminator);
    file.Close();
}

void CZyrAdoScriptWriter::WriteForeignKeys(const CAdoPropTable& table, const QDir& folder,
                                           CZyrScriptFile& dropForeignKey) const
{
    // Created at the first foreign key, so a table that holds none leaves no empty file. The file
    // carries the name of the referenced table, although its statements alter the referencing
    // ones.
    std::optional<CZyrScriptFile> file;
    for (const CAdoPropKey& key : table.m_Keys) {
        if (key.m_Type != KeyForeign)
            continue;
        if (!file)
            file.emplace(folder.filePath(table.m_Name + kScriptSuffix));
        WriteScript(key, *file, table.m_Name, &dropForeignKey);
    }
    if (file)
        file->Close();
}

void CZyrAdoScriptWriter::WriteIndexes(const CAdoPropTable& table, const QDir& folder) const
{
    // As with the foreign keys, the file comes into being with the first index. Its name equals
    // that of the table's own script, and only the separate folder keeps the two apart.
    std::optional<CZyrScriptFile> file;
    for (const CAdoPropIndex& index : table.m_Indexes) {
        if (!file)
            file.emplace(folder.filePath(table.m_Name + kScriptSuffix));
        WriteScript(index, *file, table.m_Name);
    }
    if (file)
        file->Close();
}
