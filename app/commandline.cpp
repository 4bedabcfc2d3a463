// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "desktop/desktopscale.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunerchooser.h"
#include "radio/fmradio_ui_manager.h"

#include <cstdio>

namespace {

// Qt's own options that are followed by a value (-platform xcb), and those
// that stand alone. Qt takes them out of the argument list itself.
const char* const QtValueOptions[] = {"-platform",        "-platformpluginpath",
                                      "-platformtheme",   "-plugin",
                                      "-qwindowgeometry", "-qwindowicon",
                                      "-qwindowtitle",    "-display",
                                      "-geometry",        "-style",
                                      "-stylesheet",      "-session"};
// Unlike QtValueOptions, these consume no following argument in parse(); each is skipped on its
// own.
const char* const QtFlagOptions[] = {"-reverse", "-widgetcount"};

// The commands without a value, by option and by command name.
const char* const CommandOptions[][2] = {
    {"--record", "record"}, {"--stop-recording", "stop-recording"}, {"--auto-store", "auto-store"}};

// Compares arg, as Latin-1, against each C string from begin up to end. An empty range returns
// false.
bool isOneOf(const QString& arg, const char* const* begin, const char* const* end)
{
    for (const char* const* name = begin; name != end; ++name) {
        if (arg == QLatin1String(*name))
            return true;
    }
    return false;
}

} // namespace

// Walks the arguments from index 1, because index 0 is the program name, and fills the members as
// it goes. The first bad argument stops the walk through refuse(). Members set before it stay set.
// Help and Version win only when they are reached before a bad argument: 'fmradio --bogus --help'
// gives Refused, while 'fmradio --help --bogus' gives Help.
CommandLine::Action CommandLine::parse(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // A lone "--" ends the walk. Anything after it is refused: 'fmradio -- x' is refused
        // naming 'x', while a trailing "--" is simply ignored.
        if (arg == QLatin1String("--")) {
            // The end of the options; the radio takes no other arguments.
            if (i + 1 < arguments.size())
                return refuse(QStringLiteral("fmradio: ") + vxTr("FMT_RID_CMDLINE_UNEXPECTED_ARGUMENT_1",
                                                                 "unexpected argument '%1' (see --help)")
                                                                .arg(arguments.at(i + 1)));
            break;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return Help;
        if (arg == QLatin1String("--version"))
            return Version;
        // The inner loop does not stop at a match. A repeated option appends again, so '--record
        // --record' gives two record commands, in order.
        bool isCommand = false;
        for (const auto& command : CommandOptions) {
            if (arg == QLatin1String(command[0])) {
                m_commands.append({QLatin1String(command[1]), {}});
                isCommand = true;
            }
        }
        if (isCommand)
            continue;
        // --tuner, --scale and --sleep take their value after '=' or as the next argument.
        QString name = arg.section(QLatin1Char('='), 0, 0);
        // The two preset options share the value handling below with --tuner, --scale and --sleep,
        // and part ways after it.
        const bool presetOption =
            name == QLatin1String("--export-presets") || name == QLatin1String("--import-presets");
        if (name == QLatin1String("--tuner") || name == QLatin1String("--scale") ||
            name == QLatin1String("--sleep") || presetOption) {
            QString value;
            // section(..., 1) keeps everything after the first '=', so '--tuner=iq:FILE,rate=R'
            // yields 'iq:FILE,rate=R' with its later '=' intact. '--tuner=' yields an empty value;
            // the next argument is not taken in that case.
            if (arg.contains(QLatin1Char('='))) {
                value = arg.section(QLatin1Char('='), 1);
            } else {
                // Without '=', the next argument is the value whatever it looks like. '--scale
                // --help' reads '--help' as the scale and is refused, not answered with help.
                if (i + 1 >= arguments.size())
                    return refuse(
                        QStringLiteral("fmradio: ") +
                        vxTr("FMT_RID_CMDLINE_1_NEEDS_A_VALUE", "%1 needs a value (see --help)").arg(name));
                // Pre-incrementing i consumes the value, so the loop does not examine it again as
                // an option.
                value = arguments.at(++i);
            }
            if (presetOption) {
                if (value.isEmpty())
                    return refuse(QStringLiteral("fmradio: ") + vxTr("FMT_RID_CMDLINE_1_NEEDS_A_FILE_NAME",
                                                                     "%1 needs a file name (see --help)")
                                                                    .arg(name));
                // A second preset option is refused, even the same one repeated. A non-empty
                // m_presetFile is a reliable marker of that, because an empty value was refused
                // just above.
                if (!m_presetFile.isEmpty())
                    return refuse(
                        QStringLiteral("fmradio: ") +
                        vxTr("TXT_RID_CMDLINE_ONE_PRESET_FILE_OPTION",
                             "give one of --export-presets and --import-presets, once (see --help)"));
                m_presetFile = value;
                // The single accepted preset option decides the direction; importPresets() reports
                // it.
                m_importPresets = name == QLatin1String("--import-presets");
                continue;
            }
            if (name == QLatin1String("--tuner")) {
                if (value.isEmpty())
                    return refuse(
                        QStringLiteral("fmradio: ") +
                        vxTr("FMT_RID_CMDLINE_1_NEEDS_A_VALUE", "%1 needs a value (see --help)").arg(name));
                m_tuner = value;
                continue;
            }
            // --sleep is not stored in a field of its own. It becomes a "sleep" command in
            // m_commands, at its place among the other commands.
            if (name == QLatin1String("--sleep")) {
                bool ok = false;
                const int minutes = value.toInt(&ok);
                // toInt fails on an empty or non-numeric value, so '--sleep=' and '--sleep=abc'
                // are refused here as well. A value of 0 passes the check.
                if (!ok || minutes < 0 || minutes > FMRADIO_UI_Manager::MaxSleepMinutes)
                    return refuse(QStringLiteral("fmradio: ") +
                                  vxTr("FMT_RID_CMDLINE_SLEEP_TAKES_0_TO_1_NOT_2",
                                       "--sleep takes whole minutes from 0 to %1, not '%2'")
                                      .arg(FMRADIO_UI_Manager::MaxSleepMinutes)
                                      .arg(value));
                // The argument is rebuilt from the parsed number, not from the text as typed.
                m_commands.append({QStringLiteral("sleep"), QString::number(minutes)});
                continue;
            }
            // The branch conditions leave only --scale to reach this point.
            bool ok = false;
            const int scale = value.toInt(&ok);
            // A scale of 0 is refused even though m_scale starts at 0, because 0 means that no
            // scale was given.
            if (!ok || scale < 1 || scale > DesktopScale::MaxScale)
                return refuse(QStringLiteral("fmradio: ") +
                              vxTr("FMT_RID_CMDLINE_SCALE_TAKES_1_TO_1_NOT_2",
                                   "--scale takes a whole number from 1 to %1, not '%2'")
                                  .arg(DesktopScale::MaxScale)
                                  .arg(value));
            m_scale = scale;
            continue;
        }
        // Qt's options are matched only as a whole argument. A form like '-platform=xcb' does not
        // match and falls through to the unknown-option refusal.
        if (isOneOf(arg, std::begin(QtValueOptions), std::end(QtValueOptions))) {
            if (i + 1 >= arguments.size())
                return refuse(QStringLiteral("fmradio: ") +
                              vxTr("FMT_RID_CMDLINE_QT_OPTION_1_NEEDS_A_VALUE", "%1 needs a value").arg(arg));
            // Skips the value without checking or storing it, so '-style fusion' does not make
            // 'fusion' an unknown option. Qt reads the value from argv itself.
            ++i;
            continue;
        }
        if (isOneOf(arg, std::begin(QtFlagOptions), std::end(QtFlagOptions)))
            continue;
        // Everything else is refused, including a bare word that is not after "--".
        return refuse(QStringLiteral("fmradio: ") +
                      vxTr("FMT_RID_CMDLINE_UNKNOWN_OPTION_1", "unknown option '%1' (see --help)").arg(arg));
    }
    // This check comes after the loop, so option order does not matter: both '--record
    // --export-presets=f' and '--export-presets=f --record' are refused. --sleep counts here,
    // because it was added to m_commands.
    if (!m_presetFile.isEmpty() && !m_commands.isEmpty())
        return refuse(QStringLiteral("fmradio: ") +
                      vxTr("TXT_RID_CMDLINE_PRESET_FILE_ALONE",
                           "a preset file option goes alone, without commands (see --help)"));
    return Run;
}

// Returns false only for Run when startup should go on: either with a preset file, or when the
// tuner layer answers with a negative status. Every other path sets status and returns true, which
// tells main() to exit with it.
bool CommandLine::answer(int argc, char** argv, int& status)
{
    // Before the application object: the answers are in the user's language.
    vxInstallTranslations();
    // fromLocal8Bit decodes argv in the locale's encoding, matching the toLocal8Bit used for the
    // output below.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (parse(arguments)) {
    case Run:
        // Preset files are dealt with on the store alone, no tuner involved.
        if (!m_presetFile.isEmpty())
            return false;
        // The tuner's own answers ("list", a value that names no usable
        // receiver) come before the application object: no display needed.
        status = TunerChooser::answerEarly(m_tuner.isEmpty() ? TunerChooser::choiceFrom({}) : m_tuner);
        // A status of 0 or more from answerEarly becomes the exit status with true returned. A
        // negative status means there was nothing to answer, so startup continues.
        if (status < 0)
            return false;
        break;
    case Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        status = 0;
        break;
    case Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        status = 0;
        break;
    case Refused:
        // m_error is already one line beginning with "fmradio: "; only the newline is added here.
        std::fprintf(stderr, "%s\n", m_error.toLocal8Bit().constData());
        // Status 2 marks a bad option, as the help text promises.
        status = 2;
        break;
    }
    // Flushed on every path that returns true, so the text is written before main() returns the
    // status.
    std::fflush(stdout);
    return true;
}

// Stores the line for error() and answer(), and returns Refused, so that parse() can refuse in a
// single return statement.
CommandLine::Action CommandLine::refuse(const QString& line)
{
    m_error = line;
    return Refused;
}

// The ranges 0 to 1440 and 1 to 4 are written out in this text. They do not follow
// FMRADIO_UI_Manager::MaxSleepMinutes or DesktopScale::MaxScale, which parse() checks against.
QString CommandLine::helpText()
{
    // GNU style: within 80 columns, the explanations in one column; the
    // translations keep the option names and the column.
    return vxTr("TXT_RID_CMDLINE_HELP",
                "Usage: fmradio [OPTION]... [COMMAND]...\n"
                "An FM radio with station presets in bands.\n"
                "\n"
                "  --tuner=BACKEND         the receiver: auto, simulated, v4l2[:DEVICE],\n"
                "                          rtlsdr[:INDEX], rtltcp:HOST:PORT or\n"
                "                          iq:FILE,rate=R,centre=F; --tuner=list shows them\n"
                "  --scale=N               draw the phone screen N times its size (1 to 4;\n"
                "                          default: a third of the screen)\n"
                "  --export-presets=FILE   write every band's presets to FILE (CSV) and end\n"
                "  --import-presets=FILE   add the bands of FILE (CSV) as new bands and end\n"
                "                          (a radio that runs does either itself)\n"
                "  -h, --help              show this help and end\n"
                "  --version               show the version and licence and end\n"
                "  -platform NAME          Qt's own options (-platform, -display, -style, ...)\n"
                "                          go to Qt\n"
                "\n"
                "Commands, given to the radio that runs, with no display needed (without a\n"
                "radio running, the radio starts and then acts):\n"
                "  --record                start recording what is received\n"
                "  --stop-recording        end the recording\n"
                "  --sleep=MINUTES         quit after MINUTES (0 to 1440), saving as Quit does,\n"
                "                          the last 30 s fading the sound out; --sleep=0\n"
                "                          cancels the sleep timer\n"
                "  --auto-store            store the strongest stations in a new band\n"
                "\n"
                "Exit status: 0 when the radio ended, or a running one was raised or took the\n"
                "commands; 1 when the running radio refused a command, a preset file could not\n"
                "be written or read (one line on standard error says why), or there is no\n"
                "display to show the radio on; 2 for a bad option or a named tuner that cannot\n"
                "be used.\n");
}

QString CommandLine::versionText()
{
    // FMRADIO_VERSION must be a string literal for this concatenation to compile. The text is not
    // translated.
    return QStringLiteral("fmradio " FMRADIO_VERSION "\n"
                          "Copyright (C) 2026 FM Radio developers\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}
