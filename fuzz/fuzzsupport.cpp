// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void setUp()
{
    // Each harness calls setUp for every input; only the first call in the process creates the
    // scratch folder and sets the variables.
    static bool done = false;
    if (done)
        return;
    done = true;
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable array, and
    // dir points into it.
    char pattern[] = "/tmp/fmradio-fuzz.XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (!dir)
        fail("cannot create a scratch folder");
    const QByteArray root(dir);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    // mkpath creates config and the nested skin folder in one call.
    QDir().mkpath(QString::fromLocal8Bit(root + "/config/vesk/skin"));
    QLoggingCategory::setFilterRules(QStringLiteral("fmradio.*=false"));
    // The folder goes when the run ends; libFuzzer leaves through exit().
    static const QString scratch = QString::fromLocal8Bit(root);
    // atexit takes a plain function pointer, so the lambda captures nothing and reaches the path
    // through the static above.
    std::atexit([] { QDir(scratch).removeRecursively(); });
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A short write fails the same way as a failed open; Truncate drops whatever an earlier input
    // left in the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        fail("cannot write the input file");
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort skips the atexit handlers, so the scratch folder stays behind after a failed check.
    std::abort();
}

} // namespace fuzzsupport
