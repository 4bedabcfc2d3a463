// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/outputchoice.h"
#include "platform/audio/pulsedevice.h"

#include <QByteArray>

#include <QList>
#include <pulse/subscribe.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_mainloop_api;
struct pa_sink_info;
struct pa_source_info;
struct timeval;

// One stream of interleaved stereo float samples to or from the sound
// server (PulseAudio, or PipeWire through its PulseAudio service), on a
// thread of its own. A playback stream pulls its samples through the fill
// function whenever the server asks for more; a record stream hands every
// fragment it receives to the deliver function. Both run on the stream's
// thread.
//
// Failures are warnings, never fatal: without a server, or when the server
// or the device goes away, the stream tries again after a delay that doubles
// up to a few seconds, and plays again by itself once sound is back. It also
// follows the server's devices as they come and go, asking the chooser again.
// Nothing runs while the stream is stopped or corked.
//
// A playback stream carries the application's name, id and icon and the
// role "music", so mixers show it and the server's role policies apply: the
// server's request to pause it (a phone call starting) and to go on are
// passed to the request handler. Where the chooser picks a port, the sink is
// switched to it, and the port the sink had before is put back when the
// stream stops, unless the server changed it meanwhile. A port the server
// switches to by itself (headphones plugged in or pulled) on the sink the
// stream plays on is passed to the port handler.
//
// This talks to the server with its own client library rather than through
// Qt Multimedia: Qt 6.4's PulseAudio back-end connects once per process and
// does not come back after its server was missing or restarted.
class PulseStream
{
public:
    enum class Direction
    {
        Playback,
        Record
    };
    using Fill = std::function<void(float* interleavedStereo, int frames)>;
    using Deliver = std::function<void(const float* interleavedStereo, int frames)>;
    // Picks a device by name from the server's sinks (playback) or sources
    // (record); an empty name is the server's default, none at all means no
    // device fits (the stream tries again later).
    // A port to switch the device to may come with the name.
    using Chooser = std::function<std::optional<OutputChoice>(const QList<PulseDevice>&)>;
    // Work the fill or deliver function needs first that need not hold up
    // the caller of start(): run once, off the caller's thread, before the
    // stream's thread runs.
    using Prepare = std::function<void()>;
    // true: the server asks the stream to pause, false: to go on.
    using Request = std::function<void(bool pause)>;
    // The device the stream plays on, after the server changed its port.
    using PortChanged = std::function<void(const PulseDevice&)>;

    static constexpr int DefaultLatencyMs = 60;
    static constexpr int DefaultRequestMs = 20;
    static constexpr int FirstRetryMs = 250;
    static constexpr int LastRetryMs = 4000;

    PulseStream(Direction direction, const QByteArray& streamName);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Set before the first start().
    void setFill(Fill fill) { m_fill = std::move(fill); }
    void setDeliver(Deliver deliver) { m_deliver = std::move(deliver); }
    void setPrepare(Prepare prepare) { m_prepare = std::move(prepare); }
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void setRequestHandler(Request request) { m_request = std::move(request); }
    void setPortHandler(PortChanged changed) { m_portChanged = std::move(changed); }
    // Playback: how much the server holds (DefaultLatencyMs unless set) and
    // how much it asks for at a time (DefaultRequestMs); takes effect at the
    // next start().
    void setPlaybackBuffer(int latencyMs, int requestMs);

    // Streams at `sampleRate` (the server resamples where its device runs at
    // another rate); a running stream with another rate is opened again.
    void start(int sampleRate);
    void stop();
    // Asks the chooser again and reopens the stream on the device it picks.
    void chooseAgain();

    // Paused, a record stream is corked at once; a playback stream plays
    // on until what it wrote before has been heard (its fill function is
    // expected to fade out) and is corked then. Resuming drops what waits
    // in the server and plays new samples at once. Kept across reopening.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused.load(); }
    // Corked on the server right now: nothing is asked of the fill function.
    bool isCorked() const { return m_corked.load(); }

    bool isStarted() const { return m_wanted.load(); }
    // The stream is open on a device of a server.
    bool isStreaming() const { return m_streaming.load(); }
    QByteArray deviceName() const;

private:
    pa_usec_t corkAfterUs() const;
    // On the loader thread: loads the client library, makes and starts the
    // loop and, when still wanted, connects.
    void makeLoop();
    void requestConnect();
    // The loop once made (never changes after), nullptr before.
    pa_threaded_mainloop* loop() const;
    void connectContext();
    void dropContext();
    void dropStream();
    void listDevices();
    // Opens the stream on the device the chooser picks, unless it plays
    // there already.
    void devicesListed();
    void openStream();
    // Switches the sink to the chosen port; remembers the port to put back.
    void switchPort(const PulseDevice& sink, const QByteArray& port);
    // Follows a port the server changed on the sink the stream plays on.
    void checkPortChange();
    // Puts the port the sink had before back; `wait`: until the server has
    // done it (never on the loop's own thread).
    void restorePort(bool wait);
    // Warns once and tries again later. `server`: the server itself is not
    // there (reported once for all streams).
    void failed(const char* what, int error, bool server = false);
    void scheduleRetry();
    void cancelRetry();

    static void onContextState(pa_context* context, void* self);
    static void onServerEvent(pa_context* context, pa_subscription_event_type_t event, uint32_t index,
                              void* self);
    static void onSink(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSource(pa_context* context, const pa_source_info* info, int eol, void* self);
    template <typename Info> void onDevice(const Info* info, int eol);
    static void onStreamState(pa_stream* stream, void* self);
    static void onStreamEvent(pa_stream* stream, const char* name, pa_proplist* props, void* self);
    static void onOperationDone(pa_context* context, int success, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onReadable(pa_stream* stream, size_t bytes, void* self);
    static void onConnectDue(pa_mainloop_api* api, void* self);
    static void onRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);

    const Direction m_direction;
    std::atomic<int> m_latencyMs{DefaultLatencyMs};
    std::atomic<int> m_requestMs{DefaultRequestMs};
    const QByteArray m_streamName;
    Fill m_fill;
    Deliver m_deliver;
    Prepare m_prepare;
    Chooser m_chooser;
    Request m_request;
    PortChanged m_portChanged;

    // The first start() loads the client library on this thread; m_loop is
    // set under m_loaderMutex, as is m_rate until then.
    std::thread m_loader;
    mutable std::mutex m_loaderMutex;
    std::atomic<bool> m_closing{false}; // the loader is to give up
    pa_threaded_mainloop* m_loop = nullptr;
    // Guarded by the main loop's lock.
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_retry = nullptr;
    int m_retryMs = FirstRetryMs;
    int m_rate = 48000;
    bool m_warned = false;
    QList<PulseDevice> m_devices;
    QByteArray m_chosen;      // what the chooser picked; empty: the default
    QByteArray m_device;      // where the stream plays
    QByteArray m_chosenPort;  // the port the chooser picked for m_chosen
    QByteArray m_activePort;  // m_device's active port, as last listed
    QByteArray m_pendingPort; // asked for, not yet seen active
    QByteArray m_restoreSink; // where a port is to be put back at stop
    QByteArray m_restorePort;
    QByteArray m_ourPort;      // the port we switched m_restoreSink to
    qint64 m_pausedFrames = 0; // written since a playback pause began

    std::atomic<bool> m_wanted{false};
    std::atomic<bool> m_streaming{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_corked{false};
};
