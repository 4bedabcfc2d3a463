// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "desktop/desktopscale.h"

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
const char* const QtFlagOptions[] = {"-reverse", "-widgetcount"};

bool isOneOf(const QString& arg, const char* const* begin, const char* const* end)
{
    for (const char* const* name = begin; name != end; ++name) {
        if (arg == QLatin1String(*name))
            return true;
    }
    return false;
}

} // namespace

CommandLine::Action CommandLine::parse(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return Help;
        if (arg == QLatin1String("--version"))
            return Version;
        if (arg.startsWith(QLatin1String("--tuner="))) {
            m_tuner = arg.mid(8);
            if (m_tuner.isEmpty())
                return refuse(QStringLiteral("fmradio: --tuner= needs a value (see --help)"));
            continue;
        }
        if (arg.startsWith(QLatin1String("--scale="))) {
            bool ok = false;
            const int value = arg.mid(8).toInt(&ok);
            if (!ok || value < 1 || value > DesktopScale::MaxScale)
                return refuse(QStringLiteral("fmradio: --scale takes a whole number from 1 to %1, not '%2'")
                                  .arg(DesktopScale::MaxScale)
                                  .arg(arg.mid(8)));
            m_scale = value;
            continue;
        }
        if (isOneOf(arg, std::begin(QtValueOptions), std::end(QtValueOptions))) {
            if (i + 1 >= arguments.size())
                return refuse(QStringLiteral("fmradio: %1 needs a value").arg(arg));
            ++i;
            continue;
        }
        if (isOneOf(arg, std::begin(QtFlagOptions), std::end(QtFlagOptions)))
            continue;
        return refuse(QStringLiteral("fmradio: unknown option '%1' (see --help)").arg(arg));
    }
    return Run;
}

bool CommandLine::answer(int argc, char** argv, int& status)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (parse(arguments)) {
    case Run:
        return false;
    case Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        status = 0;
        break;
    case Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        status = 0;
        break;
    case Refused:
        std::fprintf(stderr, "%s\n", m_error.toLocal8Bit().constData());
        status = 2;
        break;
    }
    std::fflush(stdout);
    return true;
}

CommandLine::Action CommandLine::refuse(const QString& line)
{
    m_error = line;
    return Refused;
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: fmradio [OPTION]...\n"
        "An FM radio with station presets in bands.\n"
        "\n"
        "  --tuner=BACKEND  receiver: auto, simulated, v4l2[:DEVICE], rtlsdr[:INDEX], rtltcp:HOST:PORT, "
        "iq:FILE,rate=R,centre=F; list shows them\n"
        "  --scale=N        draw the phone screen N times its size (1 to 4; default: a third of the screen)\n"
        "  --help           show this help and end\n"
        "  --version        show the version and end\n"
        "  -platform NAME   Qt's own options (-platform, -display, -style, ...) go to Qt\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("fmradio " FMRADIO_VERSION "\n");
}
