// SPDX-License-Identifier: GPL-3.0-or-later
// Recording what is received: the options menu's Record / Stop Recording.
#include "platform/audio/soundrecorder.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/radio.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/radiolog.h"
#include "radio/recordingname.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "store/fmradio_preset.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>

namespace {

// What is known of the tuned station at the moment a recording starts; it is read once and then
// used for both the file name and the file's tags.
struct Station
{
    QString name; // the RDS name, else the preset's name, else the frequency
    QString frequency;
    QString title; // RadioText Plus, where the station sends it
    QString artist;
};

// RDS data counts only where the decoder's frequency equals the band's last frequency, so a name
// heard before a retune is not used. With no band, kHz is 0, RDS is skipped and the formatted
// frequency alone names the station.
Station stationNow(const FMRADIO_DataManager& store)
{
    Station station;
    const FMRADIO_Band* band = store.currentBand;
    const int kHz = band ? int(band->lastfreq) : 0;
    station.frequency = store.formatFrequency(quint32(kHz)) + QStringLiteral(" MHz");
    const RdsReception& rds = RdsReception::instance();
    if (kHz > 0 && rds.frequency() == kHz) {
        const RdsStation& heard = rds.station();
        // Title and artist are copied even when the programme service name is not valid; only the
        // name waits for psValid.
        if (heard.psValid)
            station.name = heard.ps.trimmed();
        station.title = heard.title;
        station.artist = heard.artist;
    }
    // current() may be null on a frequency between presets, so the band's preset is checked before
    // its name is read.
    if (station.name.isEmpty() && band && band->current())
        station.name = band->current()->name.trimmed();
    if (station.name.isEmpty())
        station.name = station.frequency;
    return station;
}

// Builds one comment line per known item, for example "Frequency: <f> MHz\nArtist: A\nTitle: T".
// The artist and title lines are left out when empty, and the date is the start time in ISO form.
SoundFileWriter::Tags tagsFor(const Station& station, const QDateTime& start)
{
    SoundFileWriter::Tags tags;
    tags.title = station.name;
    QStringList comment{QStringLiteral("Frequency: %1").arg(station.frequency)};
    if (!station.artist.isEmpty())
        comment << QStringLiteral("Artist: %1").arg(station.artist);
    if (!station.title.isEmpty())
        comment << QStringLiteral("Title: %1").arg(station.title);
    tags.comment = comment.join(QLatin1Char('\n'));
    tags.date = start.toString(Qt::ISODate);
    tags.software =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    return tags;
}

// Logs the reason, hands it back where the caller asked for it and returns false, so each check
// can end in one return.
bool refuse(QString* why, const QString& reason)
{
    qCInfo(lcRadio).noquote() << "recording:" << reason;
    if (why)
        *why = reason;
    return false;
}

} // namespace

// Unlike startRecording, this does not ask whether the radio is playing now, only whether a
// recording could ever be taken from this receiver.
bool FMRADIO_UI_Manager::canRecord() const
{
    return store && !m_Quit && radio_delivers_samples();
}

bool FMRADIO_UI_Manager::isRecording() const
{
    return m_RecordingClock != nullptr;
}

// Returns -1 when not recording, the same value finishRecording passes to showRecording. Seconds
// are truncated, so 61500 ms elapsed gives 61.
int FMRADIO_UI_Manager::recordingSeconds() const
{
    return isRecording() ? int(m_RecordingSince.elapsed() / 1000) : -1;
}

// Every refusal returns before any state changes, so a failed start leaves no clock, no sink and
// no path behind.
bool FMRADIO_UI_Manager::startRecording(QString* why)
{
    if (!store || m_Quit)
        return refuse(why,
                      vxTr("TXT_RID_INSTRUCTIONALTXT_THE_RADIO_IS_NOT_RUNNING", "the radio is not running"));
    if (isRecording())
        return refuse(why, vxTr("FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1", "already recording to %1")
                               .arg(m_RecordingPath));
    if (!radio_delivers_samples())
        return refuse(why, vxTr("TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_SOUND_IN_HARDWARE",
                                "nothing to record: this receiver plays its sound in hardware"));
    if (!m_RadioActive || !m_TunerOn)
        return refuse(why, vxTr("TXT_RID_INSTRUCTIONALTXT_NOTHING_TO_RECORD_NOT_PLAYING",
                                "nothing to record: the radio is not playing"));

    // Any setting other than flac records Ogg Opus; an unknown value is only logged, and the
    // recording is not refused.
    SoundFileWriter::Format format = SoundFileWriter::Format::OggOpus;
    if (store->recordFormat == QLatin1String("flac"))
        format = SoundFileWriter::Format::Flac;
    else if (store->recordFormat != QLatin1String("opus"))
        qCWarning(lcRadio).noquote() << "[SETTINGS] RecordFormat" << store->recordFormat
                                     << "is neither opus nor flac; recording Ogg Opus";

    // mkpath also succeeds where the folder already exists.
    const QString folder = RecordingName::folder();
    if (!QDir().mkpath(folder))
        return refuse(why,
                      vxTr("FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1", "cannot make the folder %1")
                          .arg(folder));
    const QDateTime start = QDateTime::currentDateTime();
    const Station station = stationNow(*store);
    // The file name and the tags use the same start time, and path() moves past names that are
    // already taken.
    const QString path = RecordingName::path(folder, station.name, start, SoundFileWriter::extension(format));

    // The recorder is made once and reused by later recordings, so its end handler is installed
    // only here and serves every recording after.
    if (!m_Recorder) {
        m_Recorder = std::make_unique<SoundRecorder>();
        m_Recorder->setEndHandler([this](SoundRecorder::End end, const QString& detail) {
            // On the recorder's thread: the rest happens on the radio's.
            QMetaObject::invokeMethod(
                this,
                [this, end, detail] {
                    // Any end other than DiskFull is reported as Failed.
                    endRecording(end == SoundRecorder::End::DiskFull ? RecordingEnd::DiskFull
                                                                     : RecordingEnd::Failed,
                                 detail);
                },
                Qt::QueuedConnection);
        });
    }
    QString reason;
    if (!m_Recorder->start(path, format, tagsFor(station, start), &reason))
        return refuse(why, reason);
    // The tuner feeds samples only after the recorder has opened its file; finishRecording clears
    // this before it stops the recorder.
    radio_set_sample_sink(m_Recorder.get());

    m_RecordingPath = path;
    m_RecordingSince.start();
    // isRecording tests this clock, so the clock is made only after every step that can fail has
    // passed.
    m_RecordingClock = new QTimer(this);
    m_RecordingClock->setInterval(1000);
    connect(m_RecordingClock, &QTimer::timeout, this, [this] {
        if (m_MainFrame)
            m_MainFrame->showRecording(recordingSeconds());
    });
    m_RecordingClock->start();
    if (m_MainFrame)
        m_MainFrame->showRecording(0);
    qCInfo(lcRadio).noquote() << "recording" << station.name << "to" << path;
    emit recordingChanged(true);
    return true;
}

bool FMRADIO_UI_Manager::stopRecording(QString* why)
{
    if (!isRecording())
        return refuse(why, vxTr("TXT_RID_INSTRUCTIONALTXT_NOT_RECORDING", "not recording"));
    finishRecording();
    return true;
}

void FMRADIO_UI_Manager::finishRecording()
{
    // A second call returns here, for example a queued end arriving after the user stopped. The
    // path and the recorder stay in place for the notice and the frame count.
    if (!isRecording())
        return;
    // The tuner lets go of the recorder before it ends the file.
    radio_set_sample_sink(nullptr);
    m_Recorder->stop();
    dropTimer(m_RecordingClock);
    if (m_MainFrame)
        m_MainFrame->showRecording(-1);
    qCInfo(lcRadio).noquote() << "recording ended:" << m_RecordingPath << m_Recorder->framesWritten()
                              << "frames";
    emit recordingChanged(false);
}

void FMRADIO_UI_Manager::endRecording(RecordingEnd why, const QString& detail)
{
    // The notice is posted through a zero-length timer, so it opens from the event loop rather
    // than inside the caller.
    const bool wasRecording = isRecording();
    finishRecording();
    // A recording that ended by itself is told of, even where the user
    // stopped it meanwhile; standby only where it ended one.
    if ((wasRecording || why != RecordingEnd::Standby) && !m_Quit)
        QTimer::singleShot(0, this, [this, why, detail] {
            // Checked again because the radio may quit between posting the notice and running it.
            if (!m_Quit)
                showRecordingStopped(why, detail);
        });
}

void FMRADIO_UI_Manager::showRecordingStopped(RecordingEnd why, const QString& detail)
{
    const QString file = vxBreakablePath(m_RecordingPath);
    QString text;
    switch (why) {
    case RecordingEnd::Standby:
        text = vxTr("FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_STANDBY_1",
                    "The radio went to standby. The recording is kept in %1.")
                   .arg(file);
        break;
    case RecordingEnd::DiskFull:
        text = vxTr("FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_DISK_FULL_1",
                    "The disk is full. The recording so far is kept in %1.")
                   .arg(file);
        break;
    case RecordingEnd::Failed:
        // arg(file, detail) fills %1 with the file and %2 with the detail, whatever their order in
        // the translated text.
        text = vxTr("FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2",
                    "Writing the recording failed (%2). The recording so far is kept in %1.")
                   .arg(file, detail);
        break;
    }
    VxNoticeDlg notice(1, vxTr("TXT_RID_HEADER_RECORDING_STOPPED", "Recording Stopped"), text, nullptr,
                       nullptr, true, 0, true);
    notice.setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("alert_pop.gif"), true));
    notice.exec();
}
