// SPDX-License-Identifier: GPL-3.0-or-later
// fmradio-iqgen: writes I/Q recordings of generated FM stations for the
// software receiver's tests, its benchmark and demonstrations.
#include "iqgenerator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Printed to stdout for --help and to stderr after every usage error.
const char Usage[] = "usage: fmradio-iqgen -o FILE [--format cu8|cs16|cf32|wav] [--rate HZ]\n"
                     "                     [--seconds S] [--seed N] [--no-noise] [--ppm PPM]\n"
                     "                     [--centre HZ] [--dc I,Q] [--iq-imbalance DB,DEGREES]\n"
                     "                     [--echo MICROSECONDS,DB]\n"
                     "                     --station STATION [--station STATION ...]\n"
                     "       fmradio-iqgen --help\n"
                     "  STATION: offset=HZ[,cn=DB][,left=HZ][,right=HZ][,level=AMP][,mono][,nords]\n"
                     "           [,preemphasis=50|75|0][,pi=HEX][,ps=NAME][,af=MHZ/MHZ...]\n"
                     "           [,ramp=S:DB/S:DB...][,rt=TEXT]  (rt= takes the rest of the argument)\n"
                     "  cn is the carrier to noise ratio in 200 kHz; level the tones' share of full\n"
                     "  deviation. A neighbour is a second station: its level against the first is\n"
                     "  the difference of their cn. af: the alternative frequencies its RDS lists\n"
                     "  (method A, 87.6 to 107.9 MHz, at most 25), e.g. af=97.7/99.1. ramp: its cn\n"
                     "  over time instead of cn, linear in dB between the points (seconds from the\n"
                     "  start, in order) and held outside them, e.g. ramp=0:40/10:40/30:6.\n"
                     "  --ppm: crystal error moving the oscillator (tuned to --centre, default\n"
                     "  98 MHz) and the sample clock together; --dc: offset of I and Q (full\n"
                     "  scale 1); --iq-imbalance: Q's gain against I and the phase error; --echo:\n"
                     "  a second path, its delay (up to 1000 us) and level (at most 0 dB).\n"
                     "  On a terminal, the share done so far is shown while the samples are made.\n";

// Accepts only text that is one number from start to end: "" and "12abc" fail. `*value` is written
// even when false is returned.
bool toDouble(const std::string& text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// "A/B/..." split at the slashes.
std::vector<std::string> splitSlashes(const std::string& text)
{
    // Always returns at least one part: "" gives one empty part, and "a//b" gives an empty middle
    // part.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (true) {
        const size_t slash = text.find('/', pos);
        parts.push_back(text.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos));
        if (slash == std::string::npos)
            return parts;
        pos = slash + 1;
    }
}

// "97.7/99.1" in MHz (kHz taken as such) on the 100 kHz raster of the list.
bool parseAf(const std::string& text, std::vector<int>* kHz)
{
    kHz->clear();
    for (const std::string& part : splitSlashes(text)) {
        double mhz = 0;
        if (!toDouble(part, &mhz))
            return false;
        // Values below 1000 are read as MHz and others as kHz, e.g. 97.7 and 97700 both give
        // 97700. afCode then rejects frequencies off the 100 kHz raster or outside the band.
        const int k = int(std::lround(mhz < 1000 ? mhz * 1000 : mhz));
        // A 26th frequency fails the whole list rather than being dropped.
        if (RdsEncoder::afCode(k) == 0 || kHz->size() == 25)
            return false;
        kHz->push_back(k);
    }
    return true;
}

// "0:40/10:40/30:6": seconds and dB, the seconds in order.
bool parseRamp(const std::string& text, std::vector<std::pair<double, double>>* ramp)
{
    // Each point is "seconds:dB". The seconds must be non-negative and strictly increasing, e.g.
    // "0:40/0:30" fails. The list is cleared first.
    ramp->clear();
    for (const std::string& part : splitSlashes(text)) {
        const size_t colon = part.find(':');
        double seconds = 0, db = 0;
        if (colon == std::string::npos || !toDouble(part.substr(0, colon), &seconds) ||
            !toDouble(part.substr(colon + 1), &db) || seconds < 0 ||
            (!ramp->empty() && seconds <= ramp->back().first))
            return false;
        ramp->emplace_back(seconds, db);
    }
    return true;
}

// Applies comma-separated items to `*s` in order, so a later item overrides an earlier one. An
// unknown key, a missing or non-numeric value where a number is needed, or a bad af or ramp list
// stops with an error naming the item.
bool parseStation(const std::string& text, StationParams* s, std::string* error)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t comma = text.find(',', pos);
        std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        // rt= is checked before the item is used, so the text keeps its commas, e.g.
        // "offset=0,rt=Hello, world" gives the text "Hello, world".
        if (item.rfind("rt=", 0) == 0) {
            s->rt = text.substr(pos + 3);
            break;
        }
        // Moves past the comma before the item is handled. After a trailing comma the loop ends,
        // while an empty item between two commas has the key "" and is rejected.
        pos = comma == std::string::npos ? text.size() : comma + 1;
        const size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        double number = 0;
        // Computed for every item but consulted only by the numeric keys; "mono" and "nords" take
        // no value.
        const bool numeric = toDouble(value, &number);
        if (key == "mono")
            s->pilot = false;
        else if (key == "nords")
            s->rds = false;
        else if (key == "ps")
            s->ps = value;
        else if (key == "pi" && !value.empty())
            s->pi = uint16_t(std::strtoul(value.c_str(), nullptr, 16));
        else if (key == "offset" && numeric)
            s->offsetHz = number;
        else if (key == "cn" && numeric)
            s->cnDb = number;
        else if (key == "left" && numeric)
            s->leftHz = number;
        else if (key == "right" && numeric)
            s->rightHz = number;
        else if (key == "level" && numeric)
            s->leftAmp = s->rightAmp = number;
        else if (key == "preemphasis" && numeric)
            s->preemphasisUs = number;
        else if (key == "af" && parseAf(value, &s->afKHz))
            ;
        else if (key == "ramp" && parseRamp(value, &s->ramp))
            ;
        else {
            *error = "bad station item '" + item + "'";
            return false;
        }
    }
    return true;
}

// "A,B" as two numbers.
bool toPair(const std::string& text, double* a, double* b)
{
    const size_t comma = text.find(',');
    return comma != std::string::npos && toDouble(text.substr(0, comma), a) &&
           toDouble(text.substr(comma + 1), b);
}

// Exit status 2 is kept for usage errors; a write failure in main returns 1.
int fail(const std::string& message)
{
    std::fprintf(stderr, "fmradio-iqgen: %s\n%s", message.c_str(), Usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Recording recording;
    std::string output;
    std::string formatName;
    // Options are read in order: a repeated option overrides the earlier one, while stations
    // accumulate.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checked before any option that reads a value, so argv[i + 1] exists in every later
        // branch.
        const bool hasValue = i + 1 < argc;
        double number = 0, second = 0;
        Impairments& imp = recording.impairments;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--no-noise") {
            recording.noise = false;
        } else if (!hasValue) {
            return fail("bad or incomplete option " + arg);
        } else if (arg == "-o") {
            // The next argument is taken as it is, even when it starts with '-'.
            output = argv[++i];
        } else if (arg == "--format") {
            formatName = argv[++i];
        } else if (arg == "--rate" && toDouble(argv[i + 1], &number) && number >= 240000) {
            recording.rate = number;
            ++i;
        } else if (arg == "--seconds" && toDouble(argv[i + 1], &number) && number > 0) {
            recording.seconds = number;
            ++i;
        } else if (arg == "--seed" && toDouble(argv[i + 1], &number)) {
            recording.seed = uint32_t(number);
            ++i;
        } else if (arg == "--ppm" && toDouble(argv[i + 1], &number) && std::fabs(number) <= 1000) {
            imp.ppm = number;
            ++i;
        } else if (arg == "--centre" && toDouble(argv[i + 1], &number) && number > 0) {
            imp.centreHz = number;
            ++i;
        } else if (arg == "--dc" && toPair(argv[i + 1], &number, &second) && std::fabs(number) < 1 &&
                   std::fabs(second) < 1) {
            imp.dc = {number, second};
            ++i;
        } else if (arg == "--iq-imbalance" && toPair(argv[i + 1], &number, &second) &&
                   std::fabs(number) <= 20 && std::fabs(second) < 90) {
            imp.iqGainDb = number;
            imp.iqPhaseDeg = second;
            ++i;
        } else if (arg == "--echo" && toPair(argv[i + 1], &number, &second) && number > 0 && number <= 1000 &&
                   second <= 0) {
            imp.echoDelayUs = number;
            imp.echoLevelDb = second;
            ++i;
        } else if (arg == "--station") {
            // Each --station starts from StationParams' defaults; nothing carries over from the
            // one before.
            StationParams station;
            std::string error;
            if (!parseStation(argv[++i], &station, &error))
                return fail(error);
            recording.stations.push_back(station);
        } else {
            // The value argument exists here, since hasValue was checked first.
            return fail("bad option " + arg + " " + argv[i + 1]);
        }
    }
    if (output.empty())
        return fail("no output file (-o)");
    IqFormat format = IqFormat::Cu8;
    // An explicit --format wins over the extension; an unknown name is an error rather than a
    // fallback.
    if (!formatName.empty() && !parseIqFormat(formatName, &format))
        return fail("unknown format " + formatName);
    // Without --format the extension says it; anything else is rtl_sdr's cu8.
    if (formatName.empty() && !iqFormatFromName(output, &format))
        format = IqFormat::Cu8;
    std::string error;
    // The share done, on a terminal only: a long recording takes a while.
    std::function<void(int)> progress;
    // Only when stderr is a terminal, so redirected output gets no \r updates.
    if (isatty(STDERR_FILENO)) {
        progress = [](int percent) {
            // The \r returns to the start of the line, so each percentage overwrites the last; the
            // newline at 100 ends that line.
            std::fprintf(stderr, "\rfmradio-iqgen: %d%%", percent);
            if (percent == 100)
                std::fputc('\n', stderr);
        };
    }
    // The whole recording is generated in memory before anything is written.
    if (!writeIq(output, format, generateIq(recording, progress), recording.rate, &error)) {
        std::fprintf(stderr, "fmradio-iqgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
