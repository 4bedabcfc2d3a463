// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class RdsView;
class VxAnnouncer;

// What the player says by itself to a screen reader: the station it plays
// and what changes about it, through an announcer (VxAnnouncer) of the
// player window.
//
// Each part is said once per real change: the frequency and station lines
// as the player shows them, the station's name (its PS, once per tuned
// frequency: a name that pages through words is one name), its RadioText or
// "artist – title" (a scrolling text is one text), mute, recording and the
// sleep timer. Changes close together are said together, in one
// announcement, after a short settling time; during a search its progress
// is said at most every SearchMilliseconds. Nothing is said while nothing
// changes, and nothing at the start: the window is read as it opens.
class PlayerSpeech : public QObject
{
    Q_OBJECT
public:
    static constexpr int SettleMilliseconds = 400;
    static constexpr int SearchMilliseconds = 2000;

    PlayerSpeech(QWidget* player, RdsView* rds);

    VxAnnouncer* announcer() const { return m_announcer; }

    // The player's two lines after a refresh.
    void setLines(const QString& frequency, const QString& station, bool searching);
    void setMuted(bool muted);
    void setRecording(bool recording);
    // The sleep timer in words; empty when it is off.
    void setSleep(const QString& words);

    // Adds the player's own widgets to the toolkit's accessibility.
    static void addAccessibleClasses();

private:
    struct Said
    {
        QString frequency;
        QString station;
        QString name;
        QString text;
        bool muted = false;
        bool recording = false;
        QString sleep;
    };

    void rdsChanged();
    void changed();
    void speak();

    VxAnnouncer* m_announcer;
    RdsView* m_rds;
    QTimer m_timer;
    Said m_now;
    Said m_said;
    bool m_started = false;
    bool m_searching = false;
    QString m_nameFor; // the frequency line whose station name was said
};
