// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulsestream.h"

#include "platform/audio/audiolog.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

constexpr int FrameBytes = 2 * sizeof(float);
constexpr pa_usec_t PlaybackLatencyUs = 60000;
constexpr pa_usec_t PlaybackRequestUs = 20000;
constexpr pa_usec_t RecordFragmentUs = 20000;

// Shared by every stream of the process, so a missing server is reported
// once, not once per stream or per start.
std::atomic<bool> serverMissing{false};

PulseStream* self(void* userdata)
{
    return static_cast<PulseStream*>(userdata);
}

} // namespace

PulseStream::PulseStream(Direction direction, const QByteArray& streamName)
    : m_direction(direction), m_streamName(streamName)
{}

PulseStream::~PulseStream()
{
    if (!m_loop)
        return;
    stop();
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseStream::ensureLoop()
{
    if (m_loop)
        return;
    m_loop = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(m_loop,
                                  m_direction == Direction::Playback ? "fmradio-play" : "fmradio-rec");
    pa_threaded_mainloop_start(m_loop);
}

void PulseStream::start(int sampleRate)
{
    ensureLoop();
    pa_threaded_mainloop_lock(m_loop);
    const bool newRate = sampleRate != m_rate;
    m_rate = sampleRate;
    m_wanted = true;
    if (!m_context && !m_retry) {
        // The stream's thread connects: reading the client configuration,
        // making the shared memory pool and trying each server address
        // need not hold up the caller.
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), &PulseStream::onConnectDue, this);
    } else if (newRate && m_stream) {
        dropStream();
        listDevices();
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseStream::stop()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    m_wanted = false;
    cancelRetry();
    dropStream();
    dropContext();
    m_warned = false;
    m_retryMs = FirstRetryMs;
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseStream::chooseAgain()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        dropStream();
        listDevices();
    }
    pa_threaded_mainloop_unlock(m_loop);
}

QByteArray PulseStream::deviceName() const
{
    if (!m_loop)
        return {};
    pa_threaded_mainloop_lock(m_loop);
    const QByteArray name = m_streaming ? m_device : QByteArray();
    pa_threaded_mainloop_unlock(m_loop);
    return name;
}

void PulseStream::connectContext()
{
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "FM Radio");
    pa_context_set_state_callback(m_context, &PulseStream::onContextState, this);
    // No autospawn: a server the radio started would outlive it.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        const int error = pa_context_errno(m_context);
        dropContext();
        failed("no sound server", error, true);
    }
}

void PulseStream::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseStream::dropStream()
{
    m_streaming = false;
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseStream::listDevices()
{
    m_devices.clear();
    pa_operation* op = m_direction == Direction::Playback
                           ? pa_context_get_sink_info_list(m_context, &PulseStream::onSink, this)
                           : pa_context_get_source_info_list(m_context, &PulseStream::onSource, this);
    if (op)
        pa_operation_unref(op);
    else
        failed("the sound server does not list its devices", pa_context_errno(m_context));
}

void PulseStream::devicesListed()
{
    const std::optional<QByteArray> chosen = m_chooser ? m_chooser(m_devices) : QByteArray();
    // A change among the server's devices leaves a stream alone that is
    // already where it should be.
    if (m_stream && chosen && *chosen == m_chosen)
        return;
    dropStream();
    if (!chosen) {
        failed("the sound device is not there", PA_ERR_NOENTITY);
        return;
    }
    m_chosen = *chosen;
    openStream();
}

void PulseStream::openStream()
{
    m_device = m_chosen;
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, uint32_t(m_rate), 2};
    m_stream = pa_stream_new(m_context, m_streamName.constData(), &sampleFormat, nullptr);
    if (!m_stream) {
        failed("the sound server refused the stream", pa_context_errno(m_context));
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseStream::onStreamState, this);
    const char* device = m_device.isEmpty() ? nullptr : m_device.constData();
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    int result = 0;
    if (m_direction == Direction::Playback) {
        attr.tlength = uint32_t(pa_usec_to_bytes(PlaybackLatencyUs, &sampleFormat));
        attr.minreq = uint32_t(pa_usec_to_bytes(PlaybackRequestUs, &sampleFormat));
        pa_stream_set_write_callback(m_stream, &PulseStream::onWritable, this);
        result =
            pa_stream_connect_playback(m_stream, device, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
    } else {
        attr.fragsize = uint32_t(pa_usec_to_bytes(RecordFragmentUs, &sampleFormat));
        pa_stream_set_read_callback(m_stream, &PulseStream::onReadable, this);
        result = pa_stream_connect_record(m_stream, device, &attr, PA_STREAM_ADJUST_LATENCY);
    }
    if (result < 0) {
        const int error = pa_context_errno(m_context);
        dropStream();
        failed("the sound device could not be opened", error);
    }
}

void PulseStream::failed(const char* what, int error, bool server)
{
    const bool reported = server ? serverMissing.exchange(true) : m_warned;
    if (!reported)
        qCWarning(lcAudio, "%s (%s): no sound until it is back; the radio plays on", what,
                  pa_strerror(error));
    m_warned = true;
    scheduleRetry();
}

void PulseStream::scheduleRetry()
{
    if (m_retry || !m_wanted)
        return;
    timeval when;
    pa_gettimeofday(&when);
    pa_timeval_add(&when, pa_usec_t(m_retryMs) * 1000);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    m_retry = api->time_new(api, &when, &PulseStream::onRetry, this);
    m_retryMs = std::min(m_retryMs * 2, LastRetryMs);
}

void PulseStream::cancelRetry()
{
    if (!m_retry)
        return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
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
    else if (!s->m_stream && pa_context_get_state(s->m_context) == PA_CONTEXT_READY)
        s->listDevices();
}

void PulseStream::onContextState(pa_context* context, void* userdata)
{
    PulseStream* s = self(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        // Devices that come and go: a headset plugged in, a stick pulled.
        pa_context_set_subscribe_callback(context, &PulseStream::onServerEvent, s);
        const auto mask =
            s->m_direction == Direction::Playback ? PA_SUBSCRIPTION_MASK_SINK : PA_SUBSCRIPTION_MASK_SOURCE;
        if (pa_operation* op = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(op);
        s->listDevices();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        const int error = pa_context_errno(context);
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
    if (s->m_wanted && (kind == PA_SUBSCRIPTION_EVENT_NEW || kind == PA_SUBSCRIPTION_EVENT_REMOVE))
        s->listDevices();
}

// Sinks and sources are listed alike: both info records carry the same fields.
template <typename Info> void PulseStream::onDevice(const Info* info, int eol)
{
    if (eol < 0) {
        failed("the sound server does not list its devices", pa_context_errno(m_context));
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
    device.alsaCard = pa_proplist_gets(info->proplist, "alsa.card");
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
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        s->m_device = pa_stream_get_device_name(stream);
        s->m_streaming = true;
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
        if (pa_context_get_state(s->m_context) != PA_CONTEXT_READY) {
            s->dropStream();
            break;
        }
        const int error = pa_context_errno(s->m_context);
        s->dropStream();
        s->failed("the sound device went away", error);
        break;
    }
    default:
        break;
    }
}

void PulseStream::onWritable(pa_stream* stream, size_t bytes, void* userdata)
{
    PulseStream* s = self(userdata);
    while (bytes >= size_t(FrameBytes)) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        const int frames = int(std::min(size, bytes) / FrameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        s->m_fill(static_cast<float*>(data), frames);
        pa_stream_write(stream, data, size_t(frames) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size_t(frames) * FrameBytes;
    }
}

void PulseStream::onReadable(pa_stream* stream, size_t, void* userdata)
{
    PulseStream* s = self(userdata);
    while (pa_stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        size_t size = 0;
        if (pa_stream_peek(stream, &data, &size) < 0 || size == 0)
            return;
        // A hole in the recording (no data) is skipped.
        if (data)
            s->m_deliver(static_cast<const float*>(data), int(size / FrameBytes));
        pa_stream_drop(stream);
    }
}
