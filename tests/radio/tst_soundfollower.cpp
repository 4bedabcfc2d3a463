// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound server asks of the radio, as the radio manager carries it
// out: the call policy's pause and its end, and a port the server switched
// to by itself taken as the audio path.
#include "platform/audio/soundrequests.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/soundfollower.h"
#include "store/fmradio_datamanager.h"
#include "tests/radio/radiofixture.h"

#include <QtTest>

using namespace radiofixture;

class TestSoundFollower : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    void pauseForACall_data();
    void pauseForACall();
    void portSwitchedByTheServerBecomesThePath();
};

void TestSoundFollower::pauseForACall_data()
{
    QTest::addColumn<bool>("mutedBefore");
    QTest::addColumn<bool>("userUnmutesDuringTheCall");
    QTest::addColumn<bool>("mutedAfter");
    QTest::newRow("playing") << false << false << false;
    // The user's own mute is kept: the call's end does not unmute.
    QTest::newRow("muted by the user") << true << false << true;
    // Unmuted during the call: the call's end leaves it as the user set it.
    QTest::newRow("unmuted during the call") << false << true << false;
}

void TestSoundFollower::pauseForACall()
{
    QFETCH(bool, mutedBefore);
    QFETCH(bool, userUnmutesDuringTheCall);
    QFETCH(bool, mutedAfter);
    FMRADIO_UI_Manager* manager = startRadio();
    auto* follower = new SoundFollower(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    SimulatedTuner& tuner = SimulatedTuner::instance();
    if (mutedBefore)
        manager->toggleMute();

    emit SoundRequests::instance().pauseRequested(true);
    QVERIFY(store->muted);
    QVERIFY(tuner.isMuted());
    QCOMPARE(follower->pausedByServer(), !mutedBefore);
    if (userUnmutesDuringTheCall) {
        manager->toggleMute();
        QVERIFY(!tuner.isMuted());
    }

    emit SoundRequests::instance().pauseRequested(false);
    QCOMPARE(store->muted, mutedAfter);
    QCOMPARE(tuner.isMuted(), mutedAfter);
    QVERIFY(!follower->pausedByServer());
}

void TestSoundFollower::portSwitchedByTheServerBecomesThePath()
{
    FMRADIO_UI_Manager* manager = startRadio();
    new SoundFollower(manager);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    SimulatedTuner& tuner = SimulatedTuner::instance();
    QVERIFY(!store->byLoudSpeaker);
    QCOMPARE(tuner.selectedAudioPath(), SimulatedTuner::HeadsetPath);

    // Headphones pulled: the server plays on the speaker port now.
    emit SoundRequests::instance().pathFollowed(true);
    QVERIFY(store->byLoudSpeaker);
    QCOMPARE(tuner.selectedAudioPath(), SimulatedTuner::LoudspeakerPath);
    // Plugged in again.
    emit SoundRequests::instance().pathFollowed(false);
    QVERIFY(!store->byLoudSpeaker);
    QCOMPARE(tuner.selectedAudioPath(), SimulatedTuner::HeadsetPath);
}

QTEST_MAIN(TestSoundFollower)
#include "tst_soundfollower.moc"
