// Times a list window as a user meets it: the persons list ("Personální adresář") and the means
// catalogue on SQLite with N rows, opened offscreen through the program's own template on the own
// node, as the tree opens it: the time to the first rows painted, to Ctrl+End (the last row
// painted), to an ascending sort chosen from the column header's menu (its first rows painted), and
// the peak memory. Against it a plain QTableView over Qt's own lazily fetching QSqlQueryModel
// (through Qt's SQLite driver, with the program's collation registered on it) doing the same: the
// list's own statement to its first rows painted, every row fetched and the last shown, then the
// list's sorted statement set on the model to its first rows painted. With QELZYR_TEST_PG set to
// the maintenance connect string of a PostgreSQL server the same lists open there, in databases of
// their own, against psql's time to its first rows of the list's statement through a cursor. Every
// phase runs in a process of its own, so that its peak resident memory is its own; the program and
// its reference run in turn, five rounds of each, and each figure is given as min–median–max. Before the rounds the
// program opens each list once on the file as its fill left it, with no statistics; its close gathers them, as the
// program's close does after any use, and that first use is given on a line of its own.
// Arguments: the sizes in rows (default 100,000 and 1,000,000).
#include "BenchChild.h"
#include "BenchLoad.h"
#include "BenchServer.h"
#include "app/QelZyr.h"
#include "app/ZyrClientDocManager.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/sqlite/SqliteCzechText.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr double kGiveUpSeconds = 20;
constexpr int kRounds = 5;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct ListCase
{
    const char* caption;
    int templateId;
    const char* table;
    // The key, which the server does not number itself: the counter.
    const char* key;
    // The rows' values over the counter i and the own node's key in n, in SQLite's SQL and in PostgreSQL's.
    const char* columns;
    const char* values;
    const char* pgValues;
    // The header caption that the sort is chosen from.
    const char* sortCaption;
    // What the rows refer to, made before them over the number of rows in {rows} and the own node's key in n: in
    // SQLite's SQL (a statement after the WITH of the counter c and the node) and in PostgreSQL's.
    const char* referred;
    const char* pgReferred;
};

// Means resources, nineteen of twenty of one of the items (ten to an item), so that a sort through the item finds
// their rows as in use.
constexpr const char* kResourceColumns = "gAnZdroje, IdeAnZdroje, NazAnZdroje, KodTypu, nUzlu, nProstr";
constexpr const char* kResourceValues =
    "printf('bench-zdroj-%08d', i), printf('Z%07d', i), 'Zdroj ' || (i % 1009), 1, n, "
    "CASE WHEN i % 20 <> 0 THEN 1 + (i * 13) % (SELECT COUNT(*) FROM Prostr) END";
constexpr const char* kResourcePgValues =
    "'bench-zdroj-' || lpad(i::text, 8, '0'), 'Z' || lpad(i::text, 7, '0'), 'Zdroj ' || (i % 1009), 1, n, "
    "CASE WHEN i % 20 <> 0 THEN 1 + (i * 13) % (SELECT COUNT(*) FROM Prostr) END";

// Four persons of five belong to one of the organisations (fifty persons to one) and have addresses, and four
// means of five have a type, so that the list's joins find rows as they do in use.
const ListCase kCases[] = {
    {"Personální adresář", kTplOsobyList, "Osoby", "nOsoby",
     "gOsoby, IdeOsoby, Jmeno, Prijmeni, TitulPred, nUzlu, nOrg, nAdresyTrv, nAdresyPrech",
     "printf('bench-osoba-%08d', i), printf('O%07d', i), 'Jméno ' || (i % 997), "
     "'Příjmení ' || ((i * 7919) % 1000003), CASE WHEN i % 5 = 0 THEN 'Ing.' END, n, "
     "CASE WHEN i % 5 <> 0 THEN 1 + (i * 13) % (SELECT COUNT(*) FROM Org) END, "
     "CASE WHEN i % 5 <> 0 THEN i END, CASE WHEN i % 5 <> 0 THEN i END",
     "'bench-osoba-' || lpad(i::text, 8, '0'), 'O' || lpad(i::text, 7, '0'), 'Jméno ' || (i % 997), "
     "'Příjmení ' || ((i::bigint * 7919) % 1000003), CASE WHEN i % 5 = 0 THEN 'Ing.' END, n, "
     "CASE WHEN i % 5 <> 0 THEN 1 + (i * 13) % (SELECT COUNT(*) FROM Org) END, "
     "CASE WHEN i % 5 <> 0 THEN i END, CASE WHEN i % 5 <> 0 THEN i END",
     "Ident.os.",
     "INSERT INTO Org (nOrg, gOrg, IdeOrg, NazOrg, nUzlu) SELECT i, printf('bench-org-%08d', i), printf('G%06d', i), "
     "printf('Organizace %07d', (i * 7919) % 1000003), n FROM c, node WHERE i <= MAX({rows} / 50, 1); "
     "INSERT INTO Adresy (nAdresy, gAdresy, Misto, Ulice, PSC, nUzlu) SELECT i, printf('bench-adresa-%08d', i), "
     "'Místo ' || (i % 6007), 'Ulice ' || (i % 7919), printf('%05d', i % 99991), n FROM c, node WHERE i % 5 <> 0",
     "INSERT INTO Org (nOrg, gOrg, IdeOrg, NazOrg, nUzlu) SELECT i, 'bench-org-' || lpad(i::text, 8, '0'), "
     "'G' || lpad(i::text, 6, '0'), 'Organizace ' || lpad(((i::bigint * 7919) % 1000003)::text, 7, '0'), n "
     "FROM generate_series(1, GREATEST({rows} / 50, 1)) AS c(i), (SELECT MIN(nUzlu) AS n FROM Uzle) AS node; "
     "INSERT INTO Adresy (nAdresy, gAdresy, Misto, Ulice, PSC, nUzlu) SELECT i, 'bench-adresa-' || "
     "lpad(i::text, 8, '0'), 'Místo ' || (i % 6007), 'Ulice ' || (i % 7919), lpad((i % 99991)::text, 5, '0'), n "
     "FROM generate_series(1, {rows}) AS c(i), (SELECT MIN(nUzlu) AS n FROM Uzle) AS node WHERE i % 5 <> 0;"},
    {"Katalog věcných prostředků", kTplProstrList, "Prostr", "nProstr",
     "gProstr, NazProstr, UzivKod, JeZruseno, nUzlu, nTypuProstr",
     "printf('bench-prostr-%08d', i), 'Prostředek ' || ((i * 7919) % 1000003), printf('K%07d', i), 'N', n, "
     "CASE WHEN i % 5 <> 0 THEN (SELECT MIN(nTypu) FROM Typy) + i % (SELECT COUNT(*) FROM Typy) END",
     "'bench-prostr-' || lpad(i::text, 8, '0'), 'Prostředek ' || ((i::bigint * 7919) % 1000003), "
     "'K' || lpad(i::text, 7, '0'), 'N', n, "
     "CASE WHEN i % 5 <> 0 THEN (SELECT MIN(nTypu) FROM Typy) + i % (SELECT COUNT(*) FROM Typy) END",
     "Název prostředku", "", ""},
    // The resources sorted through their item's name.
    {"Věcné prostředky", kTplZdrojeProstrList, "AnZdroje", "nAnZdroje", kResourceColumns, kResourceValues,
     kResourcePgValues, "Ident.zdr.",
     "INSERT INTO Prostr (nProstr, gProstr, NazProstr, UzivKod, JeZruseno, nUzlu) SELECT i, "
     "printf('bench-prostr-%08d', i), 'Prostředek ' || ((i * 7919) % 1000003), printf('K%07d', i), 'N', n "
     "FROM c, node WHERE i <= MAX({rows} / 10, 1)",
     "INSERT INTO Prostr (nProstr, gProstr, NazProstr, UzivKod, JeZruseno, nUzlu) SELECT i, "
     "'bench-prostr-' || lpad(i::text, 8, '0'), 'Prostředek ' || ((i::bigint * 7919) % 1000003), "
     "'K' || lpad(i::text, 7, '0'), 'N', n FROM generate_series(1, GREATEST({rows} / 10, 1)) AS c(i), "
     "(SELECT MIN(nUzlu) AS n FROM Uzle) AS node;"},
    // The same resources in the overview of their parameters, sorted through the item's type: four items of five
    // have a type.
    {"Parametry věcných prostředků", kTplZdrojeProstrParList, "AnZdroje", "nAnZdroje", kResourceColumns,
     kResourceValues, kResourcePgValues, "Ident.zdr.",
     "INSERT INTO Prostr (nProstr, gProstr, NazProstr, UzivKod, JeZruseno, nUzlu, nTypuProstr) SELECT i, "
     "printf('bench-prostr-%08d', i), 'Prostředek ' || ((i * 7919) % 1000003), printf('K%07d', i), 'N', n, "
     "CASE WHEN i % 5 <> 0 THEN (SELECT MIN(nTypu) FROM Typy) + i % (SELECT COUNT(*) FROM Typy) END "
     "FROM c, node WHERE i <= MAX({rows} / 10, 1)",
     "INSERT INTO Prostr (nProstr, gProstr, NazProstr, UzivKod, JeZruseno, nUzlu, nTypuProstr) SELECT i, "
     "'bench-prostr-' || lpad(i::text, 8, '0'), 'Prostředek ' || ((i::bigint * 7919) % 1000003), "
     "'K' || lpad(i::text, 7, '0'), 'N', n, "
     "CASE WHEN i % 5 <> 0 THEN (SELECT MIN(nTypu) FROM Typy) + i % (SELECT COUNT(*) FROM Typy) END "
     "FROM generate_series(1, GREATEST({rows} / 10, 1)) AS c(i), "
     "(SELECT MIN(nUzlu) AS n FROM Uzle) AS node;"},
};

// The program on a settings file of its own, which names the database.
class CBenchQelZyr : public CQelZyr
{
public:
    explicit CBenchQelZyr(const QString& folder) : m_strFolder(folder) {}
    QString GetWindowsAccount() const override { return QStringLiteral("bench"); }

protected:
    QString GetSettingsPath() const override { return m_strFolder + QStringLiteral("/QelZyr.INI"); }
    QString GetLogFilePath() const override { return m_strFolder + QStringLiteral("/QelZyr.log"); }

private:
    QString m_strFolder;
};

// The settings of a SQLite file, or of a PostgreSQL database whose connect string names its user and password:
// those go to the program as its login, as an installation gives them, and every other attribute stays in the
// connect string.
void WriteSettings(const QString& folder, const QString& connect)
{
    QFile file(folder + QStringLiteral("/QelZyr.INI"));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the settings could not be written");
    const auto value = [&](const char* name) { return ConnectStringValue(connect, QString::fromLatin1(name)); };
    QString sql = connect;
    sql.remove(QRegularExpression(QStringLiteral("(^|;)(Uid|Pwd)=[^;]*"), QRegularExpression::CaseInsensitiveOption));
    QString settings = QStringLiteral("[Database]\nSql=") + sql + u'\n';
    if (!value("Uid").isEmpty())
        settings += QStringLiteral("Login=Ano\nUserID=%1\nPwd=%2\n").arg(value("Uid"), value("Pwd"));
    file.write(settings.toUtf8());
}

// psql on the database of the connect string, the script on its standard input; what it printed.
QString Psql(const QString& connect, const QString& script)
{
    const auto value = [&](const char* name) { return ConnectStringValue(connect, QString::fromLatin1(name)); };
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), value("Pwd"));
    psql.setProcessEnvironment(environment);
    psql.start(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), value("Server"), QStringLiteral("-p"),
                value("Port"), QStringLiteral("-U"), value("Uid"), QStringLiteral("-d"), value("Database")});
    psql.write(script.toUtf8());
    psql.closeWriteChannel();
    if (!psql.waitForFinished(-1) || psql.exitCode() != 0)
        throw std::runtime_error("psql: " + psql.readAllStandardError().toStdString());
    return QString::fromUtf8(psql.readAllStandardOutput());
}

int ArgcOne = 1;
char ArgvZero[] = "zyr_bench_list";
char* ArgvOne[] = {ArgvZero, nullptr};

// Records each paint of a viewport; the waits run the event loop until one comes that shows what they wait for.
class CPaintWatch : public QObject
{
public:
    explicit CPaintWatch(QWidget* viewport) { viewport->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
    // Runs the events until a paint after the call finds the condition true; false when it gave up.
    template <typename Condition> bool WaitFor(Condition condition)
    {
        QElapsedTimer clock;
        clock.start();
        const long before = m_nPaints;
        while (clock.elapsed() < kGiveUpSeconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (m_nPaints > before && condition())
                return true;
        }
        return false;
    }
    long m_nPaints = 0;
};

bool LastRowShown(const QTableView& view, int rows)
{
    const QAbstractItemModel* model = view.model();
    if (model->rowCount() != rows)
        return false;
    const QRect last = view.visualRect(model->index(rows - 1, 0));
    return last.isValid() && view.viewport()->rect().intersects(last);
}

void SendCtrlEnd(QWidget* view)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
}

QString Seconds(bool reached, qint64 ms)
{
    return reached ? QString::number(ms / 1000.0, 'f', 3) : QStringLiteral("-");
}

// The first start builds the database; the rows then go in by SQL, on SQLite through its C API.
QString Prepare(const QString& folder, const QString& connect, const ListCase& list, int rows)
{
    QApplication qt(ArgcOne, ArgvOne);
    {
        CBenchQelZyr app(folder);
        if (!app.InitInstance({}))
            throw std::runtime_error("the program did not start");
        app.ExitInstance();
    }
    const QString database = SqliteConnectFile(connect);
    if (database.isEmpty()) {
        Psql(connect, QString::fromUtf8(list.pgReferred).replace(QStringLiteral("{rows}"), QString::number(rows)) +
                          QStringLiteral("\nINSERT INTO %1 (%2, %3) SELECT i, %4 FROM generate_series(1, %5) AS c(i), "
                                         "(SELECT MIN(nUzlu) AS n FROM Uzle) AS node;\nANALYZE;\n")
                              .arg(QString::fromUtf8(list.table), QString::fromUtf8(list.key),
                                   QString::fromUtf8(list.columns), QString::fromUtf8(list.pgValues))
                              .arg(rows));
        return QStringLiteral("ok");
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(database.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("the database could not be opened");
    char* error = nullptr;
    RegisterSqliteCzechText(db, &error);
    const QString with = QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1), "
                                        "node(n) AS (SELECT MIN(nUzlu) FROM Uzle) ")
                             .arg(rows);
    QString sql;
    for (const QString& statement : QString::fromUtf8(list.referred)
                                        .replace(QStringLiteral("{rows}"), QString::number(rows))
                                        .split(u';', Qt::SkipEmptyParts))
        sql += with + statement + u';';
    sql +=
        with + QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM c, node")
                   .arg(QString::fromUtf8(list.table), QString::fromUtf8(list.columns), QString::fromUtf8(list.values));
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString text = rc == SQLITE_OK ? QString() : QString::fromUtf8(error);
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(text.toStdString());
    return QStringLiteral("ok");
}

CZyrListView* OpenList(int templateId)
{
    auto* manager = dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager());
    if (!manager || !manager->OpenTemplate(templateId, nullptr))
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (CZyrListView* list : FindChildrenOfClass<CZyrListView>(window)) {
            if (list->isVisible())
                return list;
        }
    }
    return nullptr;
}

int ColumnOf(const QTableView& view, const QString& caption)
{
    for (int k = 0; k < view.model()->columnCount(); ++k) {
        if (view.model()->headerData(k, Qt::Horizontal).toString() == caption)
            return k;
    }
    return -1;
}

// The program's list: first rows, Ctrl+End, the sort; the statements it ran go to the files for the plain view.
QString ProgramList(const QString& folder, const ListCase& list, int rows)
{
    QApplication qt(ArgcOne, ArgvOne);
    CBenchQelZyr app(folder);
    if (!app.InitInstance({}))
        throw std::runtime_error("the program did not start");
    // The tree opens a node's list with that node as the current one.
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    QElapsedTimer clock;
    clock.start();
    CZyrListView* view = OpenList(list.templateId);
    if (!view)
        throw std::runtime_error("the list did not open");
    CPaintWatch watch(view->viewport());
    const bool shown = watch.WaitFor([&] { return view->model()->rowCount() > 0; });
    const qint64 firstMs = clock.elapsed();
    const double firstMb = PeakMegabytes();
    const int firstRows = view->model()->rowCount();
    QFile statement(folder + QStringLiteral("/list.sql"));
    if (statement.open(QIODevice::WriteOnly))
        statement.write(view->GetRecordset()->m_strSQL.toUtf8());
    statement.close();

    clock.restart();
    SendCtrlEnd(view);
    const bool end = watch.WaitFor([&] { return LastRowShown(*view, rows); });
    const qint64 endMs = clock.elapsed();
    const int reachedRows = view->model()->rowCount();

    const int column = ColumnOf(*view, QString::fromUtf8(list.sortCaption));
    clock.restart();
    emit view->horizontalHeader()->sectionClicked(column);
    QAction* ascending = nullptr;
    for (QMenu* menu : view->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (ZyrActionCommandId(action) == kCmdSortAscending)
                ascending = action;
        }
    }
    if (!ascending)
        throw std::runtime_error("the column menu has no ascending sort");
    const QString before = view->GetRecordset()->m_strSQL;
    ascending->trigger();
    for (QMenu* menu : view->findChildren<QMenu*>())
        menu->close();
    const bool sorted =
        watch.WaitFor([&] { return view->GetRecordset()->m_strSQL != before && view->model()->rowCount() > 0; });
    const qint64 sortMs = clock.elapsed();
    QFile sortedStatement(folder + QStringLiteral("/sorted.sql"));
    if (sortedStatement.open(QIODevice::WriteOnly))
        sortedStatement.write(view->GetRecordset()->m_strSQL.toUtf8());
    sortedStatement.close();
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(Seconds(shown, firstMs), Seconds(end, endMs), Seconds(sorted, sortMs))
        .arg(firstMb, 0, 'f', 0)
        .arg(PeakMegabytes(), 0, 'f', 0)
        .arg(reachedRows)
        .arg(view->model()->rowCount())
        .arg(firstRows);
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Qt's own lazily fetching model on the list's statement: first rows, then every row fetched and the end shown, then
// the list's sorted statement set on the model to its first rows, as the program's sort after Ctrl+End.
QString PlainList(const QString& folder, const QString& database, int rows)
{
    QApplication qt(ArgcOne, ArgvOne);
    const QString sql = ReadFile(folder + QStringLiteral("/list.sql"));
    const QString sortedSql = ReadFile(folder + QStringLiteral("/sorted.sql"));
    QElapsedTimer clock;
    clock.start();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(database);
    if (!db.open())
        throw std::runtime_error("Qt's SQLite driver did not open the database");
    char* error = nullptr;
    RegisterSqliteCzechText(*static_cast<sqlite3**>(db.driver()->handle().data()), &error);
    QTableView view;
    view.resize(1200, 800);
    QSqlQueryModel model;
    CPaintWatch watch(view.viewport());
    model.setQuery(sql, db);
    view.setModel(&model);
    view.show();
    const bool shown = watch.WaitFor([&] { return model.rowCount() > 0; });
    const qint64 firstMs = clock.elapsed();
    const double firstMb = PeakMegabytes();
    clock.restart();
    while (model.canFetchMore())
        model.fetchMore();
    view.scrollToBottom();
    const bool end = watch.WaitFor([&] { return LastRowShown(view, rows); });
    const qint64 endMs = clock.elapsed();
    const double endMb = PeakMegabytes();
    clock.restart();
    model.setQuery(sortedSql, db);
    const bool sorted = watch.WaitFor([&] { return model.rowCount() > 0; });
    const qint64 sortMs = clock.elapsed();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(Seconds(shown, firstMs), Seconds(end, endMs))
        .arg(firstMb, 0, 'f', 0)
        .arg(endMb, 0, 'f', 0)
        .arg(Seconds(sorted, sortMs));
}

// psql's time to the first rows of the list's statement through a cursor, as the server's own client reads a long
// result: the declaring and the first fetch of as many rows as the list showed first, by psql's own timing.
QString PsqlFirstRows(const QString& folder, const QString& connect, const QString& rows)
{
    const QString said = Psql(connect, QStringLiteral("\\timing on\nBEGIN;\nDECLARE bench NO SCROLL CURSOR FOR %1;\n"
                                                      "FETCH %2 FROM bench;\nCOMMIT;\n")
                                           .arg(ReadFile(folder + QStringLiteral("/list.sql")), rows));
    QStringList times;
    for (const QString& line : said.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Time: ")))
            times << line.section(u' ', 1, 1);
    }
    // BEGIN, DECLARE, FETCH, COMMIT.
    if (times.size() != 4)
        throw std::runtime_error("psql did not time the cursor");
    return QString::number((times[1].toDouble() + times[2].toDouble()) / 1000.0, 'f', 3);
}

double Ratio(const QString& a, const QString& b)
{
    const double denominator = b.toDouble();
    return denominator > 0 ? a.toDouble() / denominator : 0;
}

// One figure over the rounds: its values and their min–median–max.
struct Figure
{
    std::vector<double> values;
    void Add(double value) { values.push_back(value); }
    double At(size_t k) const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[k == 0 ? 0 : k == 1 ? sorted.size() / 2 : sorted.size() - 1];
    }
    double Median() const { return At(1); }
    QString Spread(int decimals) const
    {
        return QStringLiteral("%1\u2013%2\u2013%3")
            .arg(At(0), 0, 'f', decimals)
            .arg(At(1), 0, 'f', decimals)
            .arg(At(2), 0, 'f', decimals);
    }
};

// The program's figures over the rounds, by the place in its note.
struct ProgramFigures
{
    Figure first, last, sort, firstMb, endMb;
    QString reachedRows, sortRows, firstRows;
    void Add(const QStringList& program)
    {
        first.Add(program[0].toDouble());
        last.Add(program[1].toDouble());
        sort.Add(program[2].toDouble());
        firstMb.Add(program[3].toDouble());
        endMb.Add(program[4].toDouble());
        reachedRows = program[5];
        sortRows = program[6];
        firstRows = program[7];
    }
};

QString Median(const Figure& figure, int decimals)
{
    return QString::number(figure.Median(), 'f', decimals);
}

void PrintProgram(const ProgramFigures& program)
{
    std::printf("  program: first %s s, last %s s (%s rows loaded), sort %s s (%s rows loaded); %s MB after the first "
                "rows, %s MB at the end\n",
                qPrintable(Median(program.first, 3)), qPrintable(Median(program.last, 3)),
                qPrintable(program.reachedRows), qPrintable(Median(program.sort, 3)), qPrintable(program.sortRows),
                qPrintable(Median(program.firstMb, 0)), qPrintable(Median(program.endMb, 0)));
    std::printf("    min\u2013median\u2013max of %zu rounds: first %s s, last %s s, sort %s s\n",
                program.first.values.size(), qPrintable(program.first.Spread(3)), qPrintable(program.last.Spread(3)),
                qPrintable(program.sort.Spread(3)));
}

// The program's list and the plain view in turn, each round in processes of their own.
void SqliteSizes(const std::vector<int>& sizes)
{
    std::printf("list on SQLite, the own node's list: seconds to the first rows painted, to the last row after "
                "Ctrl+End, to a sort's first rows painted; peak MB after the first rows and at the end. The plain "
                "view: Qt's QSqlQueryModel on the list's statement to its first rows, fetched to its end and its last "
                "row shown, then the list's sorted statement set on it to its first rows. Medians of %d rounds, "
                "the program and the plain view in turn; each ratio from the round's own pair\n",
                kRounds);
    for (const ListCase& list : kCases) {
        double firstMbAtSmallest = 0;
        for (int rows : sizes) {
            QTemporaryDir folder;
            const QString database = folder.filePath(QStringLiteral("bench.sqlite"));
            WriteSettings(folder.path(), SqliteConnectString(database));
            const QString prepared =
                InChild([&] { return Prepare(folder.path(), SqliteConnectString(database), list, rows); }).note;
            if (prepared != QStringLiteral("ok")) {
                std::printf("%s %d rows: %s\n", list.caption, rows, qPrintable(prepared));
                continue;
            }
            // The first use after the rows came in by SQL: the file has no statistics yet, and the program's close
            // gathers those of the tables the list read; the rounds run on the file as that use leaves it.
            const QStringList firstUse =
                InChild([&] { return ProgramList(folder.path(), list, rows); }).note.split(u' ');
            ProgramFigures program;
            Figure plainFirst, plainLast, plainFirstMb, plainEndMb, plainSort, first, last, sort;
            for (int round = 0; round < kRounds; ++round) {
                const QStringList ours =
                    InChild([&] { return ProgramList(folder.path(), list, rows); }).note.split(u' ');
                const QStringList plain =
                    InChild([&] { return PlainList(folder.path(), database, rows); }).note.split(u' ');
                if (ours.size() < 8 || plain.size() < 5) {
                    std::printf("%s %d rows: program %s | plain %s\n", list.caption, rows, qPrintable(ours.join(u' ')),
                                qPrintable(plain.join(u' ')));
                    break;
                }
                program.Add(ours);
                plainFirst.Add(plain[0].toDouble());
                plainLast.Add(plain[1].toDouble());
                plainFirstMb.Add(plain[2].toDouble());
                plainEndMb.Add(plain[3].toDouble());
                plainSort.Add(plain[4].toDouble());
                first.Add(Ratio(ours[0], plain[0]));
                last.Add(Ratio(ours[1], plain[1]));
                sort.Add(Ratio(ours[2], plain[4]));
            }
            if (first.values.size() < size_t(kRounds))
                continue;
            if (firstMbAtSmallest == 0)
                firstMbAtSmallest = program.firstMb.Median();
            std::printf("%s, %d rows\n", list.caption, rows);
            if (firstUse.size() >= 3)
                std::printf("  the first use, before any statistics: first %s s, last %s s, sort %s s\n",
                            qPrintable(firstUse[0]), qPrintable(firstUse[1]), qPrintable(firstUse[2]));
            PrintProgram(program);
            std::printf(
                "  QSqlQueryModel: first %s s, last %s s; %s MB, %s MB; the sorted statement on the model %s s\n",
                qPrintable(Median(plainFirst, 3)), qPrintable(Median(plainLast, 3)),
                qPrintable(Median(plainFirstMb, 0)), qPrintable(Median(plainEndMb, 0)),
                qPrintable(Median(plainSort, 3)));
            std::printf("    min\u2013median\u2013max of %d rounds: first %s s, last %s s, the sorted statement %s s\n",
                        kRounds, qPrintable(plainFirst.Spread(3)), qPrintable(plainLast.Spread(3)),
                        qPrintable(plainSort.Spread(3)));
            std::printf("  ratios: first %.2f (target 1.2), last %.2f (1.5), sort %.2f (1.5), memory of the first "
                        "rows against the smallest size %.2f (1.3)\n",
                        first.Median(), last.Median(), sort.Median(), program.firstMb.Median() / firstMbAtSmallest);
            std::printf("    min\u2013median\u2013max: first %s, last %s, sort %s\n", qPrintable(first.Spread(2)),
                        qPrintable(last.Spread(2)), qPrintable(sort.Spread(2)));
            std::fflush(stdout);
        }
    }
}

// The same lists on the server of the maintenance connect string, beside psql's first rows through a cursor, in turn.
void PgSizes(const std::vector<int>& sizes, const QString& maintenance)
{
    std::printf("list on PostgreSQL: the same, beside psql's time to the first rows through a cursor; medians of %d "
                "rounds in turn\n",
                kRounds);
    for (const ListCase& list : kCases) {
        for (int rows : sizes) {
            QTemporaryDir folder;
            const QString connect = PgDatabase(maintenance, QStringLiteral("bench_list"));
            WriteSettings(folder.path(), connect);
            const QString prepared = InChild([&] { return Prepare(folder.path(), connect, list, rows); }).note;
            if (prepared != QStringLiteral("ok")) {
                std::printf("%s %d rows: %s\n", list.caption, rows, qPrintable(prepared));
                continue;
            }
            ProgramFigures program;
            Figure psql, first;
            for (int round = 0; round < kRounds; ++round) {
                const QStringList ours =
                    InChild([&] { return ProgramList(folder.path(), list, rows); }).note.split(u' ');
                if (ours.size() < 8) {
                    std::printf("%s %d rows: program %s\n", list.caption, rows, qPrintable(ours.join(u' ')));
                    break;
                }
                const QString cursor = InChild([&] { return PsqlFirstRows(folder.path(), connect, ours[7]); }).note;
                program.Add(ours);
                psql.Add(cursor.toDouble());
                first.Add(Ratio(ours[0], cursor));
            }
            if (first.values.size() < size_t(kRounds))
                continue;
            std::printf("%s, %d rows\n", list.caption, rows);
            PrintProgram(program);
            std::printf("  psql through a cursor: the first %s rows %s s; ratio of the first rows %.2f (target 1.5)\n",
                        qPrintable(program.firstRows), qPrintable(Median(psql, 3)), first.Median());
            std::printf("    min\u2013median\u2013max: psql %s s, ratio %s\n", qPrintable(psql.Spread(3)),
                        qPrintable(first.Spread(2)));
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {100000, 1000000};
    PrintLoadAverage();
    SqliteSizes(sizes);
    const QString pg = qEnvironmentVariable("QELZYR_TEST_PG");
    if (pg.isEmpty())
        std::printf("list on PostgreSQL: QELZYR_TEST_PG gives no server, not measured\n");
    else
        PgSizes(sizes, pg);
    return 0;
}
