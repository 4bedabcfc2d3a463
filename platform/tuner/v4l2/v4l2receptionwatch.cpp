// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tuner/v4l2/v4l2receptionwatch.h"

#include "platform/tuner/tunerlog.h"
#include "platform/tuner/v4l2/v4l2device.h"

V4l2ReceptionWatch::~V4l2ReceptionWatch()
{
    stop();
}

void V4l2ReceptionWatch::start(const QString& path, std::function<void(const TunerReception&, int)> report)
{
    // Only one watch thread exists at a time; m_stop is cleared before the new thread can read it.
    stop();
    m_stop = false;
    m_report = std::move(report);
    m_thread = std::thread(&V4l2ReceptionWatch::run, this, path);
}

void V4l2ReceptionWatch::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the wait predicate in run() cannot miss it between its check and
        // its wait.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void V4l2ReceptionWatch::poke()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_pokes;
    }
    m_wake.notify_all();
}

// The thread keeps running() true after returning early; only stop() joins it.
void V4l2ReceptionWatch::run(QString path)
{
    V4l2Device device;
    QString why;
    if (!device.open(path, true, &why)) {
        qCWarning(lcTuner).noquote() << path << "reception not read:" << why;
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    int pokes = m_pokes;
    bool first = true;
    TunerReception last;
    while (!m_stop) {
        // The mutex is released around the ioctl so that poke() and stop() never wait on the chip.
        lock.unlock();
        TunerReception now;
        const bool ok = device.reception(&now.level, &now.stereo);
        lock.lock();
        if (!ok) {
            qCWarning(lcTuner).noquote() << path << "reception not read: error" << device.error();
            return;
        }
        // A poke during the reading may have retuned under it: read again.
        if (pokes == m_pokes && (first || now != last)) {
            first = false;
            last = now;
            // Called with the mutex held, so `report` must not call poke() or stop().
            m_report(now, pokes);
        }
        const int seen = pokes;
        // The wait wakes on stop(), on a poke or after Interval.
        m_wake.wait_for(lock, Interval, [&] { return m_stop || m_pokes != seen; });
        if (m_pokes != seen)
            first = true;
        pokes = m_pokes;
    }
}
