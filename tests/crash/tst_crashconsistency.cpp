// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process that edits the station store at random moments and checks
// that what it reported done survived and nothing else is half there.
//
// The child (this program with --child SEED) loads the store and edits it
// without pause: store, rename, band rename, clear, Clear All and a volume
// change saved with the band states. Before each operation it writes a line
// "B <op> <args>" to standard output, and after it returns "A" (done and
// changed), "N" (done, nothing to change) or "F" (refused). Each line is one
// write(2) into the pipe, so everything the child acknowledged is in the
// pipe before SIGKILL can land.
//
// The parent keeps a model of the stored state, applies every acknowledged
// operation to it, and after each kill requires the files to hold the model,
// or the model with the one operation in flight applied whole. The database
// must pass PRAGMA integrity_check and the settings file must parse.
//
// FMRADIO_CRASH_ROUNDS sets the number of rounds (default 300).
#include "platform/config/inifile.h"
#include "store/fmradio_datamanager.h"
#include "tests/store/storefixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Bands = 3;
constexpr int Slots = 9;

QString hexName(const QString& name)
{
    return name.isNull() ? QStringLiteral("-") : QString::fromLatin1(name.toUtf8().toHex());
}

QString unhexName(const QString& hex)
{
    return hex == QLatin1String("-") ? QString() : QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}

// Names with the characters that break hand-made SQL or text files.
QString randomName(QRandomGenerator& rng)
{
    static const QStringList parts{QStringLiteral("Radio"),     QStringLiteral("'; DROP TABLE x;--"),
                                   QStringLiteral("Ünïcødé ✓"), QStringLiteral("a\"b"),
                                   QStringLiteral("tab\there"), QStringLiteral("%s%n")};
    return parts[int(rng.bounded(parts.size()))] + QString::number(rng.bounded(100000));
}

void say(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // One write per line: a line is in the pipe whole or not at all.
    if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        ::_exit(3);
}

int runChild(quint32 seed)
{
    QRandomGenerator rng(seed);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    store->load();
    if (!store->databaseReady)
        return 2;
    say(QStringLiteral("ready"));
    for (;;) {
        const int band = int(rng.bounded(Bands));
        const int slot = int(rng.bounded(Slots));
        const int kind = int(rng.bounded(100));
        bool done = false;
        bool changed = true;
        if (kind < 35) {
            const int kHz = 87500 + 100 * int(rng.bounded(206));
            say(QStringLiteral("B store %1 %2 %3").arg(band).arg(slot).arg(kHz));
            QString name;
            done = store->storePreset(slot, kHz, name, band);
        } else if (kind < 55) {
            QString name = randomName(rng);
            say(QStringLiteral("B rename %1 %2 %3").arg(band).arg(slot).arg(hexName(name)));
            done = store->storePreset(slot, 0, name, band);
        } else if (kind < 65) {
            const QString name = randomName(rng);
            say(QStringLiteral("B band %1 %2").arg(band).arg(hexName(name)));
            done = store->renameBand(name, changed, band);
        } else if (kind < 85) {
            say(QStringLiteral("B clear %1 %2").arg(band).arg(slot));
            done = store->clearPreset(slot, band);
        } else if (kind < 92) {
            say(QStringLiteral("B clearall %1").arg(band));
            done = store->clearAllPresets(band);
        } else {
            const int volume = int(rng.bounded(8));
            say(QStringLiteral("B volume %1").arg(volume));
            store->setVolume(volume);
            done = store->saveBands();
        }
        say(!done ? QStringLiteral("F") : changed ? QStringLiteral("A") : QStringLiteral("N"));
    }
}

struct Preset
{
    int freq = 0;
    QString name;
    bool operator==(const Preset& o) const { return freq == o.freq && name == o.name; }
};

// What the files must hold: presets by channel, band names in UID order and
// the saved volume.
struct State
{
    QMap<int, Preset> presets;
    QStringList bandNames;
    int volume = -1;
    bool operator==(const State& o) const
    {
        return presets == o.presets && bandNames == o.bandNames && volume == o.volume;
    }
    QString describe() const
    {
        QStringList parts;
        for (auto it = presets.begin(); it != presets.end(); ++it)
            parts << QStringLiteral("%1:%2:%3").arg(it.key()).arg(it->freq).arg(it->name);
        return QStringLiteral("presets [%1] bands [%2] volume %3")
            .arg(parts.join(QLatin1Char(' ')), bandNames.join(QLatin1Char('|')))
            .arg(volume);
    }
};

// `op` applied to `state`, as the store applies it when it returns true.
State applied(State state, const QStringList& op)
{
    const QString kind = op.value(1);
    const int band = op.value(2).toInt();
    const int channel = band * 10 + op.value(3).toInt();
    if (kind == QLatin1String("store")) {
        // A new preset has an empty name; one stored over keeps its name
        // only while it stays on its station.
        Preset& p = state.presets[channel];
        const int freq = op.value(4).toInt();
        if (p.freq != freq)
            p.name.clear();
        p.freq = freq;
    } else if (kind == QLatin1String("rename")) {
        state.presets[channel].name = unhexName(op.value(4));
    } else if (kind == QLatin1String("band")) {
        state.bandNames[band] = unhexName(op.value(3));
    } else if (kind == QLatin1String("clear")) {
        state.presets.remove(channel);
    } else if (kind == QLatin1String("clearall")) {
        for (int slot = 0; slot < Slots; ++slot)
            state.presets.remove(band * 10 + slot);
    } else if (kind == QLatin1String("volume")) {
        state.volume = op.value(2).toInt();
    }
    return state;
}

} // namespace

class TestCrashConsistency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtRandom();

private:
    // The state in the files; fails the test when they are damaged.
    bool readState(State& state, QString& problem);
    bool runRound(quint32 seed, State& model, int& acknowledged);
};

void TestCrashConsistency::initTestCase()
{
    storefixture::resetAll();
    // The database and its bands are made once here, so a kill during the
    // child's first load cannot be mistaken for lost bands.
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->databaseReady);
    storefixture::quitStore();
}

bool TestCrashConsistency::readState(State& state, QString& problem)
{
    state = State();
    const QList<QStringList> check = storefixture::rows("PRAGMA integrity_check");
    if (check != QList<QStringList>{{QStringLiteral("ok")}}) {
        problem = QStringLiteral("integrity_check: %1")
                      .arg(check.isEmpty() ? QStringLiteral("no answer") : check.first().join(' '));
        return false;
    }
    for (const QStringList& row :
         storefixture::rows("SELECT channel, freq, hex(name) FROM fmradio_table_4 ORDER BY channel")) {
        const int channel = row.value(0).toInt();
        if (state.presets.contains(channel)) {
            problem = QStringLiteral("two presets on channel %1").arg(channel);
            return false;
        }
        state.presets.insert(channel, {row.value(1).toInt(), unhexName(row.value(2).toLower())});
    }
    for (const QStringList& row :
         storefixture::rows("SELECT hex(name) FROM FMRADIO_BAND_TABLE_9 ORDER BY UID"))
        state.bandNames << unhexName(row.value(0).toLower());

    // The settings file is replaced whole or not at all: every line of it
    // must be a group header or an entry, and the volume a number.
    QFile settings(storefixture::settingsPath());
    if (settings.exists()) {
        if (!settings.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("settings file unreadable");
            return false;
        }
        const QByteArray text = settings.readAll();
        for (const QByteArray& line : text.split('\n')) {
            if (!line.isEmpty() && !(line.startsWith('[') && line.endsWith(']')) && line.indexOf('=') <= 0) {
                problem = QStringLiteral("settings line does not parse: ") + QString::fromUtf8(line);
                return false;
            }
        }
        if (!text.endsWith('\n')) {
            problem = QStringLiteral("settings file cut short");
            return false;
        }
        IniFile ini;
        ini.parse(text);
        bool ok = false;
        state.volume = ini.value(QStringLiteral("SETTINGS"), QStringLiteral("Volume")).toInt(&ok);
        if (!ok) {
            problem = QStringLiteral("settings without a volume");
            return false;
        }
    }
    return true;
}

bool TestCrashConsistency::runRound(quint32 seed, State& model, int& acknowledged)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(seed)});
    if (!child.waitForStarted(30000)) {
        qWarning() << "child did not start";
        return false;
    }
    // Kill it at a random moment after it has loaded the store: most kills
    // land inside a write, since the child does nothing else.
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains("ready\n") && clock.elapsed() < 60000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    if (!out.contains("ready\n")) {
        qWarning() << "child did not get ready:" << out;
        return false;
    }
    ::usleep(useconds_t(QRandomGenerator::global()->bounded(40000)));
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(30000);
    out += child.readAllStandardOutput();

    QStringList inFlight;
    for (const QByteArray& rawLine : out.split('\n')) {
        const QStringList line = QString::fromUtf8(rawLine).split(QLatin1Char(' '));
        if (line.first() == QLatin1String("B")) {
            inFlight = line;
        } else if (line.first() == QLatin1String("A")) {
            model = applied(model, inFlight);
            ++acknowledged;
            inFlight.clear();
        } else if (line.first() == QLatin1String("N") || line.first() == QLatin1String("F")) {
            inFlight.clear();
        }
    }

    State found;
    QString problem;
    if (!readState(found, problem)) {
        qWarning().noquote() << "round with seed" << seed << "left damaged files:" << problem;
        return false;
    }
    if (found == model)
        return true;
    if (!inFlight.isEmpty()) {
        const State after = applied(model, inFlight);
        if (found == after) {
            model = after;
            return true;
        }
    }
    qWarning().noquote() << "round with seed" << seed << "in flight:" << inFlight.join(' ')
                         << "\n expected:" << model.describe() << "\n found:   " << found.describe();
    return false;
}

void TestCrashConsistency::killedAtRandom()
{
    const int rounds = qEnvironmentVariableIsSet("FMRADIO_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("FMRADIO_CRASH_ROUNDS")
                           : 300;
    State model;
    QString problem;
    QVERIFY2(readState(model, problem), qPrintable(problem));
    QCOMPARE(model.bandNames.size(), Bands);

    int acknowledged = 0;
    const quint32 firstSeed = QRandomGenerator::global()->generate();
    for (int round = 0; round < rounds; ++round) {
        QVERIFY2(runRound(firstSeed + quint32(round), model, acknowledged),
                 qPrintable(QStringLiteral("round %1 of %2").arg(round + 1).arg(rounds)));
        if ((round + 1) % 1000 == 0)
            qInfo("%d rounds survived so far", round + 1);
    }
    qInfo("%d rounds survived, %d acknowledged operations checked", rounds, acknowledged);
    // Edits must actually have happened for the rounds to prove anything.
    QVERIFY(acknowledged > rounds);

    // The radio itself loads what is left.
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->databaseReady);
    storefixture::quitStore();
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(quint32(QByteArray(argv[2]).toUInt()));
    QCoreApplication app(argc, argv);
    TestCrashConsistency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashconsistency.moc"
