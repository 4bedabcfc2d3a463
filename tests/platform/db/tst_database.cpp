// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/database.h"
#include "platform/db/dbstatement.h"
#include "platform/db/dbtransaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

#include <sqlite3.h>

namespace {

// Returns the permission bits of path (mask 07777, so setuid, setgid and sticky bits count too)
// from stat(), or -1 when stat fails, so a missing file never matches an expected mode such as
// 0600.
int posixMode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Hashes the whole file with SHA-256; when the file cannot be opened for reading the result is an
// empty array, so two failed reads still compare equal.
QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Counts the rows of table t through a DbStatement; -1 means the query could not be prepared or
// gave no row, which keeps a failure apart from a real count of 0.
qint64 rowCount(Database& db)
{
    DbStatement st;
    if (!st.prepare(db, "SELECT count(*) FROM t").ok())
        return -1;
    bool row = false;
    if (!st.next(row).ok() || !row)
        return -1;
    return st.intField(0);
}

bool createTable(Database& db)
{
    return db.exec("CREATE TABLE t (UID INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)").ok();
}

// The placeholder is ?1 in SQL but is bound at index 0. A prepare failure is returned as is,
// otherwise the status of exec, so callers see a busy status from either step.
DbStatus insertName(Database& db, const QString& name)
{
    DbStatement st;
    DbStatus s = st.prepare(db, "INSERT INTO t (name) VALUES (?1)");
    if (!s.ok())
        return s;
    st.bind(0, name);
    return st.exec();
}

} // namespace

class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFileIsPrivateAndConfigured();
    void boundTextRoundTripsExactly();
    void abortedTransactionLeavesNothing();
    void lockHeldElsewhereFailsWithinBusyTimeout();
    void refusesWhatIsNotADatabase_data();
    void refusesWhatIsNotADatabase();
};

// Runs before each test function and removes the directory that holds the default database path,
// so every test starts with no database or WAL files.
void TstDatabase::init()
{
    QDir(QFileInfo(Database::defaultPath()).absolutePath()).removeRecursively();
}

void TstDatabase::newFileIsPrivateAndConfigured()
{
    const QString path = Database::defaultPath();
    // Pins the database location under XDG_DATA_HOME, which is the same directory init() removes.
    QCOMPARE(path, qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vesk/fmradio.db"));
    Database db;
    QVERIFY(db.open().ok());
    // 0600 lets only the owner read and write the database, and 0700 does the same for its
    // directory.
    QCOMPARE(posixMode(path), 0600);
    QCOMPARE(posixMode(QFileInfo(path).absolutePath()), 0700);
    // Only the database and its WAL companions; no creation leftovers.
    for (const QString& name : QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files))
        QVERIFY2(name.startsWith(QLatin1String("fmradio.db")) && !name.contains(QLatin1String(".new")),
                 qPrintable(name));

    DbStatement st;
    bool row = false;
    QVERIFY(st.prepare(db, "PRAGMA journal_mode").ok());
    QVERIFY(st.next(row).ok() && row);
    QCOMPARE(st.textField(0), QStringLiteral("wal"));
    QVERIFY(st.prepare(db, "PRAGMA synchronous").ok());
    QVERIFY(st.next(row).ok() && row);
    QCOMPARE(st.intField(0), 2); // FULL

    // The version is read back after close() and open(), so it must have been stored in the file
    // and not only kept on the connection.
    QVERIFY(db.setUserVersion(3).ok());
    db.close();
    QVERIFY(db.open().ok());
    int version = 0;
    QVERIFY(db.userVersion(version).ok());
    QCOMPARE(version, 3);
}

void TstDatabase::boundTextRoundTripsExactly()
{
    Database db;
    QVERIFY(db.open().ok());
    QVERIFY(createTable(db));
    // Each name targets one kind of mishandling: quotes, text that looks like SQL, printf and
    // parameter tokens (":1 ?2") that must stay literal, Cyrillic, CJK and emoji outside the BMP
    // (UTF-16 surrogate pairs), a null QString and a newline.
    const QStringList names = {QStringLiteral("it's"),
                               QStringLiteral("\"quoted\"); DROP TABLE t; --"),
                               QStringLiteral("back\\slash %d %s :1 ?2"),
                               QStringLiteral("Радио Мария"),
                               QStringLiteral("電台 📻🎶"),
                               QString(),
                               QStringLiteral("line\nbreak")};
    QList<qint64> uids;
    for (const QString& name : names) {
        QVERIFY(insertName(db, name).ok());
        // Records each new UID so the SELECT below can check that lastInsertUid() matches the
        // stored key.
        uids.append(db.lastInsertUid());
    }
    DbStatement st;
    QVERIFY(st.prepare(db, "SELECT UID, name FROM t ORDER BY UID").ok());
    for (int i = 0; i < names.size(); ++i) {
        bool row = false;
        QVERIFY(st.next(row).ok());
        QVERIFY(row);
        QCOMPARE(st.intField(0), uids.at(i));
        // A null QString goes in and is expected back as empty text.
        QCOMPARE(st.textField(1), names.at(i).isNull() ? QString(QLatin1String("")) : names.at(i));
    }
    // row starts true, so the check below proves that next() cleared it at the end of the results.
    bool row = true;
    QVERIFY(st.next(row).ok());
    QVERIFY(!row);
}

void TstDatabase::abortedTransactionLeavesNothing()
{
    Database db;
    QVERIFY(db.open().ok());
    QVERIFY(createTable(db));

    QVERIFY(db.begin().ok());
    QVERIFY(insertName(db, QStringLiteral("a")).ok());
    QVERIFY(insertName(db, QStringLiteral("b")).ok());
    QVERIFY(db.abort().ok());
    QCOMPARE(rowCount(db), 0);

    {
        // The DbTransaction leaves scope without commit(); the check below also makes sure the
        // connection is not left inside an open transaction.
        DbTransaction tx(db);
        QVERIFY(tx.begin(Database::TransactionMode::Immediate).ok());
        QVERIFY(insertName(db, QStringLiteral("c")).ok());
    } // not committed: rolled back
    QVERIFY(!db.inTransaction());
    QCOMPARE(rowCount(db), 0);

    {
        DbTransaction tx(db);
        QVERIFY(tx.begin().ok());
        QVERIFY(insertName(db, QStringLiteral("d")).ok());
        QVERIFY(tx.commit().ok());
    }
    // Reopening proves the committed row reached the file.
    db.close();
    QVERIFY(db.open().ok());
    QCOMPARE(rowCount(db), 1);
}

void TstDatabase::lockHeldElsewhereFailsWithinBusyTimeout()
{
    Database db;
    QVERIFY(db.open().ok());
    QVERIFY(createTable(db));

    // A second raw SQLite connection on the same file, outside Database, which holds the write
    // lock with an uncommitted row.
    sqlite3* other = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    // BEGIN EXCLUSIVE takes the write lock at once and keeps it until the ROLLBACK below.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO t (name) VALUES ('other');", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);

    QElapsedTimer timer;
    timer.start();
    const DbStatus st = insertName(db, QStringLiteral("mine"));
    const qint64 waited = timer.elapsed();
    QVERIFY(!st.ok());
    QVERIFY2(st.isBusy(), qPrintable(st.message()));
    // The insert must wait roughly the busy timeout and then give up. For example, a timeout of
    // 2000 ms accepts waits from 1000 to 3499 ms.
    QVERIFY2(waited >= Database::BusyTimeoutMs / 2 && waited < Database::BusyTimeoutMs + 1500,
             qPrintable(QString::number(waited)));
    // Reading still works under the writer's lock, and sees nothing of it.
    QCOMPARE(rowCount(db), 0);

    // Once the other connection rolls back and closes, the same insert succeeds, so the failed
    // attempt left nothing on this connection.
    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    QVERIFY(insertName(db, QStringLiteral("mine")).ok());
    QCOMPARE(rowCount(db), 1);
}

void TstDatabase::refusesWhatIsNotADatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("random bytes") << QStringLiteral("random");
    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("truncated database") << QStringLiteral("truncated");
    QTest::newRow("directory") << QStringLiteral("directory");
}

// Each row puts a different non-database object at the default path and records its digest.
// Opening must then fail, leave the connection closed, and leave the object exactly as it was.
void TstDatabase::refusesWhatIsNotADatabase()
{
    QFETCH(QString, kind);
    const QString path = Database::defaultPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("directory")) {
        // The directory is created at the database path itself, not next to it.
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("truncated")) {
        {
            Database db;
            QVERIFY(db.open().ok());
            QVERIFY(createTable(db));
            QVERIFY(db.begin().ok());
            // 400 rows in one transaction grow the file past four 4096-byte pages. The size check
            // below confirms they reached the main file, so halving it cuts away pages that hold
            // data.
            for (int i = 0; i < 400; ++i)
                QVERIFY(insertName(db, QStringLiteral("station name number %1").arg(i)).ok());
            QVERIFY(db.commit().ok());
        }
        QFile f(path);
        QVERIFY(f.size() > 4 * 4096);
        QVERIFY(f.resize(f.size() / 2));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is truncated on open, so the "empty" kind writes nothing. The seeded generator
        // makes the "random" bytes the same on every run. The file closes at the end of the block,
        // before it is hashed.
        if (kind == QLatin1String("random")) {
            QByteArray bytes(8192, '\0');
            QRandomGenerator gen(42);
            for (char& c : bytes)
                c = char(gen.bounded(256));
            f.write(bytes);
        }
    }
    const QByteArray before = fileDigest(path);

    QElapsedTimer timer;
    timer.start();
    Database db;
    const DbStatus st = db.open();
    QVERIFY(!st.ok());
    QVERIFY(!db.isOpen());
    QVERIFY(!st.message().isEmpty());
    // Refusing the file must not lead to waiting for a lock, so opening is bounded by the busy
    // timeout plus a 1 s margin.
    QVERIFY(timer.elapsed() < Database::BusyTimeoutMs + 1000);
    // Open must not repair, truncate or replace what it refused.
    QCOMPARE(fileDigest(path), before);
    if (kind == QLatin1String("directory"))
        QVERIFY(QFileInfo(path).isDir());
    // A write on the refused connection fails cleanly as well.
    QVERIFY(!db.exec("CREATE TABLE x (a)").ok());
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
