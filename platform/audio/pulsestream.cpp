// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulsestream.h"

#include "platform/audio/audiolog.h"

#include "platform/audio/pulselibrary.h"
#include "platform/audio/pulseloadgate.h"

#include <algorithm>
#include <utility>

namespace {

// Filled before the first loop is made; every call below runs after that.
const PulseLibrary& pa = PulseLibrary::functions();

constexpr int FrameBytes = 2 * sizeof(float);
constexpr pa_usec_t RecordFragmentUs = 20000;

// How the radio shows itself to the sound server: the desktop entry's id
// and icon name.
constexpr char ApplicationName[] = "FM Radio";
constexpr char ApplicationId[] = "org.vesk.fmradio";

// Shared by every stream of the process, so a missing server is reported
// once, not once per stream or per start.
std::atomic<bool> serverMissing{false};

PulseStream* self(void* userdata)
{
    return static_cast<PulseStream*>(userdata);
}

} // namespace

void PulseStream::setPlaybackBuffer(int latencyMs, int requestMs)
{
    m_latencyMs = std::max(latencyMs, 1);
    m_requestMs = std::clamp(requestMs, 1, m_latencyMs.load());
}

// A paused playback stream is corked once this much has been written after
// the pause began: what it held before, and the fade, have been heard.
pa_usec_t PulseStream::corkAfterUs() const
{
    return pa_usec_t(m_latencyMs.load() + 2 * m_requestMs.load()) * 1000;
}

PulseStream::PulseStream(Direction direction, const QByteArray& streamName)
    : m_direction(direction), m_streamName(streamName)
{}

PulseStream::~PulseStream()
{
    if (m_loader.joinable()) {
        m_closing = true;
        PulseLoadGate::wake();
        m_loader.join();
    }
    if (!m_loop)
        return;
    stop();
    // Outside the loop's lock: the handlers may still run until it stops.
    pa.threaded_mainloop_stop(m_loop);
    pa.threaded_mainloop_free(m_loop);
}

pa_threaded_mainloop* PulseStream::loop() const
{
    std::lock_guard<std::mutex> guard(m_loaderMutex);
    return m_loop;
}

void PulseStream::makeLoop()
{
    // The slow parts; the caller of start() may call in meanwhile and finds
    // no loop yet.
    PulseLoadGate::waitUntilOpen(m_closing);
    if (m_closing)
        return;
    if (m_prepare)
        m_prepare();
    if (!PulseLibrary::load())
        return;
    pa_threaded_mainloop* loop = pa.threaded_mainloop_new();
    pa.threaded_mainloop_set_name(loop, m_direction == Direction::Playback ? "fmradio-play" : "fmradio-rec");
    std::lock_guard<std::mutex> guard(m_loaderMutex);
    m_loop = loop;
    pa.threaded_mainloop_start(m_loop);
    // Stopped while the library loaded: the loop waits for the next start.
    if (m_wanted)
        requestConnect();
}

void PulseStream::requestConnect()
{
    pa.threaded_mainloop_lock(m_loop);
    if (!m_context && !m_retry) {
        // The stream's thread connects: reading the client configuration,
        // making the shared memory pool and trying each server address
        // need not hold up the caller.
        pa.mainloop_api_once(pa.threaded_mainloop_get_api(m_loop), &PulseStream::onConnectDue, this);
    }
    pa.threaded_mainloop_unlock(m_loop);
}

void PulseStream::start(int sampleRate)
{
    {
        std::lock_guard<std::mutex> guard(m_loaderMutex);
        m_wanted = true;
        if (!m_loop) {
            // The rate is the loop's to read once it runs.
            m_rate = sampleRate;
            if (!m_loader.joinable())
                m_loader = std::thread(&PulseStream::makeLoop, this);
            return;
        }
    }
    pa.threaded_mainloop_lock(m_loop);
    const bool newRate = sampleRate != m_rate;
    m_rate = sampleRate;
    if (!m_context && !m_retry) {
        pa.mainloop_api_once(pa.threaded_mainloop_get_api(m_loop), &PulseStream::onConnectDue, this);
    } else if (newRate && m_stream) {
        dropStream();
        listDevices();
    }
    pa.threaded_mainloop_unlock(m_loop);
}

void PulseStream::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_loaderMutex);
        m_wanted = false;
        if (!m_loop)
            return;
    }
    pa.threaded_mainloop_lock(m_loop);
    cancelRetry();
    dropStream();
    restorePort(true);
    dropContext();
    m_warned = false;
    m_retryMs = FirstRetryMs;
    pa.threaded_mainloop_unlock(m_loop);
}

void PulseStream::setPaused(bool paused)
{
    // Without a loop there is no stream yet: it opens corked or not as
    // m_paused says then.
    if (m_paused.exchange(paused) == paused || !loop())
        return;
    pa.threaded_mainloop_lock(m_loop);
    if (m_stream && pa.stream_get_state(m_stream) == PA_STREAM_READY) {
        if (paused && m_direction == Direction::Record) {
            if (pa_operation* op = pa.stream_cork(m_stream, 1, nullptr, nullptr))
                pa.operation_unref(op);
            m_corked = true;
        } else if (paused) {
            m_pausedFrames = 0; // corked by onWritable once the fade is heard
        } else if (m_corked) {
            if (m_direction == Direction::Playback) {
                if (pa_operation* op = pa.stream_flush(m_stream, nullptr, nullptr))
                    pa.operation_unref(op);
            }
            if (pa_operation* op = pa.stream_cork(m_stream, 0, nullptr, nullptr))
                pa.operation_unref(op);
            m_corked = false;
        }
    }
    pa.threaded_mainloop_unlock(m_loop);
}

void PulseStream::chooseAgain()
{
    if (!loop())
        return; // the devices are listed once it connects
    pa.threaded_mainloop_lock(m_loop);
    // The stream stays open where the choice keeps it on its sink (another
    // port of it, or the same).
    if (m_context && pa.context_get_state(m_context) == PA_CONTEXT_READY)
        listDevices();
    pa.threaded_mainloop_unlock(m_loop);
}

QByteArray PulseStream::deviceName() const
{
    if (!loop())
        return {};
    pa.threaded_mainloop_lock(m_loop);
    const QByteArray name = m_streaming ? m_device : QByteArray();
    pa.threaded_mainloop_unlock(m_loop);
    return name;
}

void PulseStream::connectContext()
{
    pa_proplist* props = pa.proplist_new();
    pa.proplist_sets(props, PA_PROP_APPLICATION_NAME, ApplicationName);
    pa.proplist_sets(props, PA_PROP_APPLICATION_ID, ApplicationId);
    pa.proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, ApplicationId);
    m_context = pa.context_new_with_proplist(pa.threaded_mainloop_get_api(m_loop), ApplicationName, props);
    pa.proplist_free(props);
    pa.context_set_state_callback(m_context, &PulseStream::onContextState, this);
    // No autospawn: a server the radio started would outlive it.
    if (pa.context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        const int error = pa.context_errno(m_context);
        dropContext();
        failed("no sound server", error, true);
    }
}

void PulseStream::dropContext()
{
    if (!m_context)
        return;
    pa.context_set_state_callback(m_context, nullptr, nullptr);
    pa.context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa.context_disconnect(m_context);
    pa.context_unref(m_context);
    m_context = nullptr;
}

void PulseStream::dropStream()
{
    m_streaming = false;
    m_corked = false;
    if (!m_stream)
        return;
    pa.stream_set_state_callback(m_stream, nullptr, nullptr);
    pa.stream_set_event_callback(m_stream, nullptr, nullptr);
    pa.stream_set_write_callback(m_stream, nullptr, nullptr);
    pa.stream_set_read_callback(m_stream, nullptr, nullptr);
    pa.stream_disconnect(m_stream);
    pa.stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseStream::listDevices()
{
    m_devices.clear();
    pa_operation* op = m_direction == Direction::Playback
                           ? pa.context_get_sink_info_list(m_context, &PulseStream::onSink, this)
                           : pa.context_get_source_info_list(m_context, &PulseStream::onSource, this);
    if (op)
        pa.operation_unref(op);
    else
        failed("the sound server does not list its devices", pa.context_errno(m_context));
}

void PulseStream::devicesListed()
{
    if (m_stream)
        checkPortChange();
    const std::optional<OutputChoice> chosen = m_chooser ? m_chooser(m_devices) : OutputChoice();
    // A change among the server's devices leaves a stream alone that is
    // already where it should be.
    if (m_stream && chosen && chosen->sink == m_chosen && chosen->port == m_chosenPort)
        return;
    if (!chosen) {
        dropStream();
        failed("the sound device is not there", PA_ERR_NOENTITY);
        return;
    }
    if (!chosen->port.isEmpty()) {
        for (const PulseDevice& device : std::as_const(m_devices)) {
            if (device.name == chosen->sink)
                switchPort(device, chosen->port);
        }
    }
    m_chosenPort = chosen->port;
    // Only another port of the same sink: the stream stays as it is.
    if (m_stream && chosen->sink == m_chosen && !chosen->sink.isEmpty())
        return;
    dropStream();
    m_chosen = chosen->sink;
    openStream();
}

void PulseStream::switchPort(const PulseDevice& sink, const QByteArray& port)
{
    if (sink.activePort == port || m_direction != Direction::Playback)
        return;
    // The port the user had is put back at stop; a second switch on the
    // same sink keeps the first one's.
    if (m_restoreSink != sink.name) {
        restorePort(false);
        m_restoreSink = sink.name;
        m_restorePort = sink.activePort;
    }
    m_ourPort = port;
    m_pendingPort = port;
    qCInfo(lcAudio, "switching %s to port %s", sink.name.constData(), port.constData());
    if (pa_operation* op = pa.context_set_sink_port_by_name(m_context, sink.name.constData(),
                                                            port.constData(), nullptr, nullptr))
        pa.operation_unref(op);
}

void PulseStream::checkPortChange()
{
    for (const PulseDevice& device : std::as_const(m_devices)) {
        if (device.name != m_device)
            continue;
        const QByteArray before = m_activePort;
        m_activePort = device.activePort;
        if (device.name == m_restoreSink && device.activePort != m_ourPort)
            m_restorePort.clear(); // changed by someone else since: theirs stands
        if (!m_pendingPort.isEmpty() && device.activePort == m_pendingPort) {
            m_pendingPort.clear(); // our own switch
            return;
        }
        if (!before.isEmpty() && before != device.activePort && m_portChanged)
            m_portChanged(device);
        return;
    }
}

void PulseStream::restorePort(bool wait)
{
    const QByteArray sink = std::exchange(m_restoreSink, QByteArray());
    const QByteArray port = std::exchange(m_restorePort, QByteArray());
    m_ourPort.clear();
    m_pendingPort.clear();
    if (sink.isEmpty() || port.isEmpty() || !m_context || pa.context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    qCInfo(lcAudio, "putting %s back to port %s", sink.constData(), port.constData());
    pa_operation* op = pa.context_set_sink_port_by_name(m_context, sink.constData(), port.constData(),
                                                        &PulseStream::onOperationDone, this);
    if (!op)
        return;
    if (!wait) {
        pa.operation_unref(op);
        return;
    }
    // Before the connection goes: the caller holds the lock, the loop's
    // thread signals when the server has answered or the connection failed.
    while (pa.operation_get_state(op) == PA_OPERATION_RUNNING)
        pa.threaded_mainloop_wait(m_loop);
    pa.operation_unref(op);
}

void PulseStream::onOperationDone(pa_context*, int, void* userdata)
{
    pa.threaded_mainloop_signal(self(userdata)->m_loop, 0);
}

void PulseStream::openStream()
{
    m_device = m_chosen;
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, uint32_t(m_rate), 2};
    pa_proplist* props = pa.proplist_new();
    if (m_direction == Direction::Playback)
        pa.proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
    pa.proplist_sets(props, PA_PROP_APPLICATION_ID, ApplicationId);
    pa.proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, ApplicationId);
    m_stream =
        pa.stream_new_with_proplist(m_context, m_streamName.constData(), &sampleFormat, nullptr, props);
    pa.proplist_free(props);
    if (!m_stream) {
        failed("the sound server refused the stream", pa.context_errno(m_context));
        return;
    }
    pa.stream_set_state_callback(m_stream, &PulseStream::onStreamState, this);
    pa.stream_set_event_callback(m_stream, &PulseStream::onStreamEvent, this);
    m_activePort.clear();
    // A paused stream starts corked: it asks for nothing until resumed.
    const pa_stream_flags_t corked = m_paused ? PA_STREAM_START_CORKED : pa_stream_flags_t(0);
    m_corked = m_paused.load();
    const char* device = m_device.isEmpty() ? nullptr : m_device.constData();
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    int result = 0;
    if (m_direction == Direction::Playback) {
        attr.tlength = uint32_t(pa.usec_to_bytes(pa_usec_t(m_latencyMs.load()) * 1000, &sampleFormat));
        attr.minreq = uint32_t(pa.usec_to_bytes(pa_usec_t(m_requestMs.load()) * 1000, &sampleFormat));
        pa.stream_set_write_callback(m_stream, &PulseStream::onWritable, this);
        result = pa.stream_connect_playback(
            m_stream, device, &attr, pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | corked), nullptr, nullptr);
    } else {
        attr.fragsize = uint32_t(pa.usec_to_bytes(RecordFragmentUs, &sampleFormat));
        pa.stream_set_read_callback(m_stream, &PulseStream::onReadable, this);
        result = pa.stream_connect_record(m_stream, device, &attr,
                                          pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | corked));
    }
    if (result < 0) {
        const int error = pa.context_errno(m_context);
        dropStream();
        failed("the sound device could not be opened", error);
    }
}

void PulseStream::failed(const char* what, int error, bool server)
{
    const bool reported = server ? serverMissing.exchange(true) : m_warned;
    if (!reported)
        qCWarning(lcAudio, "%s (%s): no sound until it is back; the radio plays on", what,
                  pa.strerror(error));
    m_warned = true;
    scheduleRetry();
}

void PulseStream::scheduleRetry()
{
    if (m_retry || !m_wanted)
        return;
    timeval when;
    pa.gettimeofday(&when);
    pa.timeval_add(&when, pa_usec_t(m_retryMs) * 1000);
    pa_mainloop_api* api = pa.threaded_mainloop_get_api(m_loop);
    m_retry = api->time_new(api, &when, &PulseStream::onRetry, this);
    m_retryMs = std::min(m_retryMs * 2, LastRetryMs);
}

void PulseStream::cancelRetry()
{
    if (!m_retry)
        return;
    pa_mainloop_api* api = pa.threaded_mainloop_get_api(m_loop);
    api->time_free(m_retry);
    m_retry = nullptr;
}

void PulseStream::onConnectDue(pa_mainloop_api*, void* userdata)
{
    PulseStream* s = self(userdata);
    // Stopped since, or connected or waiting to retry already.
    if (s->m_wanted && !s->m_context && !s->m_retry)
        s->connectContext();
}

void PulseStream::onRetry(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
{
    PulseStream* s = self(userdata);
    s->cancelRetry();
    if (!s->m_wanted)
        return;
    if (!s->m_context)
        s->connectContext();
    else if (!s->m_stream && pa.context_get_state(s->m_context) == PA_CONTEXT_READY)
        s->listDevices();
}

void PulseStream::onContextState(pa_context* context, void* userdata)
{
    PulseStream* s = self(userdata);
    switch (pa.context_get_state(context)) {
    case PA_CONTEXT_READY: {
        // Devices that come and go: a headset plugged in, a stick pulled.
        pa.context_set_subscribe_callback(context, &PulseStream::onServerEvent, s);
        const auto mask =
            s->m_direction == Direction::Playback ? PA_SUBSCRIPTION_MASK_SINK : PA_SUBSCRIPTION_MASK_SOURCE;
        if (pa_operation* op = pa.context_subscribe(context, mask, nullptr, nullptr))
            pa.operation_unref(op);
        s->listDevices();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        pa.threaded_mainloop_signal(s->m_loop, 0); // a wait for an answer ends
        const int error = pa.context_errno(context);
        const bool wasStreaming = s->m_stream != nullptr;
        s->dropStream();
        s->dropContext();
        s->failed(wasStreaming ? "lost the sound server" : "no sound server", error, true);
        break;
    }
    default:
        break;
    }
}

void PulseStream::onServerEvent(pa_context*, pa_subscription_event_type_t event, uint32_t, void* userdata)
{
    PulseStream* s = self(userdata);
    const int kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // A change is a port switched (or a volume moved): playback follows the
    // ports of its sink.
    const bool followed = kind == PA_SUBSCRIPTION_EVENT_NEW || kind == PA_SUBSCRIPTION_EVENT_REMOVE ||
                          (kind == PA_SUBSCRIPTION_EVENT_CHANGE && s->m_direction == Direction::Playback);
    if (s->m_wanted && followed)
        s->listDevices();
}

// Sinks and sources are listed alike: both info records carry the same fields.
template <typename Info> void PulseStream::onDevice(const Info* info, int eol)
{
    if (eol < 0) {
        failed("the sound server does not list its devices", pa.context_errno(m_context));
        return;
    }
    if (eol > 0) {
        devicesListed();
        return;
    }
    PulseDevice device;
    device.name = info->name;
    device.description = QString::fromUtf8(info->description);
    if (info->active_port) {
        device.activePort = info->active_port->name;
        device.activePortDescription = QString::fromUtf8(info->active_port->description);
    }
    for (uint32_t i = 0; i < info->n_ports; ++i) {
        const auto* p = info->ports[i];
        PulsePort port;
        port.name = p->name;
        port.description = QString::fromUtf8(p->description);
        switch (p->type) {
        case PA_DEVICE_PORT_TYPE_SPEAKER:
            port.kind = PulsePort::Kind::Speaker;
            break;
        case PA_DEVICE_PORT_TYPE_HEADPHONES:
        case PA_DEVICE_PORT_TYPE_HEADSET:
            port.kind = PulsePort::Kind::Headphones;
            break;
        default:
            break;
        }
        port.available = p->available == PA_PORT_AVAILABLE_NO    ? PulsePort::Availability::No
                         : p->available == PA_PORT_AVAILABLE_YES ? PulsePort::Availability::Yes
                                                                 : PulsePort::Availability::Unknown;
        device.ports.append(port);
    }
    device.alsaCard = pa.proplist_gets(info->proplist, "alsa.card");
    m_devices.append(device);
}

void PulseStream::onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    self(userdata)->onDevice(info, eol);
}

void PulseStream::onSource(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    self(userdata)->onDevice(info, eol);
}

void PulseStream::onStreamState(pa_stream* stream, void* userdata)
{
    PulseStream* s = self(userdata);
    switch (pa.stream_get_state(stream)) {
    case PA_STREAM_READY:
        s->m_device = pa.stream_get_device_name(stream);
        s->m_streaming = true;
        // Resumed while it was still connecting.
        if (s->m_corked && !s->m_paused) {
            if (pa_operation* op = pa.stream_cork(stream, 0, nullptr, nullptr))
                pa.operation_unref(op);
            s->m_corked = false;
        }
        s->m_retryMs = FirstRetryMs;
        serverMissing = false;
        if (s->m_warned) {
            qCInfo(lcAudio, "sound is back on %s", s->m_device.constData());
            s->m_warned = false;
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: {
        // A failed context fails its streams first; the context's own state
        // change then reports the server's loss.
        if (pa.context_get_state(s->m_context) != PA_CONTEXT_READY) {
            s->dropStream();
            break;
        }
        const int error = pa.context_errno(s->m_context);
        s->dropStream();
        s->failed("the sound device went away", error);
        break;
    }
    default:
        break;
    }
}

void PulseStream::onStreamEvent(pa_stream*, const char* name, pa_proplist*, void* userdata)
{
    PulseStream* s = self(userdata);
    const QByteArray event(name);
    if (!s->m_request)
        return;
    if (event == PA_STREAM_EVENT_REQUEST_CORK)
        s->m_request(true);
    else if (event == PA_STREAM_EVENT_REQUEST_UNCORK)
        s->m_request(false);
}

void PulseStream::onWritable(pa_stream* stream, size_t bytes, void* userdata)
{
    PulseStream* s = self(userdata);
    if (s->m_corked)
        return;
    while (bytes >= size_t(FrameBytes)) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa.stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        const int frames = int(std::min(size, bytes) / FrameBytes);
        if (frames == 0) {
            pa.stream_cancel_write(stream);
            return;
        }
        s->m_fill(static_cast<float*>(data), frames);
        pa.stream_write(stream, data, size_t(frames) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size_t(frames) * FrameBytes;
        if (s->m_paused)
            s->m_pausedFrames += frames;
    }
    if (s->m_paused &&
        s->m_pausedFrames >=
            qint64(pa.usec_to_bytes(s->corkAfterUs(), pa.stream_get_sample_spec(stream)) / FrameBytes)) {
        if (pa_operation* op = pa.stream_cork(stream, 1, nullptr, nullptr))
            pa.operation_unref(op);
        s->m_corked = true;
    }
}

void PulseStream::onReadable(pa_stream* stream, size_t, void* userdata)
{
    PulseStream* s = self(userdata);
    while (pa.stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        size_t size = 0;
        if (pa.stream_peek(stream, &data, &size) < 0 || size == 0)
            return;
        // A hole in the recording (no data) is skipped.
        if (data)
            s->m_deliver(static_cast<const float*>(data), int(size / FrameBytes));
        pa.stream_drop(stream);
    }
}
