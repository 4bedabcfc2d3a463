// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/playerspeech.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/accessibility/vxannouncer.h"
#include "platform/toolkit/text/vxtext.h"
#include "rds/rdsreception.h"
#include "ui/player/rdsview.h"
#include "ui/player/receptionmarks.h"
#include "ui/player/recordingmark.h"
#include "ui/player/tuningscale.h"
#include "ui/player/tuningscaleaccessible.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

// One factory per role: the role is fixed at compile time and the widget gets a plain
// QAccessibleWidget with it.
template <QAccessible::Role role> QAccessibleInterface* widgetAs(QObject* object)
{
    return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

// The tuning scale gets an interface class of its own instead of a plain widget wrapper.
QAccessibleInterface* tuningScale(QObject* object)
{
    return new TuningScaleAccessible(static_cast<TuningScale*>(object));
}

} // namespace

// Classes are registered by name; ReceptionMarks is exposed as static text whose accessible name
// it sets itself in refresh().
void PlayerSpeech::addAccessibleClasses()
{
    VxAccessibility::addClass("TuningScale", tuningScale);
    VxAccessibility::addClass("ReceptionMarks", widgetAs<QAccessible::StaticText>);
    VxAccessibility::addClass("RecordingMark", widgetAs<QAccessible::StaticText>);
    VxAccessibility::addClass("RdsView", widgetAs<QAccessible::Grouping>);
}

// Parented to the player, so it goes with that window; the RDS already on show is taken as the
// starting state, so it is not announced as news.
PlayerSpeech::PlayerSpeech(QWidget* player, RdsView* rds)
    : QObject(player), m_announcer(new VxAnnouncer(player)), m_rds(rds)
{
    // Single-shot: a burst of changes starts one countdown, and changes during it only update
    // m_now, so they are said together when it fires.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PlayerSpeech::speak);
    // After the RDS view's own connection: its lines are new when this runs.
    connect(&RdsReception::instance(), &RdsReception::changed, this, &PlayerSpeech::rdsChanged);
    m_now.name = rds->nameText();
    m_now.text = rds->radioText();
}

void PlayerSpeech::setLines(const QString& frequency, const QString& station, bool searching)
{
    m_searching = searching;
    m_now.frequency = frequency;
    m_now.station = station;
    if (!m_started) {
        // What shows at the start is read with the window.
        m_started = true;
        m_said = m_now;
        // The starting frequency's station name counts as said, so a name arriving later for that
        // same frequency is not read out.
        m_nameFor = frequency;
        return;
    }
    changed();
}

void PlayerSpeech::setMuted(bool muted)
{
    m_now.muted = muted;
    changed();
}

void PlayerSpeech::setRecording(bool recording)
{
    m_now.recording = recording;
    changed();
}

void PlayerSpeech::setSleep(const QString& words)
{
    m_now.sleep = words;
    changed();
}

void PlayerSpeech::rdsChanged()
{
    m_now.name = m_rds->nameText();
    m_now.text = m_rds->radioText();
    changed();
}

void PlayerSpeech::changed()
{
    // Before the first setLines nothing is compared; while the timer runs, the pending speak()
    // picks this change up anyway.
    if (!m_started || m_timer.isActive())
        return;
    // Compared with what was last said, not with the previous state, so a value that returns to it
    // before the timer starts causes nothing.
    const bool news = m_now.frequency != m_said.frequency || m_now.station != m_said.station ||
                      m_now.name != m_said.name || m_now.text != m_said.text || m_now.muted != m_said.muted ||
                      m_now.recording != m_said.recording || m_now.sleep != m_said.sleep;
    // A search moves on steadily: its progress is said now and then, not at
    // every step.
    if (news)
        m_timer.start(m_searching ? SearchMilliseconds : SettleMilliseconds);
}

void PlayerSpeech::speak()
{
    // Parts go in a fixed order, frequency, station, name, text, mute, recording, sleep, joined
    // with ", "; for example a retune while muting gives the frequency, then its name, then
    // "Muted".
    QStringList parts;
    if (m_now.frequency != m_said.frequency)
        parts << m_now.frequency;
    if (m_now.station != m_said.station && !m_now.station.isEmpty())
        parts << m_now.station;
    // The station's name once per frequency: a name that pages through
    // words (a dynamic PS) would otherwise be read page by page.
    if (!m_now.name.isEmpty() && m_now.name != m_said.name && m_nameFor != m_now.frequency) {
        // Example: on frequency A the PS pages "RADIO", then "ONE"; the first page is said and
        // m_nameFor becomes A, so the second page is skipped.
        parts << m_now.name;
        m_nameFor = m_now.frequency;
    }
    if (!m_now.text.isEmpty() && m_now.text != m_said.text)
        parts << m_now.text;
    // Mute switched on and off again within one wait equals m_said here and says nothing.
    if (m_now.muted != m_said.muted)
        parts << (m_now.muted ? vxTr("TXT_RID_A11Y_MUTED", "Muted")
                              : vxTr("TXT_RID_A11Y_SOUND_ON", "Sound on"));
    if (m_now.recording != m_said.recording) {
        parts << (m_now.recording ? vxTr("TXT_RID_A11Y_RECORDING", "Recording")
                                  : vxTr("TXT_RID_A11Y_RECORDING_STOPPED", "Recording stopped"));
    }
    // The sleep words cleared to empty are said as "Sleep timer off".
    if (m_now.sleep != m_said.sleep)
        parts << (m_now.sleep.isEmpty() ? vxTr("TXT_RID_A11Y_SLEEP_TIMER_OFF", "Sleep timer off")
                                        : m_now.sleep);
    // Clearing matters when tuning back: without it, returning later to an earlier frequency would
    // find m_nameFor equal and its name would stay unsaid.
    if (m_now.frequency != m_said.frequency && m_nameFor != m_now.frequency)
        m_nameFor.clear(); // a new frequency: its station's name is yet to be said
    // Parts skipped, such as a later page of a name, still count as said from here on.
    m_said = m_now;
    // Nothing is announced when every difference was suppressed, for example only a paged name
    // changed.
    if (!parts.isEmpty())
        m_announcer->announce(parts.join(QStringLiteral(", ")));
}
