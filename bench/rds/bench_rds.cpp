// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the RDS decoder over a folder of real station logs and compares what
// the radio would show with redsea's results (reference.json): the share of
// names and RadioTexts shown, names shown mixed, and how soon the first
// name and text come. fmradio-rds-bench [--list] [FOLDER]
#include "bench/rds/logresult.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace {

// The Wanted fields count names and texts in the reference's adjusted lists, and the Shown fields
// count those the decoder also showed. The lists hold groups to the first name or text, one entry
// for each log the reference has a first for.
struct Tally
{
    int logs = 0;
    int psWanted = 0, psShown = 0;
    int psClean = 0, psCleanShown = 0; // adjusted names that are no mix themselves
    int rtWanted = 0, rtShown = 0;
    int ourMixes = 0, redseaMixes = 0;
    int psDamaged = 0, rtDamaged = 0; // shown with one or two characters wrong
    QList<int> ourFirstPs, redseaFirstPs, ourFirstRt, redseaFirstRt;
};

// Values are trimmed so they compare with LogResult's sets, which are trimmed too.
QStringList strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& s : v.toArray())
        out << s.toString().trimmed();
    return out;
}

// Sorts a copy. An empty list gives 0; {3, 1, 4, 2} gives (2 + 3) / 2 = 2.5.
double median(QList<int> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// With nothing wanted, the share counts as full.
double share(int part, int whole)
{
    return whole ? 100.0 * part / whole : 100.0;
}

void add(Tally& t, const QJsonObject& ref, const LogResult& r, bool list, const QString& name)
{
    ++t.logs;
    const QJsonObject ps = ref["ps"].toObject();
    const QJsonObject rt = ref["rt"].toObject();
    const QStringList psValues = strings(ps["values"]);
    for (const QString& v : strings(ps["adjusted"])) {
        ++t.psWanted;
        QStringList others = psValues;
        // isMix returns false as soon as a value equals the name, so the name itself is taken out
        // before asking whether the other values piece it together.
        others.removeAll(v);
        const bool clean = !isMix(v, others);
        t.psClean += clean;
        if (r.ps.contains(v)) {
            ++t.psShown;
            t.psCleanShown += clean;
        } else if (list) {
            printf("  missed PS  %-40s '%s'%s\n", qPrintable(name), qPrintable(v), clean ? "" : " (a mix)");
        }
    }
    for (const QString& v : strings(rt["adjusted"])) {
        ++t.rtWanted;
        if (r.rt.contains(v))
            ++t.rtShown;
        else if (list)
            printf("  missed RT  %-40s '%s'\n", qPrintable(name), qPrintable(v));
    }
    // What the station sent whole is the measure: a name shown that is
    // none of those but pieced from their segments is a mix, one that is
    // one of them with a character or two changed is damaged.
    const QStringList psSent = strings(ps["adjusted"]);
    const QStringList rtSent = strings(rt["adjusted"]);
    for (const QString& v : r.ps) {
        if (isMix(v, psSent)) {
            ++t.ourMixes;
            if (list)
                printf("  mixed PS   %-40s '%s'\n", qPrintable(name), qPrintable(v));
        } else if (isDamaged(v, psSent)) {
            ++t.psDamaged;
            if (list)
                printf("  damaged PS %-40s '%s'\n", qPrintable(name), qPrintable(v));
        }
    }
    for (const QString& v : r.rt) {
        if (isDamaged(v, rtSent)) {
            ++t.rtDamaged;
            if (list)
                printf("  damaged RT %-40s '%s'\n", qPrintable(name), qPrintable(v));
        }
    }
    // Each raw value redsea gave that its adjusted list dropped counts as one of its mixes; for
    // example, 5 values and 3 adjusted give 2.
    t.redseaMixes += int(psValues.size() - strings(ps["adjusted"]).size());
    if (!ps["first"].isNull()) {
        t.redseaFirstPs << ps["first"].toInt();
        // A log where no name ever showed counts all its groups, so a miss weighs as the log's
        // whole length.
        t.ourFirstPs << (r.firstPs < 0 ? r.groups : r.firstPs);
    }
    if (!rt["first"].isNull()) {
        t.redseaFirstRt << rt["first"].toInt();
        t.ourFirstRt << (r.firstRt < 0 ? r.groups : r.firstRt);
    }
}

void print(const char* title, const Tally& t)
{
    printf("\n%s (%d logs)\n", title, t.logs);
    printf("  %-34s %14s %14s\n", "", "fmradio", "redsea");
    // The reference is redsea's own output, so its column is fixed at 100%.
    printf("  %-34s %8d/%d %5.1f%% %14s\n", "PS shown", t.psShown, t.psWanted, share(t.psShown, t.psWanted),
           "100.0%");
    printf("  %-34s %8d/%d %5.1f%% %14s\n", "PS shown, of those no mix", t.psCleanShown, t.psClean,
           share(t.psCleanShown, t.psClean), "100.0%");
    printf("  %-34s %8d/%d %5.1f%% %14s\n", "RadioText shown", t.rtShown, t.rtWanted,
           share(t.rtShown, t.rtWanted), "100.0%");
    printf("  %-34s %14d %14d\n", "PS shown mixed", t.ourMixes, t.redseaMixes);
    printf("  %-34s %14d %14s\n", "PS shown damaged", t.psDamaged, "-");
    printf("  %-34s %14d %14s\n", "RadioText shown damaged", t.rtDamaged, "-");
    printf("  %-34s %14.1f %14.1f\n", "median groups to first PS", median(t.ourFirstPs),
           median(t.redseaFirstPs));
    printf("  %-34s %14.1f %14.1f\n", "median groups to first RadioText", median(t.ourFirstRt),
           median(t.redseaFirstRt));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // --list may stand anywhere among the arguments. Whatever is left first is the folder.
    const bool list = args.removeAll("--list") > 0;
    const QString folder = args.value(0, QStringLiteral(FMRADIO_RDS_LOGS));
    QFile refFile(folder + "/reference.json");
    if (!refFile.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "fmradio-rds-bench: %s: %s\n", qPrintable(refFile.fileName()),
                qPrintable(refFile.errorString()));
        return 1;
    }
    // Text that is not a JSON array gives an empty array and so zero logs.
    const QJsonArray refs = QJsonDocument::fromJson(refFile.readAll()).array();
    Tally all, dynamic;
    int groups = 0;
    for (const QJsonValue& v : refs) {
        const QJsonObject ref = v.toObject();
        const QString name = ref["log"].toString();
        LogResult r;
        // One unreadable log stops the whole run with status 1.
        if (!r.run(folder + "/logs/" + name)) {
            fprintf(stderr, "fmradio-rds-bench: cannot read %s\n", qPrintable(name));
            return 1;
        }
        groups += r.groups;
        add(all, ref, r, list, name);
        // Only logs with more than three raw names count as dynamic. Listing is off here, so
        // nothing missed is printed twice.
        if (ref["ps"].toObject()["values"].toArray().size() > 3)
            add(dynamic, ref, r, false, name);
    }
    printf("RDS decoder on %d real station logs, %d groups (redsea: its reference results)\n", all.logs,
           groups);
    print("All logs", all);
    print("Dynamic PS (more than 3 names)", dynamic);
    return 0;
}
