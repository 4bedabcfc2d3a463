// SPDX-License-Identifier: GPL-3.0-or-later
// fmradio-rds: runs the radio's RDS decoder over RDS group logs and prints,
// for every group line, what the radio would show after it.
#include "rds/rdsdecoder.h"
#include "rds/rdslogline.h"
#include "tools/rds/showjson.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

constexpr char Usage[] = "usage: fmradio-rds [FILE]...\n";
constexpr char Help[] = "Reads RDS group logs (RDS Spy format or hex group lines, `----` for a\n"
                        "block not received; other lines are skipped) and prints one JSON object\n"
                        "per group line with what the radio shows after it: \"ps\", \"rt\" (null\n"
                        "while nothing is shown), \"pi\", \"pty\" and the RadioText Plus \"title\" and\n"
                        "\"artist\", the alternative frequencies \"af\" in kHz (null until a\n"
                        "list came twice alike) and method B's regional variants \"af_regional\".\n"
                        "A log's header frequency=\"MHz\" picks the station's own list. Without FILE, or for "
                        "`-`, reads standard input. Each file\n"
                        "starts a new station.\n"
                        "\n"
                        "  --help      this text\n"
                        "  --version   the version\n"
                        "\n"
                        "Exit status: 0 done, 1 a file could not be read, 2 bad arguments.\n";

// A new decoder per file, so each file starts a fresh station. Returns false when stdout cannot
// take a line or the file reports a read error.
bool decode(QFile& in)
{
    RdsDecoder decoder;
    QList<RdsBlock> blocks;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        // A line that is not a group line gives no output; it is only searched for the header's
        // frequency.
        if (!RdsLogLine::parse(line, &blocks)) {
            // RDS Spy's header names the frequency received.
            static const QRegularExpression frequency(QStringLiteral("frequency=\"(\\d+(\\.\\d+)?)\""));
            const QRegularExpressionMatch m = frequency.match(QString::fromLatin1(line));
            if (m.hasMatch())
                decoder.setTunedKHz(qRound(m.captured(1).toDouble() * 1000));
            continue;
        }
        for (const RdsBlock& b : blocks)
            decoder.pushBlock(b);
        // One JSON line per group line, after all of that line's blocks have been pushed.
        const QByteArray json = showJson(decoder.station()) + '\n';
        if (fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size()))
            return false;
    }
    // Reaching the end is not enough: a read error makes the file count as failed.
    return in.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    // All arguments are checked for options before any file is read, so --help after file names
    // still just prints help.
    for (const QString& a : files) {
        if (a == "--help") {
            fputs(Usage, stdout);
            fputs(Help, stdout);
            return 0;
        }
        if (a == "--version") {
            puts("fmradio-rds 0.1");
            return 0;
        }
        // A lone "-" is a file name meaning standard input, not an option.
        if (a.startsWith("-") && a != "-") {
            fprintf(stderr, "fmradio-rds: unknown option %s\n%s", qPrintable(a), Usage);
            return 2;
        }
    }
    if (files.isEmpty())
        files << "-";
    int status = 0;
    for (const QString& name : files) {
        QFile in;
        // The comma operator sets the name and then opens the file.
        const bool opened = name == "-" ? in.open(stdin, QIODevice::ReadOnly)
                                        : (in.setFileName(name), in.open(QIODevice::ReadOnly));
        // A failed file sets status 1 but does not stop the files after it.
        if (!opened || !decode(in)) {
            fprintf(stderr, "fmradio-rds: %s: %s\n", qPrintable(name), qPrintable(in.errorString()));
            status = 1;
        }
    }
    // Flushed before returning, so all JSON lines are out before the exit status.
    fflush(stdout);
    return status;
}
