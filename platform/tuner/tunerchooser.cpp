// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/tunerchooser.h"

#include "platform/tuner/radio.h"
#include "platform/tuner/sdr/rtlsdrsource.h"
#include "platform/tuner/sdr/sdrchoice.h"
#include "platform/tuner/sdr/sdrtuner.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/tunerlog.h"
#include "platform/tuner/tunertext.h"
#include "platform/tuner/v4l2/v4l2device.h"
#include "platform/tuner/v4l2/v4l2tuner.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <memory>

namespace {

// The value follows this prefix; Option.chopped(1) gives "--tuner", the form whose value is the
// next argument.
const QString Option = QStringLiteral("--tuner=");
// Every accepted form, quoted in the unknown-tuner message so that one line tells the user what to
// write.
const char* const Choices = "auto, simulated, v4l2, v4l2:DEVICE, rtlsdr, rtlsdr:INDEX, rtltcp:HOST:PORT, "
                            "iq:FILE,rate=RATE,centre=FREQUENCY or list";

// One line saying why the receiver `choice` names cannot be used.
QString cannotUse(const QString& choice, const QString& why)
{
    return tunerText("FMT_RID_TUNER_1_2", "tuner %1: %2").arg(choice, why);
}

// Names the rejected value and lists every form in Choices; choose() and wellFormed() both end
// with it for a value nothing else matched.
QString unknownTuner(const QString& choice)
{
    return tunerText("FMT_RID_TUNER_UNKNOWN_1_USE_2", "unknown tuner '%1' (use %2)")
        .arg(choice, QLatin1String(Choices));
}

// Tuners made for a device stay for the life of the process.
V4l2Tuner* v4l2TunerFor(const QString& path)
{
    // Keyed by device path, so asking for the same path again returns the same tuner object rather
    // than opening a second one; the unique_ptrs keep every tuner until the process exits.
    static std::map<QString, std::unique_ptr<V4l2Tuner>> tuners;
    // operator[] adds an empty pointer for a path not seen before, which the next line fills.
    std::unique_ptr<V4l2Tuner>& t = tuners[path];
    if (!t)
        t = std::make_unique<V4l2Tuner>(path);
    return t.get();
}

// The software receiver for a --tuner= value SdrChoice::names() accepts, made once per value;
// nullptr with `error` set when its source cannot be opened.
SdrTuner* sdrTunerFor(const QString& choice, QString* error)
{
    // Keyed by the whole --tuner= value, so "rtlsdr:0" and "rtlsdr:1" get separate receivers.
    static std::map<QString, std::unique_ptr<SdrTuner>> tuners;
    std::unique_ptr<SdrTuner>& t = tuners[choice];
    // When create() fails, the entry stays empty and nullptr is returned, so a later call with the
    // same value tries to open the source again.
    if (!t)
        t = SdrTuner::create(choice, error);
    return t.get();
}

void writeLine(FILE* to, const QString& line)
{
    // The newline is added before conversion so the line goes out in one fputs; the flush makes it
    // appear at once, even when the stream is buffered.
    std::fputs(qPrintable(line + QLatin1Char('\n')), to);
    std::fflush(to);
}

void install(TunerBackend* backend, const QString& description)
{
    // Every installed back-end is announced on standard error, before the radio starts using it.
    writeLine(stderr, QStringLiteral("fmradio: tuner: ") + description);
    radio_use_backend(backend);
}

} // namespace

// Scans every argument up to "--". For example, ["--tuner=v4l2", "--tuner", "simulated"] gives
// "simulated", and a bare "--tuner" as the last argument, with no value after it, is ignored.
QString TunerChooser::choiceFrom(const QStringList& arguments)
{
    QString choice;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        // The last one given counts, as --tuner=VALUE or --tuner VALUE.
        if (a.startsWith(Option))
            choice = a.mid(Option.size());
        else if (a == Option.chopped(1) && i + 1 < arguments.size())
            choice = arguments.at(++i);
    }
    // A null choice, as when no --tuner argument was seen, falls back to the environment variable.
    if (choice.isNull())
        choice = qEnvironmentVariable("FMRADIO_TUNER");
    // An empty value from both the arguments and the environment becomes "auto".
    return choice.isEmpty() ? QStringLiteral("auto") : choice;
}

namespace {
// The radio device nodes in `folder`, radio2 before radio10. The names are
// read and matched by hand before anything is asked of the files (a folder
// like /dev holds hundreds): a name filter would be matched through a
// regular expression compiled for the listing, and its library's pages
// mapped for it at every start.
QStringList radioNodes(const QString& folder)
{
    QStringList names;
    // A folder that cannot be opened, or does not exist, gives an empty list.
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        // The prefix test also accepts an entry named just "radio". Entries the listing already
        // marks as folders are skipped without a stat.
        if (std::strncmp(entry->d_name, "radio", 5) != 0 || entry->d_type == DT_DIR)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        // Folders are left out. Where the listing gives no type, or for a
        // link, the file itself is asked.
        if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK) {
            names.append(name);
        } else if (!QFileInfo(folder + QLatin1Char('/') + name).isDir()) {
            names.append(name);
        }
    }
    closedir(dir);
    // Numeric collation compares the digits as numbers, so radio2 sorts before radio10; plain
    // string order would put radio10 first.
    if (names.size() > 1) {
        QCollator numeric;
        numeric.setNumericMode(true);
        std::sort(names.begin(), names.end(), numeric);
    }
    return names;
}
} // namespace

QStringList TunerChooser::receivers(const QString& folder)
{
    // Lists every receiver; choose() uses receiversIn() with firstOnly so that it stops at the
    // first.
    return receiversIn(folder, false);
}

QStringList TunerChooser::receiversIn(const QString& folder, bool firstOnly)
{
    QStringList found;
    for (const QString& name : radioNodes(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        V4l2Device device;
        // Nodes that do not open are left out, so a busy receiver is not listed here;
        // firstUnusable() is the one that finds those.
        if (device.open(path, true, nullptr)) {
            // For example, "v4l2:/dev/radio0<TAB>" followed by the card name; choose() and list()
            // both depend on the tab separating the two parts.
            found.append(QStringLiteral("v4l2:") + path + QLatin1Char('\t') + device.cardName());
            if (firstOnly)
                break;
        }
    }
    return found;
}

namespace {
QString s_fallbackDevice;
int s_fallbackError = 0;
} // namespace

// Walks the same sorted nodes as receiversIn() but skips those that open. Only EBUSY, EACCES and
// EPERM count; any other failure is passed over. When it returns false, `path` and `error` are
// left untouched.
bool TunerChooser::firstUnusable(const QString& folder, QString* path, int* error)
{
    for (const QString& name : radioNodes(folder)) {
        V4l2Device device;
        if (device.open(folder + QLatin1Char('/') + name, true, nullptr))
            continue;
        const int e = device.error();
        if (e == EBUSY || e == EACCES || e == EPERM) {
            *path = folder + QLatin1Char('/') + name;
            *error = e;
            return true;
        }
    }
    return false;
}

QString TunerChooser::fallbackDevice()
{
    // Set only by choose("auto") when it falls back to the simulated tuner over an unusable
    // receiver; empty until then.
    return s_fallbackDevice;
}

int TunerChooser::fallbackError()
{
    // 0 until that same fallback records the errno, for example EBUSY.
    return s_fallbackError;
}

QStringList TunerChooser::dongles()
{
    QStringList found;
    for (const QString& line : RtlSdrSource::list()) {
        // "INDEX: NAME"
        const int colon = line.indexOf(QLatin1String(": "));
        // Keeps the index before the colon and the name after ": ", so "0: NAME" becomes
        // "rtlsdr:0<TAB>NAME".
        found.append(QStringLiteral("rtlsdr:") + line.left(colon) + QLatin1Char('\t') + line.mid(colon + 2));
    }
    return found;
}

TunerBackend* TunerChooser::choose(const QString& choice, QString* description, QString* error)
{
    // Gives the device path of the first receiver in /dev: "v4l2:/dev/radio0<TAB>card" is cut at
    // the tab, and mid(5) drops "v4l2:", leaving "/dev/radio0". Gives an empty string when there
    // is no receiver.
    auto firstReceiver = [] {
        const QStringList found = receiversIn(QStringLiteral("/dev"), true);
        return found.isEmpty() ? QString() : found.first().section(QLatin1Char('\t'), 0, 0).mid(5);
    };
    if (choice == QLatin1String("simulated")) {
        *description = QStringLiteral("simulated");
        return &SimulatedTuner::instance();
    }
    // "auto" tries a V4L2 receiver first, then dongle 0, and ends on the simulated tuner; it never
    // returns nullptr.
    if (choice == QLatin1String("auto")) {
        const QString path = firstReceiver();
        if (!path.isEmpty()) {
            *description = QStringLiteral("v4l2:") + path;
            return v4l2TunerFor(path);
        }
        // The first dongle is all the choice needs: its name is not asked for.
        if (RtlSdrSource::count() > 0) {
            const QString dongle = QStringLiteral("rtlsdr:0");
            QString why;
            // A dongle that is counted but cannot be opened is only logged, and the search goes on
            // to the fallbacks below instead of failing.
            if (TunerBackend* sdr = sdrTunerFor(dongle, &why)) {
                *description = dongle;
                return sdr;
            }
            qCWarning(lcTuner).noquote() << "tuner" << dongle << ":" << why;
        }
        // A receiver that is there but busy or not permitted is named,
        // never replaced silently.
        QString unusable;
        int error = 0;
        // Only this branch sets the fallback state that fallbackDevice() and fallbackError()
        // report.
        if (firstUnusable(QStringLiteral("/dev"), &unusable, &error)) {
            s_fallbackDevice = QStringLiteral("v4l2:") + unusable;
            s_fallbackError = error;
            *description = QStringLiteral("simulated (%1 cannot be used: %2)")
                               .arg(s_fallbackDevice, QString::fromLocal8Bit(std::strerror(error)).toLower());
            return &SimulatedTuner::instance();
        }
        *description = QStringLiteral("simulated (no FM receiver found)");
        return &SimulatedTuner::instance();
    }
    // Unlike "auto", an explicit "v4l2" with no receiver fails instead of using the simulated
    // tuner.
    if (choice == QLatin1String("v4l2")) {
        const QString path = firstReceiver();
        if (path.isEmpty()) {
            *error =
                cannotUse(choice, tunerText("TXT_RID_TUNER_NO_V4L2_RECEIVER", "no V4L2 FM receiver found"));
            return nullptr;
        }
        *description = QStringLiteral("v4l2:") + path;
        return v4l2TunerFor(path);
    }
    // The length test makes a bare "v4l2:" fall through; SdrChoice then decides on it, and it is
    // otherwise reported as unknown.
    if (choice.startsWith(QLatin1String("v4l2:")) && choice.size() > 5) {
        const QString path = choice.mid(5);
        V4l2Device device;
        QString why;
        // A receiver another program holds is still the one asked for: the
        // radio then reports its audio as held.
        if (!device.open(path, true, &why) && device.error() != EBUSY) {
            *error = cannotUse(choice, why);
            return nullptr;
        }
        *description = choice;
        return v4l2TunerFor(path);
    }
    // SdrChoice decides whether the value is an rtlsdr, rtltcp or iq form; opening it can still
    // fail, and its reason is reported.
    if (SdrChoice::names(choice)) {
        QString why;
        TunerBackend* sdr = sdrTunerFor(choice, &why);
        if (!sdr) {
            *error = cannotUse(choice, why);
            return nullptr;
        }
        *description = choice;
        return sdr;
    }
    *error = unknownTuner(choice);
    return nullptr;
}

void TunerChooser::list()
{
    // Receivers are listed before dongles, and the simulated tuner comes last whatever was found.
    const QStringList found = receivers() + dongles();
    for (const QString& line : found)
        writeLine(stdout, line);
    writeLine(stdout,
              QStringLiteral("simulated\t") + tunerText("TXT_RID_TUNER_SIMULATED", "the simulated tuner"));
    // The none-found note goes to standard error, so standard output holds only the usable
    // choices.
    if (found.isEmpty())
        writeLine(stderr, QStringLiteral("fmradio: ") + tunerText("TXT_RID_TUNER_NONE_FOUND",
                                                                  "no FM receiver or RTL-SDR dongle found"));
}

// Checks a value without making a back-end: "auto" and "v4l2" are accepted without looking for a
// device, a named V4L2 device is opened to test it, and an SDR value is only parsed, its source
// not opened.
bool TunerChooser::wellFormed(const QString& choice, QString* error)
{
    if (choice == QLatin1String("auto") || choice == QLatin1String("simulated") ||
        choice == QLatin1String("v4l2") || choice == QLatin1String("list"))
        return true;
    if (choice.startsWith(QLatin1String("v4l2:")) && choice.size() > 5) {
        V4l2Device device;
        QString why;
        if (!device.open(choice.mid(5), true, &why) && device.error() != EBUSY) {
            *error = cannotUse(choice, why);
            return false;
        }
        return true;
    }
    if (SdrChoice::names(choice)) {
        SdrChoice parsed;
        QString why;
        if (!SdrChoice::parse(choice, &parsed, &why)) {
            *error = cannotUse(choice, why);
            return false;
        }
        return true;
    }
    *error = unknownTuner(choice);
    return false;
}

int TunerChooser::answerEarly(const QString& choice)
{
    // "list" is answered here and ends the program with status 0.
    if (choice == QLatin1String("list")) {
        list();
        return 0;
    }
    QString error;
    if (!wellFormed(choice, &error)) {
        writeLine(stderr, QStringLiteral("fmradio: ") + error);
        return 2;
    }
    return -1;
}

// Unlike answerEarly(), this actually builds the back-end; a named one that cannot be used ends
// the program with status 2 rather than falling back.
int TunerChooser::apply(const QStringList& arguments)
{
    const QString choice = choiceFrom(arguments);
    if (choice == QLatin1String("list")) {
        list();
        return 0;
    }
    QString description;
    QString error;
    TunerBackend* backend = choose(choice, &description, &error);
    if (!backend) {
        writeLine(stderr, QStringLiteral("fmradio: ") + error);
        return 2;
    }
    install(backend, description);
    return -1;
}

void TunerChooser::applyDefault()
{
    // With no arguments, only FMRADIO_TUNER is read. "list" cannot be acted on here, so it is
    // treated as "auto".
    QString choice = choiceFrom({});
    if (choice == QLatin1String("list"))
        choice = QStringLiteral("auto");
    QString description;
    QString error;
    TunerBackend* backend = choose(choice, &description, &error);
    // Any failure falls back to the simulated tuner with a warning, so a back-end is always
    // installed.
    if (!backend) {
        qCWarning(lcTuner).noquote() << error << "- using the simulated tuner";
        backend = &SimulatedTuner::instance();
        description = QStringLiteral("simulated");
    }
    install(backend, description);
}
