// SPDX-License-Identifier: GPL-3.0-or-later
// The installed radio: `cmake --install` into a temporary prefix gives the
// programs, a valid desktop entry and AppStream file, the icons and the
// manual pages, and the installed program runs; the Debian package holds the
// same files, names its dependencies and passes lintian without an error
// or a warning.
#include "desktop/mprisservice.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one command. `status` stays -1 when the command did not end normally, and `out` and
// `err` are decoded as UTF-8.
struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Runs a command to its end, waiting 120 s by default. A command that runs too long is killed and
// reported with status -1 and "did not end" as its error text, which the failure messages then
// show.
Result run(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    Result r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits after the kill so that the process has ended before `p` is destroyed.
        p.waitForFinished();
        r.err = "did not end";
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Both file names derive from MprisService::desktopEntry(), so the installed entry carries the
// same name that the player reports to the desktop.
const QString DesktopFile = "share/applications/" + MprisService::desktopEntry() + ".desktop";
const QString MetainfoFile = "share/metainfo/" + MprisService::desktopEntry() + ".metainfo.xml";

// Every file a desktop installation has, relative to the prefix.
QStringList installedFiles()
{
    return {"bin/fmradio",
            "bin/fmradio-qcop",
            "bin/fmradio-rds",
            DesktopFile,
            MetainfoFile,
            "share/icons/hicolor/scalable/apps/org.vesk.fmradio.svg",
            "share/icons/hicolor/16x16/apps/org.vesk.fmradio.png",
            "share/icons/hicolor/48x48/apps/org.vesk.fmradio.png",
            "share/icons/hicolor/256x256/apps/org.vesk.fmradio.png",
            "share/man/man1/fmradio.1.gz",
            "share/man/man1/fmradio-qcop.1.gz",
            "share/man/man1/fmradio-rds.1.gz",
            "share/doc/fmradio/copyright",
            "share/doc/fmradio/changelog.gz"};
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void installsTheFiles();
    void partialBuildNamesWhatIsMissing();
    void desktopFilesAreValid();
    void desktopEntryNamesWhatIsInstalled();
    void installedProgramRuns();
    void manualPagesRender();
    void debianPackage();

private:
    // Install prefix shared by every test slot. initTestCase fills it before any other slot runs,
    // and it is removed when the test object is destroyed.
    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // FMRADIO_BINARY_DIR is the build tree given at compile time. Every later check depends on
    // this install succeeding.
    const Result r = run("cmake", {"--install", FMRADIO_BINARY_DIR, "--prefix", m_prefix.path()});
    QVERIFY2(r.status == 0, qPrintable(r.err));
}

void TestInstall::installsTheFiles()
{
    for (const QString& file : installedFiles())
        QVERIFY2(QFileInfo::exists(m_prefix.filePath(file)), qPrintable(file));
    QVERIFY(QFileInfo(m_prefix.filePath("bin/fmradio")).isExecutable());
}

void TestInstall::partialBuildNamesWhatIsMissing()
{
    // The check an install runs first, on a build that lacks two files.
    const QString build = FMRADIO_BINARY_DIR;
    // Only the first path is built. The other two lie under directories that the build does not
    // have.
    const QStringList files{build + "/fmradio", build + "/tools/absent/fmradio-absent",
                            build + "/data/absent.1.gz"};
    // Runs the install check in CMake's script mode. The file list is a CMake list separated by
    // ';'. The missing files must be named relative to the build directory, in the order given,
    // and the message must name the target that builds them.
    Result r = run("cmake", {"-DFMRADIO_INSTALLED=" + files.join(';'), "-DFMRADIO_BUILD_DIR=" + build, "-P",
                             QString(FMRADIO_SOURCE_DIR) + "/cmake/installcheck.cmake"});
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains("not built yet: tools/absent/fmradio-absent, data/absent.1.gz\n"),
             qPrintable(r.err));
    QVERIFY2(r.err.contains("--target fmradio_installed"), qPrintable(r.err));
    // With only the built program listed, the same check passes.
    r = run("cmake", {"-DFMRADIO_INSTALLED=" + files.first(), "-DFMRADIO_BUILD_DIR=" + build, "-P",
                      QString(FMRADIO_SOURCE_DIR) + "/cmake/installcheck.cmake"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
}

void TestInstall::desktopFilesAreValid()
{
    Result r = run("desktop-file-validate", {m_prefix.filePath(DesktopFile)});
    // desktop-file-validate reports problems on standard output, so that output must also be
    // empty. Even a mere hint fails the test.
    QVERIFY2(r.status == 0 && r.out.trimmed().isEmpty(), qPrintable(r.out + r.err));
    // --no-net keeps the AppStream check from reaching the network.
    r = run("appstreamcli", {"validate", "--no-net", m_prefix.filePath(MetainfoFile)});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
}

void TestInstall::desktopEntryNamesWhatIsInstalled()
{
    // The launcher starts the installed program and finds the icon; the
    // media controls find the entry by the name the player gives.
    QSettings entry(m_prefix.filePath(DesktopFile), QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    // The first word of Exec is looked for under bin/ of the prefix. Only a bare program name
    // passes: an absolute path would not be found there.
    QVERIFY(QFileInfo::exists(m_prefix.filePath("bin/" + entry.value("Exec").toString().section(' ', 0, 0))));
    const QString icon = entry.value("Icon").toString();
    // The Icon key must name the scalable icon that was installed.
    QVERIFY(QFileInfo::exists(m_prefix.filePath("share/icons/hicolor/scalable/apps/" + icon + ".svg")));
    QFile metainfo(m_prefix.filePath(MetainfoFile));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    QVERIFY(xml.contains("<id>" + MprisService::desktopEntry().toUtf8() + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + MprisService::desktopEntry().toUtf8() +
                         ".desktop<"));
    QVERIFY(xml.contains("<project_license>GPL-3.0-or-later</project_license>"));
    // A screenshot is named only by an address that really holds one.
    QVERIFY(!xml.contains("example.org"));
}

void TestInstall::installedProgramRuns()
{
    // Each installed program must start from the prefix and give its usual answer.
    Result r = run(m_prefix.filePath("bin/fmradio"), {"--version"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith("fmradio "), qPrintable(r.out));
    r = run(m_prefix.filePath("bin/fmradio-qcop"), {});
    QCOMPARE(r.status, 2); // usage
    r = run(m_prefix.filePath("bin/fmradio-rds"), {"--help"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith("usage: fmradio-rds"), qPrintable(r.out));
}

void TestInstall::manualPagesRender()
{
    for (const QString& page : {"fmradio.1.gz", "fmradio-qcop.1.gz", "fmradio-rds.1.gz"}) {
        // -l reads the page from the file given. --warnings makes the formatter report warnings on
        // standard error, so that stream must be empty.
        const Result r =
            run("man", {"--warnings", "-l", "-Tutf8", m_prefix.filePath("share/man/man1/" + page)});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.trimmed().isEmpty(), qPrintable(r.err));
        QString text = r.out;
        // Removes a character together with the backspace that follows it. "S\bS" (bold) becomes
        // "S", so words can be searched as plain text.
        text.remove(QRegularExpression(".\b")); // bold and underline by overstriking
        QVERIFY(text.contains("SYNOPSIS"));
        // simplified() joins the lines, so the phrase may be wrapped anywhere between its words.
        QVERIFY2(text.simplified().contains("GNU GPL version 3 or later"), qPrintable(page));
    }
}

void TestInstall::debianPackage()
{
    QTemporaryDir out;
    // Builds the package with CPack's DEB generator into a temporary directory, waiting up to 280
    // s.
    Result r =
        run("cpack",
            {"--config", QString(FMRADIO_BINARY_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B", out.path()},
            280000);
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    const QStringList debs = QDir(out.path()).entryList({"*.deb"});
    // Exactly one .deb must come out.
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    // Prints the Package, Depends and Recommends fields as "Field: value" lines.
    r = run("dpkg-deb", {"--field", deb, "Package", "Depends", "Recommends"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("Package: fmradio\n"));
    for (const char* dependency :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6dbus6", "libsqlite3-0", "libc6",
          "qt6-qpa-plugins", "libpulse0", "librtlsdr0", "libsndfile1"})
        QVERIFY2(r.out.contains(dependency), qPrintable(dependency + (": " + r.out)));
    // The radio runs without a session bus: the bus is recommended only.
    const QString depends = r.out.section("\nRecommends:", 0, 0);
    QVERIFY2(!depends.contains("dbus-session-bus"), qPrintable(r.out));
    QVERIFY2(r.out.section("\nRecommends:", 1).contains("dbus-session-bus"), qPrintable(r.out));
    QVERIFY(run("dpkg-deb", {"--info", deb}).status == 0);

    r = run("dpkg-deb", {"--contents", deb});
    QCOMPARE(r.status, 0);
    for (const QString& file : installedFiles())
        QVERIFY2(r.out.contains("./usr/" + file + "\n"), qPrintable(file));

    // The distribution's own check: no error and no warning.
    r = run("lintian", {"--tag-display-limit", "0", "--fail-on", "error,warning", deb}, 280000);
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    // Also fails on any output line that begins with an error or warning tag ("E: " or "W: ").
    QVERIFY2(!QRegularExpression("^[EW]: ", QRegularExpression::MultilineOption).match(r.out).hasMatch(),
             qPrintable(r.out));
}

// Every check runs external commands, so no GUI is needed.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
